/*
 * Opens a SQLite handle, prepares it, and turns SQLite's result codes and messages into text; a
 * failure while opening or preparing is kept in error_, so ok() must be checked before the handle
 * is used.
 */
#include "data/DatabaseFile.h"

#include <sqlite3.h>

#include <cstring>

namespace data {

DatabaseFile::DatabaseFile(const QString& path, int flags) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    // A failed open usually still yields a handle, which carries the message and must be closed;
    // db_ stays null only when SQLite could not allocate one, hence the fallback on rc.
    if (rc != SQLITE_OK) {
        error_ =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
        return;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 1000);
    QString reason;
    if (!execute("PRAGMA secure_delete=ON;", &reason))
        error_ = reason;
}

DatabaseFile::~DatabaseFile() {
    sqlite3_close_v2(db_);
}

bool DatabaseFile::execute(const char* sql, QString* reason) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    *reason = QString::fromUtf8(message ? message : sqlite3_errmsg(db_));
    // The message is allocated by SQLite and must go back through its own free, which accepts
    // null.
    sqlite3_free(message);
    return false;
}

int DatabaseFile::lastCode() const {
    return db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
}

QString DatabaseFile::lastFailure() const {
    if (!db_)
        return error_;
    QString failure = QString::fromUtf8(sqlite3_errmsg(db_));
    if (const int system = sqlite3_system_errno(db_); system != 0)
        failure += QString(" (%1)").arg(QString::fromLocal8Bit(std::strerror(system)));
    return failure;
}

} // namespace data
