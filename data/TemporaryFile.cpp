/*
 * Makes a file beside a target and moves it into place when its content is complete. The
 * constructor creates the file and closes it, leaving path_ for others to write through; then
 * replaceTarget or placeAsNew flushes it, gives it the target's name and calls placed. A non-empty
 * path_ means the file is still temporary, and the destructor then cleans up. Callers check
 * error() first, since path_ is empty when creation failed.
 */
#include "data/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace data {

namespace {

namespace fs = std::filesystem;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

fs::path native(const QString& path) {
    return fs::path(path.toStdU16String());
}

QString reasonOf(const std::error_code& failure) {
    return QString::fromLocal8Bit(failure.message().c_str());
}

// Makes a change to the folder's entries survive a power loss (no such step on Windows).
void syncFolder([[maybe_unused]] const QString& folder) {
#ifndef Q_OS_WIN
    // A folder's entries are flushed through a descriptor of the folder itself, for which read
    // access is enough. A failure here is not reported, as the file already stands in its place.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// Read-only by the owner's write bit, or because this user may not write it.
bool readOnly(const QString& path) {
    std::error_code failure;
    const fs::perms mode = fs::status(native(path), failure).permissions();
    if (failure)
        return false;
    // The mode is tested as well because a superuser may write regardless of it: a folder with
    // mode 0555 is refused for that user too.
    return (mode & fs::perms::owner_write) == fs::perms::none || !QFileInfo(path).isWritable();
}

} // namespace

// Being in the target's folder keeps both names on one file system, which renaming and hard links
// need.
TemporaryFile::TemporaryFile(const QString& target)
    : target_(target), file_(std::make_unique<QTemporaryFile>(target + ".XXXXXX.new")) {
    if (!file_->open()) {
        error_ = QString("A temporary file cannot be created beside %1: %2")
                     .arg(shown(target_), file_->errorString());
        return;
    }
    path_ = file_->fileName();
    file_->close();
}

TemporaryFile::~TemporaryFile() {
    if (path_.isEmpty())
        return;
    // Only SQLite's side files are removed here; the file itself goes when file_ is destroyed.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path_ + suffix);
}

std::optional<QString> TemporaryFile::setPermissions(fs::perms permissions) {
    std::error_code failure;
    fs::permissions(native(path_), permissions, failure);
    if (failure)
        return QString("The mode of %1 cannot be set: %2").arg(shown(path_), reasonOf(failure));
    return std::nullopt;
}

std::optional<QString> TemporaryFile::flush() const {
    QFile file(path_);
    // ReadWrite opens the file without emptying it, which WriteOnly alone would do.
    if (!file.open(QIODevice::ReadWrite))
        return QString("%1 cannot be written to disk: %2").arg(shown(path_), file.errorString());
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    if (!synced)
        return QString("%1 cannot be written to disk: %2")
            .arg(shown(path_), QString::fromLocal8Bit(std::strerror(errno)));
    return std::nullopt;
}

void TemporaryFile::placed() {
    // Automatic removal is turned off because the temporary name no longer belongs to this object.
    file_->setAutoRemove(false);
    path_.clear();
    syncFolder(QFileInfo(target_).absolutePath());
}

std::optional<QString> TemporaryFile::replaceTarget() {
    // The content must reach the disk before the rename, or a power loss could leave the target's
    // name on an incomplete file.
    if (auto error = flush())
        return error;
    std::error_code failure;
    fs::rename(native(path_), native(target_), failure);
    if (failure)
        return QString("%1 cannot be replaced: %2").arg(shown(target_), reasonOf(failure));
    placed();
    return std::nullopt;
}

std::optional<QString> TemporaryFile::placeAsNew() {
    if (auto error = flush())
        return error;
    // A second name for the file is made only where none stands; the temporary name then goes.
    std::error_code failure;
    // Making a hard link fails if the name is taken, in one step with the check, whereas a rename
    // could overwrite a file that appeared meanwhile.
    fs::create_hard_link(native(path_), native(target_), failure);
    if (failure == std::errc::file_exists)
        return QString("A database already exists at %1; it is left as it is.").arg(shown(target_));
    if (failure)
        return QString("The database cannot be put in place at %1: %2")
            .arg(shown(target_), reasonOf(failure));
    // Removing the temporary name leaves the content reachable through the target's name.
    QFile::remove(path_);
    placed();
    return std::nullopt;
}

std::optional<QString> refuseReadOnly(const QString& target, const QString& name) {
    const QString folder = QFileInfo(target).absolutePath();
    // The folder is tested even when the target is missing, since creating or renaming a file
    // changes the folder's entries.
    if (readOnly(folder))
        return QString("The folder %1 is read-only; nothing in it is changed.").arg(shown(folder));
    if (QFileInfo::exists(target) && readOnly(target))
        return QString("%1 is read-only; it is left as it is.").arg(name);
    return std::nullopt;
}

std::optional<fs::perms> modeOf(const QString& path) {
    std::error_code failure;
    const fs::file_status status = fs::status(native(path), failure);
    if (failure || !fs::exists(status))
        return std::nullopt;
    return status.permissions();
}

} // namespace data
