#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// Path of the stock database under the program's folder: DataBase/db2.sqlite.
QString databasePath();
// Path of the back-up under the program's folder: DbBackup/db2.sqlite.
QString backupPath();

// The database's reason for the last failed call on an open handle. A file moved or deleted
// while the handle was open is named as missing, where SQLite calls it read-only.
QString failureOf(sqlite3* db);

// One connection to the stock database. It opens on first use (never creating the file)
// and can be closed at any time; the next use opens it again. The data controls of one
// window may share one connection (see SharedConnection), so that a save writing several
// rows runs in one transaction.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The open handle, or null with the reason in lastError().
    sqlite3* handle();
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs statements that take no values and return no rows, opening the connection first.
    bool execute(const char* sql);

    QString lastError() const { return lastError_; }
    void setLastError(const QString& error) { lastError_ = error; }
    // The database's message for the last failed call on this handle.
    void takeErrorFromHandle();

    // Tells the user that a database step failed: "Database Error" with these lines. While a
    // save's scope (Transaction) is open on this connection the message waits, so that none is
    // shown while the scope holds the database: the first one is shown once the outermost
    // scope has ended, and later ones of the same scope are dropped.
    void reportFailure(const QStringList& lines);

    // Stays equal only while no row of the database can have changed as this connection sees
    // it: no commit by another connection, no write or rollback on this one, no closing or
    // reopening. Never equal to anything when the connection cannot be opened or read.
    struct Stamp {
        bool valid = false;
        std::int64_t dataVersion = 0;
        std::int64_t changes = 0;
        std::uint32_t openings = 0;
        std::uint32_t rollbacks = 0;

        bool operator==(const Stamp& other) const {
            return valid && other.valid && dataVersion == other.dataVersion &&
                   changes == other.changes && openings == other.openings &&
                   rollbacks == other.rollbacks;
        }
    };
    Stamp changeStamp();

    // Closes every open connection of the program (before the file is replaced).
    static bool closeAll(QString* error);

private:
    friend class Statement;
    friend class Transaction;

    // A prepared statement kept for reuse, or null; given back when its user is done.
    sqlite3_stmt* takeKept(const std::string& sql);
    void giveBack(const std::string& sql, sqlite3_stmt* stmt);
    void finalizeKept();
    // This connection's changes were undone.
    void noteRollback() { ++rollbacks_; }
    void link();
    void unlink();
    // A save's scope began or ended on this connection, its changes kept or undone (or not
    // undone, for the database's reason). At the end of the outermost one the failure held
    // is shown, saying whether its changes were undone.
    void scopeBegan() { ++openScopes_; }
    void scopeEnded(bool undone, const QString& undoFailure = {});

    sqlite3* db_ = nullptr;
    QString lastError_;
    std::unordered_map<std::string, sqlite3_stmt*> kept_;
    // Counts openings and rollbacks, for changeStamp().
    std::uint32_t openings_ = 0;
    std::uint32_t rollbacks_ = 0;
    int openScopes_ = 0;
    QStringList heldFailure_;
    QString undoFailure_;
    // The program's open connections, linked through themselves: no list object that could
    // be destroyed at exit before the last connection is.
    Connection* previousOpen_ = nullptr;
    Connection* nextOpen_ = nullptr;
};

// A connection that several data controls (one window's) use together.
using SharedConnection = std::shared_ptr<Connection>;

} // namespace data
