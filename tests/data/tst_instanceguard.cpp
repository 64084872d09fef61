/*
 * Checks that one guard at a time holds a database and that the hold ends with its owner. A normal
 * release is tested by destroying a guard in this process, an abrupt one by killing a forked
 * process that holds another. Further cases keep a guard across a child program, a back-up and a
 * restore.
 */
#include "support/TestFolder.h"

#include "data/Backup.h"
#include "data/Connection.h"
#include "data/InstanceGuard.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The database file is not created; in these tests a guard needs just the folder.
QString databaseIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).filePath("db2.sqlite");
}

// Another process that holds a guard on a database until it is killed.
class OtherCopy {
public:
    explicit OtherCopy(const QString& database) {
        // The child reports through this pipe, and the parent waits in read(), so held() is
        // settled once the constructor returns.
        int ready[2];
        if (pipe(ready) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            const data::InstanceGuard guard(database);
            const char held = guard.held() ? '1' : '0';
            (void)!write(ready[1], &held, 1);
            for (;;)
                pause();
        }
        ::close(ready[1]);
        // The parent has closed its write end, so a child that dies before reporting makes read()
        // return 0 and held_ stays false.
        char held = 0;
        held_ = pid_ > 0 && read(ready[0], &held, 1) == 1 && held == '1';
        ::close(ready[0]);
    }
    ~OtherCopy() { killHard(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    bool held() const { return held_; }

    // Ends it as kill -9 does: no code of it runs on its way out.
    void killHard() {
        // Turns the destructor's call after an explicit killHard() into nothing. The value -1 must
        // not reach kill(), where it addresses every process the user may signal.
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        // Waits until the process is really gone, so its lock is released before the next guard
        // tries.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

} // namespace

class InstanceGuardTest : public QObject {
    Q_OBJECT
private slots:
    void secondGuardIsRefusedUntilTheFirstGoes() {
        QTemporaryDir dir;
        auto first = std::make_unique<data::InstanceGuard>(databaseIn(dir));
        QVERIFY2(first->held(), qPrintable(first->error()));
        {
            const data::InstanceGuard second(databaseIn(dir));
            // Both guards are in one process, so a lock owned by the process as a whole, such as
            // an fcntl record lock, would not refuse the second.
            QVERIFY(!second.held());
            QCOMPARE(second.error().section('\n', 0, 0),
                     "Another copy of Ledgrim is using the stock database " + databaseIn(dir) +
                         ".");
        }
        first.reset();
        const data::InstanceGuard again(databaseIn(dir));
        QVERIFY2(again.held(), qPrintable(again.error()));
    }

    void killedCopyLeavesTheDatabaseFree() {
        QTemporaryDir dir;
        OtherCopy other(databaseIn(dir));
        QVERIFY(other.held());
        QVERIFY(!data::InstanceGuard(databaseIn(dir)).held());
        other.killHard();
        const data::InstanceGuard after(databaseIn(dir));
        QVERIFY2(after.held(), qPrintable(after.error()));
    }

    // A calculator or editor started by the program does not keep the database held after
    // the program is gone.
    void programsStartedMeanwhileDoNotKeepIt() {
        QTemporaryDir dir;
        auto guard = std::make_unique<data::InstanceGuard>(databaseIn(dir));
        QVERIFY(guard->held());
        QProcess started;
        started.start("sleep", {"60"});
        QVERIFY(started.waitForStarted());
        // The guard goes while sleep is still running; a lock descriptor inherited by that program
        // would keep the database held.
        guard.reset();
        const data::InstanceGuard after(databaseIn(dir));
        QVERIFY2(after.held(), qPrintable(after.error()));
        started.kill();
        started.waitForFinished();
    }

    void guardsOnOtherDatabasesAreIndependent() {
        QTemporaryDir one, other;
        const data::InstanceGuard first(databaseIn(one));
        const data::InstanceGuard second(databaseIn(other));
        QVERIFY(first.held());
        QVERIFY2(second.held(), qPrintable(second.error()));
    }

    // The file is replaced under the guard; the guard holds on.
    void backUpAndRestoreWorkWhileHeld() {
        TestFolder folder;
        const data::InstanceGuard guard(data::databasePath());
        QVERIFY(guard.held());
        QCOMPARE(data::backUpDatabase(), std::nullopt);
        folder.exec("INSERT INTO Dep (Department) VALUES ('AFTER THE BACK-UP')");
        QCOMPARE(data::restoreDatabase(), std::nullopt);
        QCOMPARE(folder.scalar("SELECT count(*) FROM Dep WHERE Department = 'AFTER THE BACK-UP'")
                     .toInt(),
                 0);
        // A new guard is still refused after the restore has replaced the database file.
        QVERIFY(!data::InstanceGuard(data::databasePath()).held());
    }

    void lockFileThatCannotBeMadeIsNamed() {
        QTemporaryDir dir;
        // The folder "gone" does not exist, so the lock file beside the database cannot be
        // created.
        const QString database = QDir(dir.path()).filePath("gone/db2.sqlite");
        const data::InstanceGuard guard(database);
        QVERIFY(!guard.held());
        QVERIFY2(guard.error().startsWith("The lock file " + database + ".lock cannot be made: "),
                 qPrintable(guard.error()));
    }
};

QTEST_GUILESS_MAIN(InstanceGuardTest)
#include "tst_instanceguard.moc"
