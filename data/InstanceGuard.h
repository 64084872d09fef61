#pragma once

#include <QString>

namespace data {

// Keeps a second copy of the program off one stock database. While a guard holds a database,
// no other guard can hold it, in this process or another. The hold is a kernel lock (flock)
// on the file <database>.lock beside it, open for the guard's life and closed in programs it
// starts, so it ends with the process however that ends, a crash or kill -9 included. The
// database file itself is not locked: back-up and restore replace it freely. The lock file
// stays in place.
class InstanceGuard {
public:
    explicit InstanceGuard(const QString& databasePath);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    bool held() const { return fd_ >= 0; }
    // Why the database is not held, for the user: another copy has it (and what to do), or
    // the lock file cannot be made.
    QString error() const { return error_; }

private:
    int fd_ = -1;
    QString error_;
};

} // namespace data
