/*
 * Opens the database on first use and keeps the handle, its reusable prepared statements and the
 * last error together. Open connections form a linked list through their own members, which lets
 * closeAll() reach each of them. Failures reported inside a save's scope are held back until the
 * outermost scope ends. changeStamp() combines SQLite's counters with the connection's own, so
 * that cached rows can be checked for staleness.
 */
#include "data/Connection.h"

#include "data/Search.h"
#include "data/Statement.h"
#include "platform/MessageBox.h"
#include "platform/ProgramInfo.h"

#include <QDir>

#include <utility>

#include <sqlite3.h>

namespace data {

namespace {

// The first of the program's open connections. A plain pointer: it outlives every connection,
// however late one is destroyed at exit.
constinit Connection* firstOpen = nullptr;

} // namespace

QString databasePath() {
    return QDir(platform::programFolder()).filePath("DataBase/db2.sqlite");
}

QString backupPath() {
    return QDir(platform::programFolder()).filePath("DbBackup/db2.sqlite");
}

QString failureOf(sqlite3* db) {
    if (sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED)
        return QString("The database file %1 is missing; it was moved or deleted while the "
                       "program was open.")
            .arg(QDir::toNativeSeparators(QString::fromUtf8(sqlite3_db_filename(db, "main"))));
    return QString::fromUtf8(sqlite3_errmsg(db));
}

Connection::Connection() = default;

Connection::~Connection() {
    close();
}

sqlite3* Connection::handle() {
    if (db_)
        return db_;
    const QByteArray path = databasePath().toUtf8();
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error instead of a new, empty database.
    const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = QString("The database file %1 cannot be opened: %2")
                         .arg(databasePath(), db ? QString::fromUtf8(sqlite3_errmsg(db))
                                                 : QString::fromUtf8(sqlite3_errstr(rc)));
        // SQLite usually hands out a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Set before the set-up below, because execute() calls handle() again and would otherwise
    // start another opening.
    db_ = db;
    ++openings_;
    link();
    sqlite3_extended_result_codes(db_, 1);
    // A locked database is retried for up to two seconds before a call fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    if (!registerSearchFunctions(db_))
        lastError_ = "The search function could not be registered.";
    else if (!execute(
                 "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON;"))
        lastError_ = "The database file " + databasePath() + " cannot be used: " + lastError_;
    else
        lastError_.clear();
    if (!lastError_.isEmpty()) {
        const QString reason = lastError_;
        close();
        lastError_ = reason;
        return nullptr;
    }
    return db_;
}

void Connection::close() {
    if (!db_)
        return;
    finalizeKept();
    // With statements still in use, this form lets the handle live on until the last of them is
    // finalized. giveBack() sees that such a statement belongs to another handle and finalizes it.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    unlink();
}

bool Connection::execute(const char* sql) {
    sqlite3* db = handle();
    if (!db)
        return false;
    // Undone changes leave the change count as it was: the stamp counts them itself.
    if (QByteArray(sql).toUpper().contains("ROLLBACK"))
        noteRollback();
    // Execution stops at the first failing statement; what ran before it stays in effect unless a
    // transaction undoes it.
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    lastError_ = failureOf(db);
    return false;
}

void Connection::takeErrorFromHandle() {
    lastError_ = db_ ? failureOf(db_) : QString();
}

void Connection::reportFailure(const QStringList& lines) {
    if (openScopes_ == 0) {
        platform::msgBox(lines, platform::Icon::Critical, "Database Error");
        return;
    }
    if (heldFailure_.isEmpty())
        heldFailure_ = lines;
}

// With two scopes open, the inner end lowers the count to 1 and shows nothing; the outer end
// reaches 0 and shows the message. Whether changes were undone is taken from the outermost scope,
// but the first undo failure of any scope is remembered and shown even when no other failure is
// held.
void Connection::scopeEnded(bool undone, const QString& undoFailure) {
    if (undoFailure_.isEmpty())
        undoFailure_ = undoFailure;
    if (openScopes_ > 0)
        --openScopes_;
    if (openScopes_ > 0)
        return;
    // Both texts are emptied as they are taken, so the next scope starts with none.
    QStringList lines = std::exchange(heldFailure_, {});
    const QString notUndone = std::exchange(undoFailure_, {});
    if (!notUndone.isEmpty())
        lines << "The changes could not be undone in the database." << notUndone;
    else if (undone && !lines.isEmpty())
        lines << "None of the changes was kept.";
    if (!lines.isEmpty())
        platform::msgBox(lines, platform::Icon::Critical, "Database Error");
}

Connection::Stamp Connection::changeStamp() {
    Statement version(*this, "PRAGMA data_version", Statement::Reuse::Kept);
    if (!version.next())
        return {};
    return {true, version.integer(0), sqlite3_total_changes64(db_), openings_, rollbacks_};
}

// The statement leaves the map while in use, so two users of the same text never step one
// statement; the second gets null.
sqlite3_stmt* Connection::takeKept(const std::string& sql) {
    const auto found = kept_.find(sql);
    if (found == kept_.end())
        return nullptr;
    sqlite3_stmt* stmt = found->second;
    kept_.erase(found);
    return stmt;
}

void Connection::giveBack(const std::string& sql, sqlite3_stmt* stmt) {
    // A statement of a handle closed meanwhile, or a second one of the same text, goes.
    if (db_ == nullptr || sqlite3_db_handle(stmt) != db_ || kept_.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    // The reset ends the statement's hold on the database, and clearing drops its values, which a
    // reset alone would keep.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    kept_.emplace(sql, stmt);
}

void Connection::finalizeKept() {
    for (const auto& [sql, stmt] : kept_)
        sqlite3_finalize(stmt);
    kept_.clear();
}

void Connection::link() {
    previousOpen_ = nullptr;
    nextOpen_ = firstOpen;
    if (firstOpen)
        firstOpen->previousOpen_ = this;
    firstOpen = this;
}

// The check against firstOpen leaves the list alone when this connection is not in it.
void Connection::unlink() {
    if (previousOpen_)
        previousOpen_->nextOpen_ = nextOpen_;
    else if (firstOpen == this)
        firstOpen = nextOpen_;
    if (nextOpen_)
        nextOpen_->previousOpen_ = previousOpen_;
    previousOpen_ = nullptr;
    nextOpen_ = nullptr;
}

bool Connection::closeAll(QString* error) {
    while (Connection* connection = firstOpen) {
        connection->finalizeKept();
        // Unlike the form used in close(), this one refuses while a statement is still in use, so
        // success means that the handle is really closed. On refusal that connection stays open
        // and listed, while those handled before it stay closed until their next use.
        if (sqlite3_close(connection->db_) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(connection->db_));
            return false;
        }
        connection->db_ = nullptr;
        // Unlinking moves firstOpen on, which is what ends the loop.
        connection->unlink();
    }
    return true;
}

} // namespace data
