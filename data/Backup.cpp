#include "data/Backup.h"

#include "data/Connection.h"
#include "data/DatabaseFile.h"
#include "data/SchemaText.h"
#include "data/Statement.h"
#include "data/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>

namespace data {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString inUse(const QString& name) {
    return QString("%1 is in use by another program.").arg(name);
}

bool isBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

bool isDamage(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// The reason a read of the file `name` failed, in the user's terms.
QString readFailure(const QString& name, const DatabaseFile& file) {
    const int code = file.lastCode();
    if (isBusy(code))
        return inUse(name);
    if ((code & 0xff) == SQLITE_NOTADB)
        return QString("%1 is not a database.").arg(name);
    if ((code & 0xff) == SQLITE_CORRUPT)
        return QString("%1 is damaged: %2").arg(name, file.lastFailure());
    if (code == SQLITE_READONLY_ROLLBACK)
        return QString("%1 was left part-way through a change by another program (its journal "
                       "is beside it); it is left as it is.")
            .arg(name);
    return QString("%1 cannot be read: %2").arg(name, file.lastFailure());
}

// The first column of every row of a query without values; nothing after a failure.
std::optional<QStringList> firstColumn(sqlite3* db, const QString& sql) {
    Statement query(db, sql);
    QStringList values;
    while (query.next())
        values << query.text(0);
    if (!query.ok())
        return std::nullopt;
    return values;
}

// Every table, stored query, index and trigger of a database by name, with its kind and its
// definition. The query planner's statistics, kept by SQLite itself, are no part of it.
struct SchemaObject {
    QString type;
    QString sql;
    bool operator==(const SchemaObject&) const = default;
};
using Schema = std::map<QString, SchemaObject>;

std::optional<Schema> schemaOf(sqlite3* db) {
    Statement query(db, "SELECT name, type, sql FROM sqlite_master "
                        "WHERE NOT (type = 'table' AND name GLOB 'sqlite_stat[1-4]')");
    Schema schema;
    while (query.next())
        schema[query.text(0)] = {query.text(1), query.text(2)};
    if (!query.ok())
        return std::nullopt;
    return schema;
}

// The schema the compiled-in schema text gives a new database.
std::optional<Schema> expectedSchema(QString* reason) {
    DatabaseFile reference(":memory:", SQLITE_OPEN_READWRITE);
    if (!reference.ok()) {
        *reason = reference.error();
        return std::nullopt;
    }
    if (!reference.execute(schemaSql, reason))
        return std::nullopt;
    auto schema = schemaOf(reference.db());
    if (!schema)
        *reason = reference.lastFailure();
    return schema;
}

// What sets a found schema apart from the expected one, one line each: what is there but
// should not be first, then what is defined otherwise, then what is missing.
QStringList differences(const Schema& expected, const Schema& found) {
    QStringList extra, different, missing;
    for (const auto& [name, object] : found)
        if (!expected.contains(name))
            extra << QString("the %1 %2 is no part of the stock database").arg(object.type, name);
    for (const auto& [name, object] : expected) {
        const auto held = found.find(name);
        if (held == found.end())
            missing << QString("the %1 %2 is missing").arg(object.type, name);
        else if (held->second != object)
            different << QString("the %1 %2 is not defined as in the stock database")
                             .arg(held->second.type, name);
    }
    return extra + different + missing;
}

constexpr qsizetype linesShown = 3;
constexpr qsizetype problemsCounted = 100;

// The first lines of a list, each cut to fit a message box, then how many more there are;
// `cut` when the list itself was cut short.
QStringList fewLines(const QStringList& lines, bool cut = false) {
    QStringList kept;
    for (const QString& line : lines.mid(0, linesShown))
        kept << (line.size() > 120 ? line.left(117) + "..." : line);
    if (lines.size() > linesShown)
        kept << QString(cut ? "(and at least %1 more)" : "(and %1 more)")
                    .arg(lines.size() - linesShown);
    return kept;
}

QString headedList(const QString& heading, const QStringList& lines) {
    return (QStringList{heading} + lines).join('\n');
}

// Checks that the file at path is a sound database laid out exactly as the compiled-in
// schema lays it out; named in messages as `name`.
std::optional<QString> checkDatabase(const QString& path, const QString& name) {
    DatabaseFile file(path, SQLITE_OPEN_READONLY);
    if (!file.ok())
        return QString("%1 cannot be opened: %2").arg(name, file.error());

    const auto verdict =
        firstColumn(file.db(), QString("PRAGMA integrity_check(%1)").arg(problemsCounted));
    if (!verdict)
        return readFailure(name, file);
    if (verdict->value(0) != "ok")
        return headedList(QString("%1 is damaged:").arg(name),
                          fewLines(*verdict, verdict->size() >= problemsCounted));

    QString reason;
    const auto expected = expectedSchema(&reason);
    if (!expected)
        return QString("The layout of the stock database cannot be worked out: %1").arg(reason);
    const auto found = schemaOf(file.db());
    if (!found)
        return readFailure(name, file);
    if (const QStringList lines = differences(*expected, *found); !lines.isEmpty())
        return headedList(QString("%1 is not laid out as the stock database:").arg(name),
                          fewLines(lines));
    return std::nullopt;
}

// A read transaction on a database file: what it holds stays as it is while this lives. A
// journal or write-ahead log beside the file is honoured, as by every reader.
class Reading {
public:
    Reading(const QString& path, int flags, QString name)
        : file_(path, flags), name_(std::move(name)) {
        QString ignored;
        if (!file_.ok())
            error_ = QString("%1 cannot be opened: %2").arg(name_, file_.error());
        else if (!file_.execute("BEGIN", &ignored) ||
                 !firstColumn(file_.db(), "SELECT count(*) FROM sqlite_master"))
            error_ = readFailure(name_, file_);
    }

    std::optional<QString> error() const { return error_; }
    sqlite3* db() const { return file_.db(); }

    // True while another program holds a change of the file under way.
    bool changedElsewhere() const {
        sqlite3_file* handle = nullptr;
        if (sqlite3_file_control(file_.db(), "main", SQLITE_FCNTL_FILE_POINTER, &handle) !=
                SQLITE_OK ||
            !handle || !handle->pMethods)
            return false;
        int reserved = 0;
        return handle->pMethods->xCheckReservedLock(handle, &reserved) == SQLITE_OK &&
               reserved != 0;
    }

    // Copies the database, as this reading sees it, into the empty file at target, which
    // then keeps its journal beside it like the stock database.
    std::optional<QString> copyTo(const QString& target) const {
        DatabaseFile to(target, SQLITE_OPEN_READWRITE);
        if (!to.ok())
            return QString("%1 cannot be opened for the copy: %2").arg(shown(target), to.error());
        sqlite3_backup* copy = sqlite3_backup_init(to.db(), "main", file_.db(), "main");
        if (!copy)
            return QString("The copy cannot be started: %1").arg(to.lastFailure());
        const int rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE) {
            if (isBusy(rc))
                return inUse(name_);
            return copyFailure(target, to.lastFailure());
        }
        QString reason;
        if (!to.execute("PRAGMA journal_mode=DELETE;", &reason))
            return copyFailure(target, reason);
        return std::nullopt;
    }

private:
    QString copyFailure(const QString& target, const QString& reason) const {
        return QString("%1 cannot be copied into the folder %2: %3")
            .arg(name_, shown(QFileInfo(target).absolutePath()), reason);
    }

    DatabaseFile file_;
    QString name_;
    std::optional<QString> error_;
};

// Holds the database file that a copy is about to replace, so that no program starts a change
// of it in between. A change that a stopped program left unfinished is undone first by
// SQLite, as at any opening of the file, so no journal of the replaced file is left to be
// played over its successor. Fails while another program has the file in use; a file that is
// no database is no obstacle.
class Replacing {
public:
    Replacing(const QString& path, const QString& name) {
        if (!QFileInfo::exists(path))
            return;
        file_ = std::make_unique<DatabaseFile>(path, SQLITE_OPEN_READWRITE);
        QString ignored;
        if (!file_->ok()) {
            error_ = QString("%1 cannot be opened: %2").arg(name, file_->error());
            return;
        }
        if (file_->execute("PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", &ignored))
            return;
        if (!isDamage(file_->lastCode())) {
            error_ = isBusy(file_->lastCode())
                         ? inUse(name)
                         : QString("%1 cannot be replaced: %2").arg(name, file_->lastFailure());
            return;
        }
        // A damaged file is replaced, unless a journal beside it might still be played.
        for (const char* suffix : {"-journal", "-wal"})
            if (QFileInfo::exists(path + suffix))
                error_ = QString("%1 cannot be replaced: %2 beside it belongs to a change that "
                                 "is not finished.")
                             .arg(name, shown(path + suffix));
    }

    std::optional<QString> error() const { return error_; }

private:
    std::unique_ptr<DatabaseFile> file_;
    std::optional<QString> error_;
};

// One database file copied over another: read through SQLite into a temporary file beside
// the target, checked, and renamed over the target while the target is held. A failed step
// leaves the target as it was.
struct Copy {
    QString source;
    QString sourceName;
    // Read-write: a change a stopped program left unfinished is undone first, as at every
    // opening. Read-only: the source is never changed, and a change under way or left
    // unfinished keeps it from being copied.
    int sourceFlags;
    QString target;
    QString targetName;
    // The copy takes the mode of the file it replaces; otherwise its owner's alone.
    bool keepTargetMode;
    std::function<std::optional<QString>()> beforeReplacing = {};
};

std::optional<QString> copyOver(const Copy& step) {
    if (auto error = refuseReadOnly(step.target, step.targetName))
        return error;
    TemporaryFile copy(step.target);
    if (auto error = copy.error())
        return error;
    if (const auto mode = modeOf(step.target); mode && step.keepTargetMode)
        if (auto error = copy.setPermissions(*mode))
            return error;
    {
        const Reading source(step.source, step.sourceFlags, step.sourceName);
        if (auto error = source.error())
            return error;
        if (step.sourceFlags == SQLITE_OPEN_READONLY && source.changedElsewhere())
            return inUse(step.sourceName);
        if (auto error = source.copyTo(copy.path()))
            return error;
    }
    // The copy is checked, rather than the source, so what is put in place is what passed.
    if (auto error = checkDatabase(copy.path(), step.sourceName))
        return error;
    if (step.beforeReplacing)
        if (auto error = step.beforeReplacing())
            return error;
    const Replacing held(step.target, step.targetName);
    if (auto error = held.error())
        return error;
    return copy.replaceTarget();
}

QString databaseName() {
    return QString("The database file %1").arg(shown(databasePath()));
}

QString backUpName() {
    return QString("The back-up file %1").arg(shown(backupPath()));
}

} // namespace

std::optional<QString> backUpDatabase() {
    const QString folder = QFileInfo(backupPath()).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QString("The folder %1 does not exist.").arg(shown(folder));
    if (!QFileInfo(databasePath()).isFile())
        return QString("%1 does not exist.").arg(databaseName());
    return copyOver(
        {databasePath(), databaseName(), SQLITE_OPEN_READWRITE, backupPath(), backUpName(), false});
}

std::optional<QString> restoreDatabase() {
    const QString folder = QFileInfo(databasePath()).absolutePath();
    if (!QFileInfo(backupPath()).isFile())
        return QString("There is no back-up to restore: %1 does not exist.")
            .arg(shown(backupPath()));
    if (!QFileInfo(folder).isDir())
        return QString("The folder %1 does not exist.").arg(shown(folder));
    return copyOver(
        {backupPath(), backUpName(), SQLITE_OPEN_READONLY, databasePath(), databaseName(), true,
         []() -> std::optional<QString> {
             QString reason;
             if (!Connection::closeAll(&reason))
                 return QString("A connection to the database cannot be closed: %1").arg(reason);
             return std::nullopt;
         }});
}

} // namespace data
