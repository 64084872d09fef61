#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace data {

// A new file beside a target, under a name of its own, in which a database is made whole
// before it takes the target's place. It is created readable and writable by its owner
// only; unless put in place it is removed, with the journal files SQLite made beside it.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Why the file could not be created; nothing when it was.
    std::optional<QString> error() const { return error_; }
    const QString& path() const { return path_; }

    // Gives the file the mode of the file it will replace.
    std::optional<QString> setPermissions(std::filesystem::perms permissions);
    // Flushes the file to disk and renames it over the target, which it replaces at once.
    std::optional<QString> replaceTarget();
    // Flushes the file to disk and puts it at the target, which must not exist: a file that
    // stands there, however new, is left as it is.
    std::optional<QString> placeAsNew();

private:
    std::optional<QString> flush() const;
    void placed();

    QString target_;
    QString path_;
    std::unique_ptr<QTemporaryFile> file_;
    std::optional<QString> error_;
};

// Refuses a target that is read-only: by its own mode or the folder's, not only by what this
// user may write, so the rule is the same for every user. A missing target is no obstacle.
std::optional<QString> refuseReadOnly(const QString& target, const QString& name);

// The file's mode; nothing when it does not exist.
std::optional<std::filesystem::perms> modeOf(const QString& path);

} // namespace data
