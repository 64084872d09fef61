#include "support/DatabaseFiles.h"
#include "support/Recorder.h"
#include "support/TestFolder.h"

#include "data/Adodc.h"
#include "data/Backup.h"
#include "data/Connection.h"
#include "data/Names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

namespace {

// The department names stored in the database file at path, in table order.
QStringList departmentsIn(const QString& path) {
    return firstColumnIn(path, "SELECT Department FROM Dep ORDER BY rowid");
}

// Runs statements on the SQLite file at path, creating it when missing.
void runOn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The files in a folder, hidden ones included.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString databaseFolder() {
    return QFileInfo(data::databasePath()).absolutePath();
}
QString backupFolder() {
    return QFileInfo(data::backupPath()).absolutePath();
}

// Writes the back-up a case describes: none, garbage, half of a real back-up, a real one
// with one table narrowed, or a database of its own statements.
void makeBackUp(const QString& backUp) {
    const QString path = data::backupPath();
    if (backUp.isEmpty())
        return;
    if (backUp == "garbage") {
        writeBytes(path, QByteArray("not a database at all ").repeated(400));
    } else if (backUp == "half") {
        QCOMPARE(data::backUpDatabase(), std::nullopt);
        const QByteArray whole = bytesOf(path);
        writeBytes(path, whole.left(whole.size() / 2));
    } else if (backUp == "narrowed") {
        QCOMPARE(data::backUpDatabase(), std::nullopt);
        runOn(path, "ALTER TABLE Inventory DROP COLUMN StockOnHand;");
    } else {
        runOn(path, backUp.toUtf8().constData());
    }
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void backUpTakesTheCommittedRowsOfAnOpenConnection();
    void backUpReplacesThePreviousBackUp();
    void backUpWithoutItsFolderWritesNothing();
    void restoreRefusesAnUnfitBackUp_data();
    void restoreRefusesAnUnfitBackUp();
    void restoreBringsBackTheBackedUpRows();
    void restoreReopensConnectionsOnTheRestoredFile();
    void restoreLeavesTheDatabaseWhileAConnectionCannotClose();
    void restoreLeavesTheDatabaseWhileAnotherProgramWrites();
};

void BackupTest::backUpTakesTheCommittedRowsOfAnOpenConnection() {
    TestFolder folder;
    data::Connection connection;
    QVERIFY(connection.handle());
    QVERIFY(connection.execute("INSERT INTO Dep VALUES ('ACCOUNTING'), ('REGISTRAR');"));
    // A write in progress is no part of the snapshot.
    QVERIFY(connection.execute("BEGIN; INSERT INTO Dep VALUES ('UNSAVED');"));

    QCOMPARE(data::backUpDatabase(), std::nullopt);

    QCOMPARE(departmentsIn(data::backupPath()), QStringList({"ACCOUNTING", "REGISTRAR"}));
    QCOMPARE(filesIn(backupFolder()), QStringList{"db2.sqlite"});
    QVERIFY(connection.execute("ROLLBACK;"));
    QCOMPARE(folder.scalar("SELECT count(*) FROM Dep").toInt(), 2);
}

void BackupTest::backUpReplacesThePreviousBackUp() {
    TestFolder folder;
    folder.exec("INSERT INTO Dep VALUES ('OLD')");
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("UPDATE Dep SET Department = 'NEW'");

    QCOMPARE(data::backUpDatabase(), std::nullopt);
    QCOMPARE(departmentsIn(data::backupPath()), QStringList{"NEW"});

    // A damaged file in its place is replaced as well.
    writeBytes(data::backupPath(), QByteArray(4096, 'x'));
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    QCOMPARE(departmentsIn(data::backupPath()), QStringList{"NEW"});
    QCOMPARE(filesIn(backupFolder()), QStringList{"db2.sqlite"});
}

void BackupTest::backUpWithoutItsFolderWritesNothing() {
    TestFolder folder;
    QVERIFY(QDir(backupFolder()).removeRecursively());
    const QByteArray before = bytesOf(data::databasePath());

    const auto error = data::backUpDatabase();

    QVERIFY(error);
    QVERIFY2(error->contains(QDir::toNativeSeparators(backupFolder())), qPrintable(*error));
    QVERIFY(!QFileInfo::exists(backupFolder()));
    QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
    QCOMPARE(bytesOf(data::databasePath()), before);
}

void BackupTest::restoreRefusesAnUnfitBackUp_data() {
    QTest::addColumn<QString>("backUp");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no back-up") << ""
                                << "no back-up";
    QTest::newRow("garbage bytes") << "garbage"
                                   << "not a sound database";
    QTest::newRow("cut short") << "half"
                               << "";
    QTest::newRow("other tables") << "CREATE TABLE Notes (Text TEXT);"
                                  << "does not hold";
    QTest::newRow("a column missing") << "narrowed"
                                      << "columns";
}

void BackupTest::restoreRefusesAnUnfitBackUp() {
    QFETCH(QString, backUp);
    QFETCH(QString, reason);
    TestFolder folder;
    makeBackUp(backUp);
    if (QTest::currentTestFailed())
        return;
    folder.exec("INSERT INTO Dep VALUES ('KEPT')");
    const QByteArray database = bytesOf(data::databasePath());
    const QByteArray backUpBytes = bytesOf(data::backupPath());

    const auto error = data::restoreDatabase();

    QVERIFY(error);
    QVERIFY2(error->contains(reason), qPrintable(*error));
    QCOMPARE(bytesOf(data::databasePath()), database);
    QCOMPARE(bytesOf(data::backupPath()), backUpBytes);
    QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
}

void BackupTest::restoreBringsBackTheBackedUpRows() {
    TestFolder folder;
    folder.exec("INSERT INTO Dep VALUES ('ACCOUNTING'), ('REGISTRAR')");
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("DELETE FROM Dep WHERE Department = 'ACCOUNTING'");
    folder.exec("INSERT INTO Dep VALUES ('LATER')");
    // A left-over journal beside the database must not be played over the restored file.
    writeBytes(data::databasePath() + "-journal", QByteArray(2048, '\x7f'));

    QCOMPARE(data::restoreDatabase(), std::nullopt);

    QCOMPARE(departmentsIn(data::databasePath()), QStringList({"ACCOUNTING", "REGISTRAR"}));
    QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
    QCOMPARE(folder.scalar("PRAGMA integrity_check").toString(), QString("ok"));
    // The back-up stays for the next restore.
    QCOMPARE(departmentsIn(data::backupPath()), QStringList({"ACCOUNTING", "REGISTRAR"}));
}

void BackupTest::restoreReopensConnectionsOnTheRestoredFile() {
    TestFolder folder;
    MessageRecorder messages;
    folder.exec("INSERT INTO Dep VALUES ('BACKED UP')");
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("UPDATE Dep SET Department = 'CHANGED'");
    data::Adodc departments(data::RecordSource::of(data::table::Dep));
    QVERIFY(departments.Refresh());
    QCOMPARE(departments.text(0), QString("CHANGED"));

    QCOMPARE(data::restoreDatabase(), std::nullopt);

    QVERIFY(departments.Refresh());
    QCOMPARE(departments.RecordCount(), 1);
    QCOMPARE(departments.text(0), QString("BACKED UP"));
    // Writes through the reopened connection land in the restored file.
    QVERIFY(departments.AddNew({{"Department", "AFTER"}}));
    QCOMPARE(departmentsIn(data::databasePath()), QStringList({"BACKED UP", "AFTER"}));
    QVERIFY(messages.messages.isEmpty());
}

void BackupTest::restoreLeavesTheDatabaseWhileAConnectionCannotClose() {
    TestFolder folder;
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("INSERT INTO Dep VALUES ('KEPT')");
    data::Connection connection;
    QVERIFY(connection.handle());
    sqlite3_stmt* reading = nullptr;
    QCOMPARE(sqlite3_prepare_v2(connection.handle(), "SELECT * FROM Dep", -1, &reading, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(reading), SQLITE_ROW);
    const QByteArray before = bytesOf(data::databasePath());

    const auto error = data::restoreDatabase();

    sqlite3_finalize(reading);
    QVERIFY(error);
    QVERIFY2(error->contains("cannot be closed"), qPrintable(*error));
    QCOMPARE(bytesOf(data::databasePath()), before);
    QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
    QCOMPARE(departmentsIn(data::databasePath()), QStringList{"KEPT"});
}

void BackupTest::restoreLeavesTheDatabaseWhileAnotherProgramWrites() {
    TestFolder folder;
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("INSERT INTO Dep VALUES ('KEPT')");
    const QByteArray before = bytesOf(data::databasePath());
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(data::databasePath().toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO Dep VALUES ('PENDING');", nullptr,
                          nullptr, nullptr),
             SQLITE_OK);

    const auto error = data::restoreDatabase();

    QVERIFY(error);
    QVERIFY2(error->contains("in use"), qPrintable(*error));
    QCOMPARE(bytesOf(data::databasePath()), before);
    QCOMPARE(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    QCOMPARE(departmentsIn(data::databasePath()), QStringList({"KEPT", "PENDING"}));
    QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
}

QTEST_MAIN(BackupTest)
#include "tst_backup.moc"
