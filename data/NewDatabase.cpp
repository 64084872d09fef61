/*
 * Creates the stock database in steps that can be undone until the last one. createDatabase()
 * locks the program folder, refuses an existing database, makes the folders, has build() fill a
 * temporary file and then puts that file in place. Each step returns a reason on failure and no
 * value on success, and an early return leaves the clean-up to the destructors of the locals, so
 * their order of declaration matters.
 */
#include "data/NewDatabase.h"

#include "data/Credential.h"
#include "data/DatabaseFile.h"
#include "data/SchemaText.h"
#include "data/SignInState.h"
#include "data/Statement.h"
#include "data/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace data {

namespace {

namespace fs = std::filesystem;

// Goes through UTF-16 so that names outside ASCII survive whatever narrow encoding the platform
// uses.
fs::path native(const QString& path) {
    return fs::path(path.toStdU16String());
}

// Holds the program folder for one run, so two runs on one folder take turns (no such lock
// on Windows).
class FolderLock {
public:
    explicit FolderLock([[maybe_unused]] const QString& folder) {
#ifndef Q_OS_WIN
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
        // Without LOCK_NB this waits for the other run to finish.
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
            error_ = QString("The folder %1 cannot be locked: %2")
                         .arg(QDir::toNativeSeparators(folder),
                              QString::fromLocal8Bit(std::strerror(errno)));
#endif
    }
    ~FolderLock() {
#ifndef Q_OS_WIN
        if (fd_ >= 0)
            ::close(fd_);
#endif
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    std::optional<QString> error() const {
        return error_;
    }

private:
    int fd_ = -1;
    std::optional<QString> error_;
};

// The folders this run made, taken away again unless the run succeeds; a folder that was
// there before, or that is no longer empty, stays.
class MadeFolders {
public:
    ~MadeFolders() {
        if (kept_)
            return;
        // Last made goes first, so a folder inside another would be gone before its parent; rmdir
        // refuses a folder that is not empty.
        for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder)
            QDir().rmdir(*folder);
    }

    std::optional<QString> make(const QString& folder) {
        std::error_code failure;
        // create_directory returns false without an error for a folder that already exists; such a
        // folder is not recorded and so is never removed here.
        if (fs::create_directory(native(folder), failure))
            made_ << folder;
        else if (failure || !QFileInfo(folder).isDir())
            return QString("The folder %1 cannot be created: %2")
                .arg(QDir::toNativeSeparators(folder),
                     failure ? QString::fromLocal8Bit(failure.message().c_str())
                             : QString("a file of that name stands there"));
        return std::nullopt;
    }
    void keep() { kept_ = true; }

private:
    QStringList made_;
    bool kept_ = false;
};

std::optional<QString> insertRow(sqlite3* db, const char* sql, const QStringList& texts) {
    Statement insert(db, sql);
    // SQLite numbers parameters from 1, the list from 0.
    for (int i = 0; i < texts.size(); ++i)
        insert.bind(i + 1, texts[i]);
    if (!insert.run())
        return insert.error();
    return std::nullopt;
}

// Fills the file at the path with the schema and the first rows in one transaction. An early
// return closes the handle with the transaction open, which rolls it back.
std::optional<QString> build(const QString& path, const FirstValues& values) {
    // Both secrets are hashed before the file is opened, and an empty result counts as failure, so
    // neither is stored as empty text.
    const QString password = credential::store(values.password);
    const QString code = credential::store(values.unlockCode);
    if (password.isEmpty() || code.isEmpty())
        return QString("The password and the unlock code could not be hashed.");

    // Without SQLITE_OPEN_CREATE the file must already exist at this path.
    DatabaseFile file(path, SQLITE_OPEN_READWRITE);
    if (!file.ok())
        return file.error();
    QString reason;
    if (!file.execute("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN;", &reason) ||
        !file.execute(schemaSql, &reason))
        return reason;
    // The inserts name no columns, so the texts must follow the column order of the schema.
    const std::pair<const char*, QStringList> rows[] = {
        {"INSERT INTO \"Table1\" VALUES (?, ?, ?, ?, ?, ?)",
         {values.lastname, values.firstname, values.middleInitial, values.username, password,
          administratorLevel}},
        {"INSERT INTO \"UnlockerCode\" VALUES (?)", {code}},
        {"INSERT INTO \"Table3\" VALUES (?)", {values.schoolPresident}},
        {"INSERT INTO \"Table4\" VALUES (?)", {values.hrmoOfficer}},
    };
    for (const auto& [sql, texts] : rows)
        if (auto error = insertRow(file.db(), sql, texts))
            return error;
    if (!file.execute("COMMIT;", &reason))
        return reason;
    return std::nullopt;
}

} // namespace

std::optional<QString> createDatabase(const QString& programFolder, const FirstValues& values) {
    const QDir folder(programFolder);
    const QString target = folder.filePath("DataBase/db2.sqlite");
    // Taken before the check for an existing database, so a run that had to wait sees the database
    // the earlier run made.
    const FolderLock lock(programFolder);
    if (auto error = lock.error())
        return error;
    if (QFileInfo::exists(target))
        return QString("A database already exists at %1; it is left as it is.")
            .arg(QDir::toNativeSeparators(target));

    // Declared after the lock and before the temporary file: on failure the folders are removed
    // once the temporary file's destructor has run, and while the lock is still held.
    MadeFolders made;
    for (const char* name : {"DataBase", "DbBackup"})
        if (auto error = made.make(folder.filePath(name)))
            return error;

    // Built under a name of this run's own and put in place only when complete.
    TemporaryFile partial(target);
    if (auto error = partial.error())
        return error;
    if (const auto error = build(partial.path(), values))
        return QString("The database could not be created: %1").arg(*error);
    // build() has returned, so its database handle is already closed when the file is put in
    // place.
    if (auto error = partial.placeAsNew())
        return error;
    // Only now do the folders outlive this call.
    made.keep();
    return std::nullopt;
}

} // namespace data
