/*
 * Runs the back-up and restore of the stock database against real SQLite files and checks what
 * each leaves on disk. The two table-driven tests share one path: a row's fixture name goes
 * through arrange() to prepare(), which damages, locks or write-protects a file, and both files
 * are then recorded before the call under test. A refusal has to leave its target equal to that
 * record; a success is judged by rows, folder listing and file mode. The order matters, since the
 * back-up must hold the older department before the database changes and the fixture is applied.
 * The other tests arrange by hand what needs a live connection, a size limit or a planted journal.
 */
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

#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The department names stored in the database file at path, in table order.
QStringList departmentsIn(const QString& path) {
    // The rows are inserted one after the other, so rowid order is insertion order and results can
    // be compared with literal lists.
    return firstColumnIn(path, "SELECT Department FROM Dep ORDER BY rowid");
}

// Runs statements on the SQLite file at path, creating it when missing.
void runOn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failing QCOMPARE marks the test as failed but returns from this helper only; the callers
    // go on unless they ask QTest::currentTestFailed().
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // sqlite3_exec runs the statements in turn and stops at the first error, so one string can
    // hold a fixture of several steps.
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The files in a folder, hidden ones included.
QStringList filesIn(const QString& folder) {
    // Sorting by name makes two listings comparable as lists. Left-over -journal, -wal or
    // temporary files show up here as extra names.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Database and back-up are both called db2.sqlite and differ by folder, so each folder's listing
// shows the leftovers of one file alone.
QString databaseFolder() {
    return QFileInfo(data::databasePath()).absolutePath();
}
// The folder is derived from the path text, so this still answers after a test has removed the
// folder.
QString backupFolder() {
    return QFileInfo(data::backupPath()).absolutePath();
}

fs::perms modeOf(const QString& path) {
    return fs::status(path.toStdString()).permissions();
}

// Replaces the whole mode: bits not named in `mode` are cleared. This overload throws when the
// change fails.
void setMode(const QString& path, fs::perms mode) {
    fs::permissions(path.toStdString(), mode);
}

// Mode 0600, which backUp() expects of a newly written back-up.
constexpr fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms readOnlyFile =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// Mode 0555: the execute bits keep the files inside reachable, while creating, renaming or
// deleting entries needs the write bit that is absent.
constexpr fs::perms readOnlyFolder =
    readOnlyFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// Another program's connection to a database file, open while the test runs.
class OtherProgram {
public:
    // With statements of its own run at once (a change in progress, a journal mode).
    OtherProgram(const QString& path, const char* sql) {
        // The connection lives in the test's own process, but SQLite still sets its locks against
        // those of other connections. A failure ends the whole test program through qFatal, as a
        // case without its lock would prove nothing.
        if (sqlite3_open(path.toUtf8().constData(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("the other program's statements failed: %s", sqlite3_errmsg(db_));
    }
    // Closing rolls back a transaction still open, so a PENDING row disappears with this object.
    ~OtherProgram() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// A program that changed every department of the file and was killed before it committed:
// its hot journal stays beside the file, which holds part of the change.
void killedInTheMiddleOfAChange(const QString& path) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // With a cache of one page SQLite has to write changed pages to the file before any
        // commit. The 300 rows of 2000 hex digits each, about 600,000 bytes, make sure that this
        // happens and that the old pages go to the journal first.
        sqlite3_exec(db,
                     "PRAGMA cache_size=1; BEGIN; UPDATE Dep SET Department = 'UNCOMMITTED'; "
                     "INSERT INTO Dep WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                     "FROM n WHERE i < 300) SELECT hex(randomblob(1000)) FROM n;",
                     nullptr, nullptr, nullptr);
        // Leaves without sqlite3_close, which would roll the change back and remove the journal.
        // _exit also skips the exit handlers and buffered output the child copied from the test
        // program.
        _exit(0);
    }
    int status = 0;
    // Waiting for the child makes sure its writes are over and its locks are gone, which is what
    // turns the journal into a hot one.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(QFileInfo::exists(path + "-journal"));
}

// Committed rows that are still in the write-ahead log beside the file.
void committedInTheLog(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // WAL mode is recorded in the file itself, so later connections find it in this mode too.
    QCOMPARE(sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // The last connection to close normally moves the log into the database file and deletes it;
    // this switch keeps the rows in the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    QVERIFY(QFileInfo(path + "-wal").size() > 0);
}

// An index whose order no longer matches its rows: a damage with a problem for every row.
void manyProblems(const QString& path) {
    // The index is built in ascending order, then its stored definition is edited to DESC, which
    // writable_schema permits without rebuilding the tree. A connection opened later reads the new
    // definition and finds the entries in the wrong order. With 400 added rows the list of
    // problems is long, which tests the limit on the message in restore().
    runOn(path,
          "CREATE INDEX PlantedNames ON Dep(Department); INSERT INTO Dep WITH RECURSIVE "
          "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
          "SELECT 'DEPARTMENT ' || i FROM n; PRAGMA writable_schema=ON; "
          "UPDATE sqlite_master SET sql = 'CREATE INDEX PlantedNames ON Dep(Department DESC)' "
          "WHERE name = 'PlantedNames';");
}

// What a case does to the files before the copy; programs it leaves running are kept in
// `others`.
void prepare(const QString& fixture, std::vector<std::unique_ptr<OtherProgram>>& others) {
    const QString backUp = data::backupPath();
    const QString database = data::databasePath();
    if (fixture == "none") {
    } else if (fixture == "no back-up") {
        QVERIFY(QFile::remove(backUp));
    } else if (fixture == "garbage") {
        // 22 characters repeated 400 times give 8800 bytes, well above SQLite's 100-byte header,
        // so the content and not the length gives the file away.
        writeBytes(backUp, QByteArray("not a database at all ").repeated(400));
    } else if (fixture == "cut short") {
        const QByteArray whole = bytesOf(backUp);
        // The first half keeps the header, so the file still passes for a database but lacks pages
        // it refers to. That is why this case expects "is damaged" and garbage expects "is not a
        // database".
        writeBytes(backUp, whole.left(whole.size() / 2));
    } else if (fixture == "other tables") {
        // With the old file gone runOn() creates a new one: a sound database that holds just a
        // foreign table.
        QVERIFY(QFile::remove(backUp));
        runOn(backUp, "CREATE TABLE Notes (Text TEXT);");
    } else if (fixture == "a column missing") {
        runOn(backUp, "ALTER TABLE Inventory DROP COLUMN StockOnHand;");
    } else if (fixture == "extra trigger") {
        // Tables and rows stay as they were; the trigger would empty Items at the first new
        // department after a restore.
        runOn(backUp, "CREATE TRIGGER t AFTER INSERT ON Dep BEGIN DELETE FROM Items; END;");
    } else if (fixture == "redefined view") {
        // The view keeps its name but yields no rows, so a comparison of names alone would not
        // notice it.
        runOn(backUp, "DROP VIEW ItemsQuery; "
                      "CREATE VIEW \"ItemsQuery\" AS SELECT * FROM \"Items\" WHERE 0;");
    } else if (fixture == "extra index") {
        runOn(backUp, "CREATE INDEX PlantedIndex ON Items(ItemCode);");
    } else if (fixture == "many problems") {
        manyProblems(backUp);
    } else if (fixture == "hot journal") {
        killedInTheMiddleOfAChange(backUp);
    } else if (fixture == "live writer") {
        // BEGIN IMMEDIATE takes the write lock at once, and keeping the object in `others` holds
        // it until the case ends.
        others.push_back(std::make_unique<OtherProgram>(
            backUp, "BEGIN IMMEDIATE; UPDATE Dep SET Department = 'PENDING';"));
    } else if (fixture == "open in WAL mode") {
        // No transaction stays open here. A connection in WAL mode keeps a shared lock on the file
        // even while idle, so the back-up still counts as in use.
        others.push_back(std::make_unique<OtherProgram>(
            backUp, "PRAGMA journal_mode=WAL; SELECT count(*) FROM Dep;"));
    } else if (fixture == "WAL with committed rows") {
        // The committed row stands in the -wal file alone, so copying just the main file would
        // lose it.
        committedInTheLog(backUp, "INSERT INTO Dep VALUES ('IN THE LOG');");
    } else if (fixture == "read-only back-up") {
        setMode(backUp, readOnlyFile);
    } else if (fixture == "read-only back-up folder") {
        // The back-up file itself stays writable; it is its folder that takes no new or renamed
        // entries.
        setMode(backupFolder(), readOnlyFolder);
    } else if (fixture == "read-only database") {
        setMode(database, readOnlyFile);
    } else if (fixture == "read-only database folder") {
        setMode(databaseFolder(), readOnlyFolder);
    } else if (fixture == "database in use") {
        others.push_back(std::make_unique<OtherProgram>(
            database, "BEGIN IMMEDIATE; INSERT INTO Dep VALUES ('PENDING');"));
    } else {
        // A misspelt name in a table row fails here; otherwise the case would run on untouched
        // files like "none".
        QFAIL(qPrintable("no such fixture: " + fixture));
    }
}

// A file's content, mode and the files beside it, to tell that a failed step left it as it
// was.
struct FileState {
    // A file that does not exist gets the mode `unknown`, so two records of an absent back-up
    // compare equal, as the "no back-up" case of restore() needs.
    explicit FileState(const QString& path)
        : bytes(bytesOf(path)), mode(QFileInfo::exists(path) ? modeOf(path) : fs::perms::unknown),
          beside(filesIn(QFileInfo(path).absolutePath())) {}
    // Compares all three members, so changed bytes, a changed mode or one more file in the folder
    // each make the records differ.
    bool operator==(const FileState&) const = default;

    QByteArray bytes;
    fs::perms mode;
    QStringList beside;
};

// A case ready to run: a back-up of the department `backedUp`, a database that then holds
// `current`, the case's fixture, and the state of both files after it.
struct Arranged {
    std::vector<std::unique_ptr<OtherProgram>> others;
    // Optional because FileState needs a path and can be taken only after the fixture. Comparing a
    // FileState with an empty optional gives false, so a record that was not taken cannot pass for
    // a match.
    std::optional<FileState> database;
    std::optional<FileState> backUp;
};

// Fills `arranged` instead of returning it, because QCOMPARE leaves with a plain return and so
// needs a void function. For backUp() the result is a back-up holding PREVIOUS and a database
// holding CURRENT, each with one department.
void arrange(const TestFolder& folder, const QString& fixture, const char* backedUp,
             const char* current, Arranged& arranged) {
    folder.exec("INSERT INTO Dep VALUES (?)", {backedUp});
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("UPDATE Dep SET Department = ?", {current});
    prepare(fixture, arranged.others);
    // Recorded after the fixture, so its journals, logs and read-only modes belong to the state
    // that must be kept.
    arranged.database.emplace(data::databasePath());
    arranged.backUp.emplace(data::backupPath());
}

// Gives the folders back their modes, so the test folder can be removed.
void writableAgain() {
    for (const QString& folder : {databaseFolder(), backupFolder()})
        if (QFileInfo(folder).isDir())
            setMode(folder, fs::perms::owner_all);
}

} // namespace

// Qt Test calls backUp() and restore() once for each row their _data slots add. Each test makes
// its own TestFolder, so none depends on files left by another.
class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void backUpTakesTheCommittedRowsOfAnOpenConnection();
    void backUp_data();
    void backUp();
    void backUpWithoutItsFolderWritesNothing();
    void restore_data();
    void restore();
    void restoreNamesWhyTheCopyFailed();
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
    // The rollback has to succeed, which shows that the back-up neither committed nor ended the
    // transaction open on this connection.
    QVERIFY(connection.execute("ROLLBACK;"));
    QCOMPARE(folder.scalar("SELECT count(*) FROM Dep").toInt(), 2);
}

// Each case: what stands at DbBackup/db2.sqlite before the back-up, and the reason the
// back-up refuses it (none: it is replaced).
void BackupTest::backUp_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");

    QTest::newRow("first back-up") << "no back-up"
                                   << "";
    QTest::newRow("previous back-up") << "none"
                                      << "";
    // The old file need not be readable as a database, since it is about to be replaced.
    QTest::newRow("damaged file in its place") << "garbage"
                                               << "";
    // The old journal has to go with the file it belongs to: left beside the new back-up, it could
    // be rolled back into it at the next opening. backUp() checks this by the row CURRENT and a
    // listing of one file.
    QTest::newRow("previous back-up left part-way through a change") << "hot journal"
                                                                     << "";
    QTest::newRow("back-up written by another program") << "live writer"
                                                        << "is in use by another program";
    QTest::newRow("back-up open in WAL mode elsewhere") << "open in WAL mode"
                                                        << "is in use by another program";
    QTest::newRow("read-only back-up") << "read-only back-up"
                                       << "is read-only";
    QTest::newRow("read-only folder") << "read-only back-up folder"
                                      << "is read-only";
}

void BackupTest::backUp() {
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    TestFolder folder;
    // Declared after the folder and so destroyed before it: the other programs' connections close
    // before the test folder goes.
    Arranged arranged;
    arrange(folder, fixture, "PREVIOUS", "CURRENT", arranged);
    // A failed check inside arrange() ends only that helper, so the case has to stop here itself.
    if (QTest::currentTestFailed())
        return;

    const auto error = data::backUpDatabase();
    // Comes before the checks, because a failing one returns at once and would leave a read-only
    // folder behind. File modes are not touched, so the records still compare.
    writableAgain();

    // Holds for success and refusal alike: a back-up leaves the database file and its folder as
    // they were.
    QVERIFY(FileState(data::databasePath()) == arranged.database);
    if (reason.isEmpty()) {
        QVERIFY2(!error, qPrintable(error.value_or("")));
        QCOMPARE(departmentsIn(data::backupPath()), QStringList{"CURRENT"});
        QCOMPARE(filesIn(backupFolder()), QStringList{"db2.sqlite"});
        QCOMPARE(modeOf(data::backupPath()), ownerOnly);
    } else {
        QVERIFY(error);
        QVERIFY2(error->contains(reason), qPrintable(*error));
        QVERIFY(FileState(data::backupPath()) == arranged.backUp);
    }
}

// The back-up does not create its folder: the error names the path, the folder stays absent and no
// partial copy remains beside the database.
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

// Each case: what is done to a back-up of the department "BACKED UP" (or to the database,
// which then holds "KEPT"), the reason the restore refuses (none: it restores), and the
// departments a restore brings back.
void BackupTest::restore_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("restored");

    const QStringList backedUp{"BACKED UP"};
    QTest::newRow("sound back-up") << "none"
                                   << "" << backedUp;
    QTest::newRow("no back-up") << "no back-up"
                                << "no back-up" << QStringList();
    QTest::newRow("garbage bytes") << "garbage"
                                   << "is not a database" << QStringList();
    QTest::newRow("cut short") << "cut short"
                               << "is damaged" << QStringList();
    QTest::newRow("many problems") << "many problems"
                                   << "is damaged" << QStringList();
    // This file and the next four are sound SQLite databases. They are refused for their schema,
    // and the message names the object that differs.
    QTest::newRow("other tables") << "other tables"
                                  << "the table Notes is no part of the stock database"
                                  << QStringList();
    QTest::newRow("a column missing")
        << "a column missing"
        << "the table Inventory is not defined as in the stock database" << QStringList();
    QTest::newRow("extra trigger")
        << "extra trigger"
        << "the trigger t is no part of the stock database" << QStringList();
    QTest::newRow("redefined view")
        << "redefined view"
        << "the view ItemsQuery is not defined as in the stock database" << QStringList();
    QTest::newRow("extra index") << "extra index"
                                 << "the index PlantedIndex is no part of the stock database"
                                 << QStringList();
    // Rolling the journal back would write to the back-up, which restore() compares byte for byte,
    // so a refusal is expected.
    QTest::newRow("hot journal of a killed writer")
        << "hot journal"
        << "left part-way through a change" << QStringList();
    QTest::newRow("live writer") << "live writer"
                                 << "is in use by another program" << QStringList();
    QTest::newRow("WAL with committed rows") << "WAL with committed rows"
                                             << "" << QStringList({"BACKED UP", "IN THE LOG"});
    // A restore needs no more than read access to its source, whereas backUp_data lists the same
    // fixture as refused.
    QTest::newRow("read-only back-up") << "read-only back-up"
                                       << "" << backedUp;
    QTest::newRow("read-only database") << "read-only database"
                                        << "is read-only" << QStringList();
    QTest::newRow("read-only database folder") << "read-only database folder"
                                               << "is read-only" << QStringList();
    QTest::newRow("database in use") << "database in use"
                                     << "is in use by another program" << QStringList();
}

void BackupTest::restore() {
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    QFETCH(QStringList, restored);
    TestFolder folder;
    Arranged arranged;
    arrange(folder, fixture, "BACKED UP", "KEPT", arranged);
    if (QTest::currentTestFailed())
        return;

    const auto error = data::restoreDatabase();
    writableAgain();

    // The back-up is only ever read.
    QVERIFY(FileState(data::backupPath()) == arranged.backUp);
    if (reason.isEmpty()) {
        QVERIFY2(!error, qPrintable(error.value_or("")));
        QCOMPARE(departmentsIn(data::databasePath()), restored);
        QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
        // The restored file keeps the mode the database had before, not the mode of the back-up.
        QCOMPARE(modeOf(data::databasePath()), arranged.database->mode);
        QCOMPARE(folder.scalar("PRAGMA integrity_check").toString(), QString("ok"));
        // Matters for the WAL case: the mode is stored in the file, so a plain copy would leave
        // the database in WAL mode.
        QCOMPARE(folder.scalar("PRAGMA journal_mode").toString(), QString("delete"));
    } else {
        QVERIFY(error);
        QVERIFY2(error->contains(reason), qPrintable(*error));
        // A few lines that fit on the screen.
        QVERIFY2(error->count('\n') <= 4, qPrintable(*error));
        QVERIFY(FileState(data::databasePath()) == arranged.database);
    }
}

// The copy runs out of room part-way: the reason is named and the database stays.
void BackupTest::restoreNamesWhyTheCopyFailed() {
    TestFolder folder;
    // 200 rows of 1000 hex digits make a back-up of more than 200,000 bytes, about three times the
    // size limit set below.
    folder.exec("INSERT INTO Dep WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 200) SELECT hex(randomblob(500)) FROM n");
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    folder.exec("DELETE FROM Dep");
    const FileState database(data::databasePath());

    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit before = limit;
    // Only the soft limit is lowered, to 65,536 bytes; with the hard limit unchanged the process
    // may raise it again.
    limit.rlim_cur = 64 * 1024;
    // SIGXFSZ would end the process by default. When it is ignored, the write fails with EFBIG,
    // which the restore can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto error = data::restoreDatabase();
    // The limit applies to the whole process, so it is lifted before any check can return and
    // leave later tests under it.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(error);
    QVERIFY2(error->contains("cannot be copied into the folder") &&
                 error->contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(*error));
    QVERIFY(FileState(data::databasePath()) == database);
}

void BackupTest::restoreBringsBackTheBackedUpRows() {
    TestFolder folder;
    folder.exec("INSERT INTO Dep VALUES ('ACCOUNTING'), ('REGISTRAR')");
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    // One row goes and another comes, so the restore must both bring back and take away; merging
    // the rows would leave LATER behind.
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
    // This control reads before the restore and stays alive across it, so its connection has to
    // move to the restored file.
    data::Adodc departments(data::RecordSource::of(data::table::Dep));
    QVERIFY(departments.Refresh());
    QCOMPARE(departments.text(0), QString("CHANGED"));

    QCOMPARE(data::restoreDatabase(), std::nullopt);

    // A connection still attached to the replaced file would go on showing CHANGED.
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
    // A statement stopped on a row keeps sqlite3_close from succeeding (it returns SQLITE_BUSY),
    // so the restore cannot get this connection out of the way.
    QCOMPARE(sqlite3_step(reading), SQLITE_ROW);
    const QByteArray before = bytesOf(data::databasePath());

    const auto error = data::restoreDatabase();

    // Finalized before the checks: a failing one returns at once, and the connection could then
    // not close.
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
    // The commit succeeds because the file was not exchanged under the writer; PENDING then
    // follows KEPT in the same database.
    QCOMPARE(sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    QCOMPARE(departmentsIn(data::databasePath()), QStringList({"KEPT", "PENDING"}));
    QCOMPARE(filesIn(databaseFolder()), QStringList{"db2.sqlite"});
}

QTEST_MAIN(BackupTest)
#include "tst_backup.moc"
