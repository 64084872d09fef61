#pragma once

#include <QString>

struct sqlite3;

namespace data {

// Path of the stock database under the program's folder: DataBase/db2.sqlite.
QString databasePath();
// Path of the back-up under the program's folder: DbBackup/db2.sqlite.
QString backupPath();

// One connection to the stock database. It opens on first use (never creating the file)
// and can be closed at any time; the next use opens it again.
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

    // Runs statements that take no values and return no rows.
    bool execute(const char* sql);

    QString lastError() const { return lastError_; }
    void setLastError(const QString& error) { lastError_ = error; }
    // The database's message for the last failed call on this handle.
    void takeErrorFromHandle();

    // Closes every open connection of the program (before the file is replaced).
    static bool closeAll(QString* error);

private:
    sqlite3* db_ = nullptr;
    QString lastError_;
};

} // namespace data
