#pragma once

#include <QString>

struct sqlite3;

namespace data {

// One SQLite handle on one file, for a single step of making, backing up or restoring the
// stock database; the program's own connection is data::Connection. Deleted content is
// overwritten on this handle too.
class DatabaseFile {
public:
    DatabaseFile(const QString& path, int flags);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    sqlite3* db() const { return db_; }
    bool ok() const { return error_.isEmpty(); }
    // Why the file could not be opened.
    QString error() const { return error_; }

    // Runs statements that take no values and return no rows; false with the reason in
    // `reason`.
    bool execute(const char* sql, QString* reason);
    // The extended result code of the last failed call on this handle.
    int lastCode() const;
    // The last failure on this handle, with the system's reason when there is one.
    QString lastFailure() const;

private:
    sqlite3* db_ = nullptr;
    QString error_;
};

} // namespace data
