#include "data/Backup.h"

#include "data/Connection.h"
#include "data/SchemaText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace data {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One handle on one file, for a single step of a back-up or restore.
class File {
public:
    File(const QString& path, int flags) {
        const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
        if (rc != SQLITE_OK)
            error_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                         : QString::fromUtf8(sqlite3_errstr(rc));
        else
            sqlite3_busy_timeout(db_, 1000);
    }
    ~File() { sqlite3_close(db_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    sqlite3* db() const { return db_; }
    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

private:
    sqlite3* db_ = nullptr;
    QString error_;
};

// Runs one query with bound texts; the rows as texts, or the database's reason.
std::optional<QString> query(sqlite3* db, const char* sql, const QStringList& values,
                             QList<QStringList>& rows) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    for (int i = 0; i < values.size(); ++i)
        sqlite3_bind_text(stmt, i + 1, values[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)));
        rows << row;
    }
    const QString error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE)
        return error;
    return std::nullopt;
}

// Every table and stored query of a database: its kind, then each column's name and type.
using Layout = std::map<QString, QStringList>;

std::optional<QString> readLayout(sqlite3* db, Layout& layout) {
    QList<QStringList> objects;
    if (auto error = query(db,
                           "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                           {}, objects))
        return error;
    for (const QStringList& object : objects) {
        QList<QStringList> columns;
        if (auto error =
                query(db, "SELECT name, type FROM pragma_table_info(?)", {object[0]}, columns))
            return error;
        QStringList& shape = layout[object[0]];
        shape << (object[1] == "view" ? "stored query" : "table");
        for (const QStringList& column : columns)
            shape << column.join(' ');
    }
    return std::nullopt;
}

// The layout the compiled-in schema gives a new database.
std::optional<QString> expectedLayout(Layout& layout) {
    File reference(":memory:", SQLITE_OPEN_READWRITE);
    if (!reference.ok())
        return reference.error();
    char* message = nullptr;
    if (sqlite3_exec(reference.db(), schemaSql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString error = QString::fromUtf8(message);
        sqlite3_free(message);
        return error;
    }
    return readLayout(reference.db(), layout);
}

// Checks that the file at path is a sound database holding the system's tables and stored
// queries with their columns; named in messages as `name`.
std::optional<QString> checkDatabase(const QString& path, const QString& name) {
    File file(path, SQLITE_OPEN_READONLY);
    if (!file.ok())
        return QString("%1 cannot be opened: %2").arg(name, file.error());

    QList<QStringList> verdict;
    if (auto error = query(file.db(), "PRAGMA integrity_check", {}, verdict))
        return QString("%1 is not a sound database: %2").arg(name, *error);
    if (verdict.isEmpty() || verdict.first().value(0) != "ok")
        return QString("%1 is damaged: %2")
            .arg(name, verdict.isEmpty() ? QString() : verdict.first().value(0));

    Layout expected;
    if (auto error = expectedLayout(expected))
        return QString("The layout of the stock database cannot be worked out: %1").arg(*error);
    Layout found;
    if (auto error = readLayout(file.db(), found))
        return QString("%1 cannot be read: %2").arg(name, *error);
    for (const auto& [object, shape] : expected) {
        const auto held = found.find(object);
        if (held == found.end())
            return QString("%1 does not hold the %2 %3 of the stock database.")
                .arg(name, shape.first(), object);
        if (held->second != shape)
            return QString("%1: the %2 %3 does not have the columns of the stock database.")
                .arg(name, shape.first(), object);
    }
    return std::nullopt;
}

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

bool syncToDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Makes a rename inside the folder survive a power loss (no such step on Windows).
void syncFolder([[maybe_unused]] const QString& folder) {
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// Removes a left-over file; fails only when it exists and cannot be removed.
std::optional<QString> removeStale(const QString& path) {
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return QString("The left-over file %1 cannot be removed.").arg(shown(path));
    return std::nullopt;
}

// A temporary file beside its target, removed with its journal unless put in place.
class Temporary {
public:
    explicit Temporary(QString target) : target_(std::move(target)), path_(target_ + ".tmp") {}
    ~Temporary() {
        if (!placed_) {
            QFile::remove(path_);
            QFile::remove(path_ + "-journal");
        }
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    const QString& path() const { return path_; }

    std::optional<QString> clear() const {
        if (auto error = removeStale(path_))
            return error;
        return removeStale(path_ + "-journal");
    }

    // Flushes the file to disk and renames it over the target, which it replaces at once.
    // No journal of the replaced file is left beside it.
    std::optional<QString> putInPlace() {
        if (!syncToDisk(path_))
            return QString("%1 cannot be written to disk.").arg(shown(path_));
        if (auto error = removeStale(target_ + "-journal"))
            return error;
        std::error_code failure;
        std::filesystem::rename(native(path_), native(target_), failure);
        if (failure)
            return QString("%1 cannot be replaced: %2")
                .arg(shown(target_), QString::fromStdString(failure.message()));
        placed_ = true;
        syncFolder(QFileInfo(target_).absolutePath());
        return std::nullopt;
    }

private:
    QString target_;
    QString path_;
    bool placed_ = false;
};

// Writes a snapshot of the database at source to the file at target.
std::optional<QString> snapshot(const QString& source, const QString& target) {
    File from(source, SQLITE_OPEN_READONLY);
    if (!from.ok())
        return QString("The database file %1 cannot be opened: %2")
            .arg(shown(source), from.error());
    File to(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!to.ok())
        return QString("%1 cannot be created: %2").arg(shown(target), to.error());
    sqlite3_backup* copy = sqlite3_backup_init(to.db(), "main", from.db(), "main");
    if (!copy)
        return QString("The copy cannot be started: %1")
            .arg(QString::fromUtf8(sqlite3_errmsg(to.db())));
    const int rc = sqlite3_backup_step(copy, -1);
    sqlite3_backup_finish(copy);
    if (rc != SQLITE_DONE)
        return QString("The database file %1 cannot be copied: %2")
            .arg(shown(source), QString::fromUtf8(sqlite3_errstr(rc)));
    return std::nullopt;
}

// Fails while another program holds a transaction on the database. A database that is
// missing or unreadable is no obstacle: the back-up replaces it.
std::optional<QString> checkNotInUse(const QString& path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    File file(path, SQLITE_OPEN_READWRITE);
    if (!file.ok())
        return std::nullopt;
    const int rc = sqlite3_exec(file.db(), "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return QString("The database file %1 is in use by another program.").arg(shown(path));
    return std::nullopt;
}

} // namespace

std::optional<QString> backUpDatabase() {
    const QString source = databasePath();
    const QString target = backupPath();
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QString("The folder %1 does not exist.").arg(shown(folder));
    if (!QFileInfo(source).isFile())
        return QString("The database file %1 does not exist.").arg(shown(source));

    Temporary copy(target);
    if (auto error = copy.clear())
        return error;
    if (auto error = snapshot(source, copy.path()))
        return error;
    if (auto error = checkDatabase(copy.path(), QString("The copy %1").arg(shown(copy.path()))))
        return error;
    return copy.putInPlace();
}

std::optional<QString> restoreDatabase() {
    const QString source = backupPath();
    const QString target = databasePath();
    if (!QFileInfo(source).isFile())
        return QString("There is no back-up to restore: %1 does not exist.").arg(shown(source));
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return QString("The folder %1 does not exist.")
            .arg(shown(QFileInfo(target).absolutePath()));

    // The copy is checked, rather than the back-up, so what is put in place is what passed.
    Temporary copy(target);
    if (auto error = copy.clear())
        return error;
    if (!QFile::copy(source, copy.path()))
        return QString("The back-up file %1 cannot be copied to %2.")
            .arg(shown(source), shown(copy.path()));
    if (auto error = checkDatabase(copy.path(), QString("The back-up file %1").arg(shown(source))))
        return error;

    QString reason;
    if (!Connection::closeAll(&reason))
        return QString("A connection to the database cannot be closed: %1").arg(reason);
    if (auto error = checkNotInUse(target))
        return error;
    return copy.putInPlace();
}

} // namespace data
