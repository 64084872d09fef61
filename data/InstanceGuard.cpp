/*
 * Takes an exclusive flock in the constructor and gives it up by closing the descriptor in the
 * destructor; fd_ is set only once the lock is gained, so held() and error() describe the one
 * attempt.
 */
#include "data/InstanceGuard.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace data {

namespace {

QString systemReason(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

InstanceGuard::InstanceGuard(const QString& databasePath) {
    const QString lockPath = databasePath + ".lock";
    const int fd =
        ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        error_ = QString("The lock file %1 cannot be made: %2")
                     .arg(QDir::toNativeSeparators(lockPath), systemReason(code));
        return;
    }
    int rc = 0;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting; only an interruption by
    // a signal is tried again.
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        fd_ = fd;
        return;
    }
    // errno is copied before close, which may overwrite it and so hide whether the lock was taken
    // or failed otherwise.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK)
        error_ = QString("Another copy of %1 is using the stock database %2.\n"
                         "Use that copy, or close it and start %1 again.")
                     .arg(platform::settings::programTitle, QDir::toNativeSeparators(databasePath));
    else
        error_ = QString("The lock file %1 cannot be locked: %2")
                     .arg(QDir::toNativeSeparators(lockPath), systemReason(code));
}

InstanceGuard::~InstanceGuard() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace data
