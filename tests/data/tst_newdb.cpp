/*
 * Checks the making of a new database, both through data::createDatabase and through the
 * ledgrim-newdb tool run as a separate process. The schema tests compare the file with one list of
 * expected relations. The tool tests feed it options and secrets through pipes with runTool, or
 * hold a dialogue with it on a pseudo-terminal through Terminal. Successful runs end in
 * holdsFirstValues, which reads the stored rows back; refused runs are checked for their message
 * and for what they leave in the folder.
 */
#include "DatabaseFiles.h"
#include "TestFolder.h"

#include "data/Credential.h"
#include "data/NewDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// One expected table or view, compared with what SQLite itself reports about the file.
struct Relation {
    QString name;
    QString type;        // "table" or "view"
    QStringList columns; // name and declared type, in the file's order
};

// A table and its view share one column list, so a view has to give the same columns in the same
// order with the same types. Names are compared letter for letter: RecievedBy in Receive and
// ReceivedBy in ItemOut both have to stay as they are in the file.
const QList<Relation>& expectedRelations() {
    static const QStringList items{"ItemCode TEXT", "ItemDescription TEXT", "Size TEXT",
                                   "SupplierCode TEXT"};
    static const QStringList supplier{"SupplierCode TEXT", "CompanyName TEXT", "ContactNo TEXT",
                                      "Address TEXT", "WebSite TEXT"};
    static const QStringList emp{"EmpID TEXT", "Lastname TEXT",   "Firstname TEXT",
                                 "MI TEXT",    "Department TEXT", "Designation TEXT"};
    static const QStringList dep{"Department TEXT"};
    static const QStringList receive{"TransNo INTEGER",   "Supplier TEXT",  "ItemCode TEXT",
                                     "Description TEXT",  "Size TEXT",      "Qty REAL",
                                     "DateReceived TEXT", "RecievedBy TEXT"};
    static const QStringList itemOut{"TransNo TEXT",    "ItemCode TEXT",  "Description TEXT",
                                     "Size TEXT",       "Qty REAL",       "DateIssue TEXT",
                                     "ReceivedBy TEXT", "ReleasedBy TEXT"};
    static const QStringList returns{"TransNo TEXT",    "ItemCode TEXT",  "Description TEXT",
                                     "Size TEXT",       "Qty REAL",       "DateReturned TEXT",
                                     "RecievedBy TEXT", "ReturnedBy TEXT"};
    static const QStringList inventory{"ItemCode TEXT",   "Description TEXT", "Size TEXT",
                                       "StockEntry REAL", "Additional REAL",  "StockIssue REAL",
                                       "StockOnHand REAL"};
    static const QList<Relation> list{
        {"Table1",
         "table",
         {"Lastname TEXT", "Firstname TEXT", "MI TEXT", "username TEXT", "password TEXT",
          "userlevel TEXT"}},
        {"Table3", "table", {"School_President TEXT"}},
        {"Table4", "table", {"HRMO_Officer TEXT"}},
        {"UnlockerCode", "table", {"Code TEXT"}},
        {"Items", "table", items},
        {"Supplier", "table", supplier},
        {"Emp", "table", emp},
        {"Dep", "table", dep},
        {"Receive", "table", receive},
        {"ItemOut", "table", itemOut},
        {"Return", "table", returns},
        {"Inventory", "table", inventory},
        {"ItemsQuery", "view", items},
        {"SupplierQuery", "view", supplier},
        {"EmpQuery", "view", emp},
        {"DepQuery", "view", dep},
        {"InventoryQuery", "view", inventory},
        {"receivequery", "view", receive},
        {"itemoutquery", "view", itemOut},
        {"returnquery", "view", returns},
    };
    return list;
}

// A file that cannot be opened gives the same empty result as an empty file, so comparisons are
// only telling when the expected bytes are not empty.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tool is looked for beside the test program, so both have to be built into the same folder.
QString toolPath() {
    return QCoreApplication::applicationDirPath() + "/ledgrim-newdb";
}

// Each option is followed by its value, except the last, which stands alone; toolRefuses() relies
// on this when it replaces or removes one. The names are in lower case on purpose of the checks:
// "dela cruz", "juan" and "p" are expected back as "DELA CRUZ", "JUAN" and "P", while the user
// name JuanP keeps its case.
QStringList scriptOptions(const QString& folder) {
    return {"--folder",
            folder,
            "--lastname",
            "dela cruz",
            "--firstname",
            "juan",
            "--mi",
            "p",
            "--username",
            "JuanP",
            "--president",
            "Dr. Maria Reyes",
            "--hrmo",
            "Pedro Santos",
            "--secrets-from-stdin"};
}

// An exit code of -1 means that the tool did not start, did not finish in time or crashed. Tests
// of refusals therefore ask for a code above 0, not merely for one other than 0.
struct Run {
    int exitCode = -1;
    QString output; // standard output and standard error
};

// With `shellTail`, the shell adds arguments of its making after the others, such as bytes
// that are not UTF-8: "--username \"$(printf 'a\\377')\"".
Run runTool(const QStringList& arguments, const QByteArray& input, const QString& shellTail = {}) {
    QProcess tool;
    // With both streams merged, a message is found whichever stream it went to, and a secret
    // printed on either one is noticed.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // In the shell command $0 is the tool's path and "$@" the arguments, passed on unsplit. exec
    // puts the tool in the shell's place, so the exit code is the tool's own.
    if (shellTail.isEmpty())
        tool.start(toolPath(), arguments);
    else
        tool.start("/bin/sh",
                   QStringList{"-c", "exec \"$0\" \"$@\" " + shellTail, toolPath()} + arguments);
    if (!tool.waitForStarted())
        return {-1, "the tool did not start: " + toolPath()};
    tool.write(input);
    // The tool sees the end of its input only once this side is closed. Without it, a run given
    // too few lines would wait for the next one until the time limit.
    tool.closeWriteChannel();
    if (!tool.waitForFinished(60000)) {
        // After the kill, the second wait collects the process before the QProcess object is
        // destroyed.
        tool.kill();
        tool.waitForFinished();
        return {-1, "the tool did not finish"};
    }
    // exitCode() means nothing after a crash, so a crash is turned into -1.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAll())};
}

// The tool on a terminal of its own: prompts are awaited before each answer is typed, so
// what the terminal echoes is what the tool lets it echo.
class Terminal {
public:
    explicit Terminal(const QStringList& arguments) {
        // texts owns the bytes that argv points into. It is filled completely before the first
        // pointer is taken, and it has to live until execv.
        std::vector<QByteArray> texts{toolPath().toUtf8()};
        for (const QString& a : arguments)
            texts.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : texts)
            argv.push_back(t.data());
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        // The child gets the new terminal as its standard input, output and error; the parent gets
        // the other end in fd_ and the child's id in pid_.
        pid_ = forkpty(&fd_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            execv(argv[0], argv.data());
            // Reached only if execv fails. _exit skips the exit handlers and buffered output that
            // the child has copied from the test program.
            _exit(127);
        }
    }
    ~Terminal() {
        // exitCode_ is still negative if finish() was not called, for example when a check failed
        // halfway. Only then is there a child left to end and collect.
        if (pid_ > 0 && exitCode_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0)
            close(fd_);
    }

    // This tells only that the fork worked. A tool that could not be executed shows up later as
    // exit code 127.
    bool started() const { return pid_ > 0; }
    QString screen() const { return QString::fromUtf8(screen_); }

    // Reads until the screen holds text after what was read before; false on timeout.
    bool awaitText(const QString& text) {
        // The search is done on bytes, because one read can end in the middle of a UTF-8
        // character; only screen() decodes the whole.
        const QByteArray wanted = text.toUtf8();
        QElapsedTimer timer;
        timer.start();
        // The search starts at seen_, not at the beginning, since prompts such as "again: " come
        // several times and an earlier one must not count as the next.
        while (screen_.indexOf(wanted, seen_) < 0) {
            if (timer.elapsed() > 30000 || !readSome(1000))
                return false;
        }
        // Moves just past the match, so text that arrived in the same read stays available for the
        // next call.
        seen_ = screen_.indexOf(wanted, seen_) + wanted.size();
        return true;
    }

    void type(const QString& line) {
        // Enter on a terminal sends a carriage return, which the terminal's usual input settings
        // turn into the line feed that ends a line.
        const QByteArray bytes = line.toUtf8() + '\r';
        QVERIFY(write(fd_, bytes.constData(), static_cast<std::size_t>(bytes.size())) ==
                bytes.size());
    }

    // Reads to the end and returns the exit code.
    int finish() {
        // The output is read to its end before waiting for the child, which could otherwise block
        // on a full terminal buffer and never exit.
        while (readSome(30000)) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        // A child ended by a signal gives 128. Either way exitCode_ is no longer negative, so the
        // destructor does not wait for the same process again.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return exitCode_;
    }

private:
    bool readSome(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0)
            return false;
        char buffer[512];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        // Zero is the end of the output. On Linux a read from this side fails with an error once
        // the child's side is closed, so a negative result also ends the reading.
        if (n <= 0)
            return false;
        screen_.append(buffer, n);
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int exitCode_ = -1;
    QByteArray screen_;
    // The position in screen_, in bytes, up to which awaitText() has matched.
    qsizetype seen_ = 0;
};

// The database of a folder holds exactly the first values: the administrator with the
// password in the stored form, the unlock code in the stored form, the officers' names.
void holdsFirstValues(const TestFolder& folder, const data::FirstValues& v) {
    // A failed check in this helper returns to the calling test, which goes on, though it is
    // already marked as failed. The values in v have to be in the form in which they are stored,
    // because nothing is converted here: names in capitals, for example.
    const auto accounts = folder.rows("SELECT * FROM \"Table1\"");
    QCOMPARE(accounts.size(), 1);
    const QVariantList& admin = accounts.first();
    // The first four columns of Table1 are the names, the initial and the user name. The password,
    // at 4, is looked at separately because its stored form differs from the text entered.
    QCOMPARE(admin.mid(0, 4), (QVariantList{v.lastname, v.firstname, v.middleInitial, v.username}));
    QCOMPARE(admin[5].toString(), QString("ADMINISTRATOR"));
    const QString password = admin[4].toString();
    QVERIFY(data::credential::isStoredForm(password));
    QVERIFY(data::credential::match(v.password, password).matched);
    // The case of the password has to matter. This needs a password with at least one lower-case
    // letter, as otherwise toUpper() changes nothing.
    QVERIFY(!data::credential::match(v.password.toUpper(), password).matched);

    const auto codes = folder.rows("SELECT \"Code\" FROM \"UnlockerCode\"");
    QCOMPARE(codes.size(), 1);
    const QString code = codes.first().first().toString();
    QVERIFY(data::credential::isStoredForm(code));
    QVERIFY(data::credential::match(v.unlockCode, code).matched);
    // The password must not work as the unlock code, so v needs two different secrets.
    QVERIFY(!data::credential::match(v.password, code).matched);

    // The whole table is compared with a list of one row holding one value, so an additional row
    // fails too.
    QCOMPARE(folder.rows("SELECT * FROM \"Table3\""), QList<QVariantList>{{v.schoolPresident}});
    QCOMPARE(folder.rows("SELECT * FROM \"Table4\""), QList<QVariantList>{{v.hrmoOfficer}});
    QVERIFY(QDir(folder.path() + "/DbBackup").exists());
}

} // namespace

class NewDatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void relations_data();
    void relations();
    void nothingElseInTheFile();
    void firstValues();
    void refusesExisting();
    void failureLeavesNothing();
    void runsAtOnce();
    void toolScript();
    void toolRefuses_data();
    void toolRefuses();
    void toolRefusesExisting();
    void toolOnTerminal();
};

void NewDatabaseTest::relations_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("columns");
    // The relation's name serves as the row's tag, from which relations() takes it back.
    for (const Relation& relation : expectedRelations())
        QTest::newRow(qPrintable(relation.name)) << relation.type << relation.columns;
}

void NewDatabaseTest::relations() {
    const QString name = QTest::currentDataTag();
    QFETCH(QString, type);
    QFETCH(QStringList, columns);

    TestFolder folder;
    QCOMPARE(folder.scalar("SELECT type FROM sqlite_master WHERE name = ?", {name}).toString(),
             type);
    // Each column is put together as name, blank and type, such as "ItemCode TEXT", and cid gives
    // the order of declaration.
    QStringList found;
    for (const QVariantList& row :
         folder.rows("SELECT name || ' ' || type FROM pragma_table_info(?) ORDER BY cid", {name}))
        found << row.first().toString();
    QCOMPARE(found, columns);
    // Only tables can be STRICT, so views are left out of this check.
    if (type == "table")
        QCOMPARE(folder.scalar("SELECT strict FROM pragma_table_list(?)", {name}).toInt(), 1);
}

void NewDatabaseTest::nothingElseInTheFile() {
    TestFolder folder;
    QStringList expected;
    for (const Relation& relation : expectedRelations())
        expected << relation.name;
    // sort() puts capitals before small letters, as COLLATE BINARY does in the query below:
    // "receivequery" comes after "Table4" in both lists. SQLite's own entries, whose names start
    // with "sqlite", are filtered out there.
    expected.sort();
    QStringList found;
    for (const QVariantList& row :
         folder.rows("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name "
                     "NOT LIKE 'sqlite%' ORDER BY name COLLATE BINARY"))
        found << row.first().toString();
    QCOMPARE(found, expected);
    QVERIFY(QDir(folder.path() + "/DbBackup").isEmpty());
    QCOMPARE(QDir(folder.path() + "/DataBase").entryList(QDir::Files), QStringList{"db2.sqlite"});
}

void NewDatabaseTest::firstValues() {
    TestFolder folder;
    holdsFirstValues(folder, TestFolder::defaults());
}

void NewDatabaseTest::refusesExisting() {
    TestFolder folder;
    const QString file = folder.path() + "/DataBase/db2.sqlite";
    // The added row makes the file differ from a freshly made one, so a database made anew in its
    // place would show in the byte comparison.
    folder.exec("INSERT INTO \"Dep\" VALUES ('SCIENCE')");
    const QByteArray before = contents(file);

    // The values are valid, which leaves the existing file as the reason for the refusal.
    data::FirstValues other = TestFolder::defaults();
    other.username = "intruder";
    const auto error = data::createDatabase(folder.path(), other);
    QVERIFY(error);
    QVERIFY2(error->contains("already exists"), qPrintable(*error));
    QCOMPARE(contents(file), before);
    QCOMPARE(QDir(folder.path() + "/DataBase").entryList(QDir::Files), QStringList{"db2.sqlite"});
}

// A database that cannot be made leaves nothing of this run behind, and takes nothing away
// that was there before.
void NewDatabaseTest::failureLeavesNothing() {
    TestFolder folder(false);
    const QString obstacle = folder.path() + "/DbBackup";
    // A plain file now has the name that the back-up folder needs, so that folder cannot be made.
    writeBytes(obstacle, "a file where the back-up folder goes");

    const Run run = runTool(scriptOptions(folder.path()), "pass word\n1234\n");
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.output.contains("No database was created."), qPrintable(run.output));
    QVERIFY(!run.output.contains("was created at"));
    // Hidden entries are listed too, so neither a DataBase folder nor a temporary file may be
    // left. The obstacle itself has to stay, with its content unchanged.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"DbBackup"});
    QCOMPARE(contents(obstacle), QByteArray("a file where the back-up folder goes"));

    // The same failure again, this time by calling the function directly in the test's own
    // process.
    const auto error = data::createDatabase(folder.path(), TestFolder::defaults());
    QVERIFY(error);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"DbBackup"});
}

// Runs started together on one folder: one makes the database, every other one refuses, and
// what the first made stays whole.
void NewDatabaseTest::runsAtOnce() {
    // Which run wins depends on timing, so the contest is repeated, each time in a new folder.
    for (int round = 0; round < 3; ++round) {
        TestFolder folder(false);
        std::vector<std::unique_ptr<QProcess>> runs;
        // All three are launched before the first one receives its secrets, which keeps their work
        // close together in time.
        for (int i = 0; i < 3; ++i) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setProcessChannelMode(QProcess::MergedChannels);
            runs.back()->start(toolPath(), scriptOptions(folder.path()));
        }
        for (const auto& run : runs) {
            QVERIFY(run->waitForStarted());
            run->write("pass Word1\nAb12\n");
            run->closeWriteChannel();
        }
        // Every run either counts as the maker or has to name the existing database as its reason.
        // A run failing in some other way, such as on a locked file, fails the test.
        int made = 0;
        for (const auto& run : runs) {
            QVERIFY(run->waitForFinished(60000));
            const QString output = QString::fromUtf8(run->readAll());
            if (run->exitCode() == 0)
                ++made;
            else
                QVERIFY2(output.contains("A database already exists at"), qPrintable(output));
        }
        QCOMPARE(made, 1);
        // Files left behind by the runs that lost would show here, hidden ones included.
        QCOMPARE(QDir(folder.path() + "/DataBase").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"db2.sqlite"});
        holdsFirstValues(folder, {"DELA CRUZ", "JUAN", "P", "JuanP", "pass Word1", "Ab12",
                                  "Dr. Maria Reyes", "Pedro Santos"});
    }
}

void NewDatabaseTest::toolScript() {
    TestFolder folder(false);
    const Run run = runTool(scriptOptions(folder.path()), "pass Word1\nAb12\n");
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(!run.output.contains("pass Word1"));
    QVERIFY(!run.output.contains("Ab12"));
    // The file holds the password hashes: its owner alone reads it.
    QCOMPARE(std::filesystem::status((folder.path() + "/DataBase/db2.sqlite").toStdString())
                 .permissions(),
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    holdsFirstValues(folder, {"DELA CRUZ", "JUAN", "P", "JuanP", "pass Word1", "Ab12",
                              "Dr. Maria Reyes", "Pedro Santos"});
}

// An empty change leaves the options as they are and lets the input cause the refusal. Two entries
// replace an option's value, a single entry removes the option, and "--shell" hands the second
// entry to the shell.
void NewDatabaseTest::toolRefuses_data() {
    QTest::addColumn<QStringList>("change"); // option and value replacing the script's
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty user name")
        << QStringList{"--username", ""} << QByteArray("pw\n1234\n") << "user name cannot be empty";
    QTest::newRow("blank last name") << QStringList{"--lastname", "  "} << QByteArray("pw\n1234\n")
                                     << "last name cannot be empty";
    QTest::newRow("two-letter initial") << QStringList{"--mi", "pq"} << QByteArray("pw\n1234\n")
                                        << "middle initial must be one character";
    QTest::newRow("empty password")
        << QStringList{} << QByteArray("\n1234\n") << "password cannot be empty";
    QTest::newRow("unlock code of nine")
        << QStringList{} << QByteArray("pw\n123456789\n") << "at most 8 characters";
    // The input ends after the password, so the second line is missing rather than empty.
    QTest::newRow("no unlock code line") << QStringList{} << QByteArray("pw\n") << "second";
    QTest::newRow("officer missing")
        << QStringList{"--hrmo"} << QByteArray("pw\n1234\n") << "--hrmo is needed";
    QTest::newRow("folder missing") << QStringList{"--folder", "/nonexistent/ledgrim"}
                                    << QByteArray("pw\n1234\n") << "does not exist";
    // Without this option the secrets would have to be asked for on a terminal, and runTool()
    // gives the tool only pipes.
    QTest::newRow("no terminal, no secrets option")
        << QStringList{"--secrets-from-stdin"} << QByteArray("pw\n1234\n") << "not a terminal";
    // What the windows could never take back: more than their boxes keep, characters no box
    // can be typed with, bytes that are no text.
    QTest::newRow("password of 40,000 characters")
        << QStringList{} << QByteArray(40000, 'p') + "\n1234\n"
        << "password can have at most 32767 characters; it has 40000";
    // One character above the limit of 32767.
    QTest::newRow("user name of 32,768 characters")
        << QStringList{"--username", QString(32768, 'u')} << QByteArray("pw\n1234\n")
        << "user name can have at most 32767 characters";
    // The length is given because the text would otherwise end at the NUL: 4 + 1 + 4 + 1 + 4 + 1
    // makes 15 bytes.
    QTest::newRow("NUL in the password") << QStringList{} << QByteArray("pass\0word\n1234\n", 15)
                                         << "password holds a NUL character (U+0000)";
    QTest::newRow("line break in the user name")
        << QStringList{"--username", "Juan\nP"} << QByteArray("pw\n1234\n")
        << "user name holds a line break (U+000A)";
    QTest::newRow("tab in the user name")
        << QStringList{"--username", "Juan\tP"} << QByteArray("pw\n1234\n")
        << "user name holds a tab (U+0009)";
    QTest::newRow("ESC in the user name")
        << QStringList{"--username", "Juan\x1b[2J"} << QByteArray("pw\n1234\n")
        << "user name holds an ESC character (U+001B)";
    // The bell is written as \a because a hexadecimal escape would also take in the c that
    // follows.
    QTest::newRow("bell in the last name")
        << QStringList{"--lastname", "dela\acruz"} << QByteArray("pw\n1234\n")
        << "last name holds a control character (U+0007)";
    QTest::newRow("line separator in the officer's name")
        << QStringList{"--hrmo", QString("Pedro") + QChar(0x2028) + "Santos"}
        << QByteArray("pw\n1234\n") << "HRMO officer's name holds a line break (U+2028)";
    QTest::newRow("carriage return in the unlock code")
        << QStringList{} << QByteArray("pw\n12\r34\n") << "unlock code holds a line break";
    // In UTF-8 the byte E9 opens a sequence of three bytes, and the s after it cannot continue
    // one.
    QTest::newRow("password not UTF-8")
        << QStringList{} << QByteArray("pa\xe9ss\n1234\n") << "password is not UTF-8 text";
    // Octal 351 is the byte E9. printf makes it inside the shell, so it reaches the tool
    // unconverted, in a --username that follows the script's own.
    QTest::newRow("user name not UTF-8")
        << QStringList{"--shell", "--username \"$(printf 'Jos\\351')\""} << QByteArray("pw\n1234\n")
        << "user name (--username) is not UTF-8 text";
}

void NewDatabaseTest::toolRefuses() {
    QFETCH(QStringList, change);
    QFETCH(QByteArray, input);
    QFETCH(QString, reason);

    TestFolder folder(false);
    QStringList arguments = scriptOptions(folder.path());
    QString shellTail;
    // value(0) gives an empty string for an empty list, where change[0] would be out of range.
    if (change.value(0) == "--shell") {
        shellTail = change[1];
    } else if (!change.isEmpty()) {
        // The option has to be among those of scriptOptions(), since the position found is used
        // without a further check.
        const qsizetype at = arguments.indexOf(change.first());
        if (change.size() == 2)
            arguments[at + 1] = change[1];
        else
            arguments.remove(at, change.first() == "--secrets-from-stdin" ? 1 : 2);
    }

    const Run run = runTool(arguments, input, shellTail);
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.output.contains(reason), qPrintable(run.output));
    QVERIFY(!run.output.contains("was created at"));
    // A refusal comes before anything is written: even the DataBase folder must not be there.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void NewDatabaseTest::toolRefusesExisting() {
    TestFolder folder;
    const QString file = folder.path() + "/DataBase/db2.sqlite";
    const QByteArray before = contents(file);

    // These secrets would be accepted in an empty folder, so the refusal comes from the existing
    // database.
    const Run run = runTool(scriptOptions(folder.path()), "other\n9999\n");
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.output.contains("already exists"), qPrintable(run.output));
    QCOMPARE(contents(file), before);
}

void NewDatabaseTest::toolOnTerminal() {
    TestFolder folder(false);
    // Only the folder is given, so the tool has to ask for everything else.
    Terminal terminal({"--folder", folder.path()});
    QVERIFY(terminal.started());

    // Each pair is a text to wait for and the answer to type. Empty braces give a null answer,
    // which means that nothing is typed and the text only has to appear. After the refused initial
    // "lc", the refused tab and the two differing passwords, the same question has to come again,
    // so it is listed again.
    const QList<std::pair<QString, QString>> dialogue{
        {"Last name: ", "reyes"},
        {"First name: ", "maria"},
        {"Middle initial: ", "lc"},
        {"must be one character", {}},
        {"Middle initial: ", "l"},
        {"User name: ", "m\treyes"},
        {"a tab (U+0009)", {}},
        {"User name: ", "mreyes"},
        {"Password: ", "Hidden1"},
        {"again: ", "Hidden2"},
        {"differ", {}},
        {"Password: ", "Hidden1"},
        {"again: ", "Hidden1"},
        {"Unlock code", "Code77"},
        {"again: ", "Code77"},
        {"School president's name: ", "Dr. Ana Cruz"},
        {"HRMO officer's name: ", "Jose Lim"},
        {"was created at", {}},
    };
    for (const auto& [prompt, answer] : dialogue) {
        QVERIFY2(terminal.awaitText(prompt), qPrintable(terminal.screen()));
        if (!answer.isNull())
            terminal.type(answer);
    }
    // finish() reads the remaining output first, so the check for secrets below sees the complete
    // screen.
    QCOMPARE(terminal.finish(), 0);
    // "Hidden" is the common start of both passwords typed, so the mistyped one must not be echoed
    // either.
    QVERIFY2(!terminal.screen().contains("Hidden") && !terminal.screen().contains("Code77"),
             qPrintable(terminal.screen()));

    // The initial typed as "l" is expected as "L", and the last password entered twice alike is
    // the one stored.
    holdsFirstValues(
        folder, {"REYES", "MARIA", "L", "mreyes", "Hidden1", "Code77", "Dr. Ana Cruz", "Jose Lim"});
}

QTEST_MAIN(NewDatabaseTest)
#include "tst_newdb.moc"
