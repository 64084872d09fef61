#include "data/Connection.h"

#include "data/Search.h"
#include "platform/ProgramInfo.h"

#include <QDir>

#include <sqlite3.h>

#include <set>

namespace data {

namespace {

// Every connection the program holds open, so a restore can close them all.
std::set<Connection*>& openConnections() {
    static std::set<Connection*> connections;
    return connections;
}

} // namespace

QString databasePath() {
    return QDir(platform::programFolder()).filePath("DataBase/db2.sqlite");
}

QString backupPath() {
    return QDir(platform::programFolder()).filePath("DbBackup/db2.sqlite");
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
    const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        lastError_ = QString("The database file %1 cannot be opened: %2")
                         .arg(databasePath(), db ? QString::fromUtf8(sqlite3_errmsg(db))
                                                 : QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close(db);
        return nullptr;
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    if (!registerSearchFunctions(db_))
        lastError_ = "The search function could not be registered.";
    else if (!execute("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"))
        lastError_ = "The database file " + databasePath() + " cannot be used: " + lastError_;
    else
        lastError_.clear();
    if (!lastError_.isEmpty()) {
        const QString reason = lastError_;
        close();
        lastError_ = reason;
        return nullptr;
    }
    openConnections().insert(this);
    return db_;
}

void Connection::close() {
    if (!db_)
        return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openConnections().erase(this);
}

bool Connection::execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    lastError_ = QString::fromUtf8(message ? message : sqlite3_errmsg(db_));
    sqlite3_free(message);
    return false;
}

void Connection::takeErrorFromHandle() {
    lastError_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
}

bool Connection::closeAll(QString* error) {
    // Copy first: closing removes each connection from the set.
    const std::set<Connection*> connections = openConnections();
    for (Connection* connection : connections) {
        if (sqlite3_close(connection->db_) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(connection->db_));
            return false;
        }
        connection->db_ = nullptr;
        openConnections().erase(connection);
    }
    return true;
}

} // namespace data
