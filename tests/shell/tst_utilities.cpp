/*
 * Tests the main window's utilities: backing up and restoring the database, and starting a
 * calculator or a text editor. Back-up and restore do their file work during the menu pick and
 * confirm it later from a timer, so the tests check the two moments separately. The fixture signs
 * a fresh run in at a given level and shortens both timers; tests then pick items and check files,
 * messages and timers. For the program tests a launch hook answers whether a program started, and
 * it is removed after each test.
 */
#include "ShellSteps.h"
#include "support/DatabaseFiles.h"

#include "data/Connection.h"
#include "platform/Launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::Icon;

namespace {

// The school president stored in the database file at path.
QString presidentIn(const QString& path) {
    // Reads the named file itself, not the form's state. With no row, value(0) gives an empty
    // name, so the caller's comparison fails instead of reading out of range.
    return firstColumnIn(path, "SELECT School_President FROM Table3").value(0);
}

const QString signedOutRefusal = "No user log-in the system.!\nLog - in first.";

// The task is put into the second line: "Back-up Database" gives "Only the ADMINISTRATOR can
// Back-up Database." The line after it holds a single space. The wording and spelling are compared
// exactly.
QString levelRefusal(const QString& task) {
    return "You have no priviledge to do the process.!\nOnly the ADMINISTRATOR can " + task +
           ".\n \nYou are a LIMITED User.";
}

// A fresh run whose main window is signed in at a level.
struct Fixture : ShellRun {
    // An empty level: signed out while the menus still offer every task, so that only the
    // handler's own test can refuse.
    explicit Fixture(const QString& level)
        : form(signInDirectly(shell, level.isEmpty() ? data::administratorLevel : level)) {
        if (level.isEmpty())
            form.state().UserLevel.clear();
        // The confirmations keep their order (restore's before back-up's) on a shorter clock.
        form.Timer1.setInterval(confirmationDelay * 6 / 5);
        // With a delay of 600 ms, the back-up's Timer1 gets 600 * 6 / 5 = 720 ms and the restore's
        // Timer2 gets 600 ms.
        form.Timer2.setInterval(confirmationDelay);
    }

    // Long enough for every step before a confirmation, short enough to keep the suite quick.
    static constexpr int confirmationDelay = 600;

    // The item's handler has run by the time this returns, so its direct effects can be checked on
    // the next line.
    void pick(const char* item) { form.menus().item(item)->trigger(); }

    // Writes to the database behind the form's back: the form's state keeps the old name until the
    // officers are queried again.
    void setPresident(const QString& name) {
        folder.exec("UPDATE Table3 SET School_President = ?", {name});
    }

    shell::MainForm& form;
};

} // namespace

class UtilitiesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void databaseTasksRefused_data();
    void databaseTasksRefused();
    void backUpReplacesTheBackUpAndConfirmsLater();
    void backUpWithoutItsFolderFails();
    void restoreTakesTheOfficersFromTheBackUp();
    void failedRestoreKeepsTheMainWindowWorking();
    void signOutCancelsThePendingConfirmation_data();
    void signOutCancelsThePendingConfirmation();
    void programsStart_data();
    void programsStart();
};

void UtilitiesTest::cleanup() {
    // The hook set by programsStart refers to that function's local variables, so it must not
    // outlive the test. cleanup also runs when a test has failed.
    platform::setLaunchHook({});
}

void UtilitiesTest::databaseTasksRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("text");

    const QString backUp = levelRefusal("Back-up Database");
    const QString restore = levelRefusal("Restore Database");
    QTest::newRow("back-up, signed out") << "mnuUDbBU"
                                         << "" << signedOutRefusal;
    QTest::newRow("back-up, limited") << "mnuUDbBU"
                                      << "LIMITED" << backUp;
    // The level test is exact, so a different letter case is refused with the text for a limited
    // user.
    QTest::newRow("back-up, other letter case") << "mnuUDbBU"
                                                << "Administrator" << backUp;
    QTest::newRow("restore, signed out") << "mnuURD"
                                         << "" << signedOutRefusal;
    QTest::newRow("restore, limited") << "mnuURD"
                                      << "LIMITED" << restore;
    QTest::newRow("restore, other letter case") << "mnuURD"
                                                << "Administrator" << restore;
}

void UtilitiesTest::databaseTasksRefused() {
    QFETCH(QString, item);
    QFETCH(QString, level);
    QFETCH(QString, text);
    Fixture f(level);
    // A back-up made by hand, holding another president than the database.
    f.setPresident("BACKED UP");
    // QFile::copy does not overwrite, so this also requires that the fresh run has no back-up yet.
    QVERIFY(QFile::copy(data::databasePath(), data::backupPath()));
    f.setPresident("CURRENT");
    // Taken after the last direct write, or that write would look like a change made by the task.
    // The two files hold different presidents, so a copy in either direction would show.
    const QByteArray database = bytesOf(data::databasePath());
    const QByteArray backUp = bytesOf(data::backupPath());

    f.pick(item.toUtf8().constData());

    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.last().text, text);
    QCOMPARE(f.messages.last().icon, Icon::Critical);
    QCOMPARE(f.messages.last().title, QString("Request Denied"));
    // A refused task must not leave a timer running that would later confirm it.
    QVERIFY(!f.form.Timer1.isActive());
    QVERIFY(!f.form.Timer2.isActive());
    QCOMPARE(bytesOf(data::databasePath()), database);
    QCOMPARE(bytesOf(data::backupPath()), backUp);
}

void UtilitiesTest::backUpReplacesTheBackUpAndConfirmsLater() {
    Fixture f(data::administratorLevel);
    f.pick("mnuUDbBU");
    // The first back-up holds the default president, so finding the new name in the back-up file
    // at the end proves that the second one replaced it.
    f.setPresident("NEW PRESIDENT");
    QStringList titlesSeen;
    // The caption is noted at the moment the message is shown, so a later change of caption cannot
    // affect the comparison with the message's title.
    f.messages.onMessage = [&](const platform::Message&) { titlesSeen << f.form.caption(); };

    // A second back-up before the confirmation leaves one confirmation for both.
    f.pick("mnuUDbBU");

    QVERIFY(f.messages.messages.isEmpty());
    QVERIFY(f.form.Timer1.isActive());
    // Waits up to 2400 ms for a timer of 720 ms, which leaves room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(f.messages.messages.size(), 1, 4 * Fixture::confirmationDelay);
    QCOMPARE(f.messages.last().text, QString("Back-up Database, Complete"));
    QCOMPARE(f.messages.last().icon, Icon::Information);
    QCOMPARE(f.messages.last().title, titlesSeen.last());
    QVERIFY(!f.form.Timer1.isActive());
    // Another 1200 ms is longer than Timer1's 720 ms, so a repeating timer or a second pending
    // confirmation would show up as a second message.
    QTest::qWait(2 * Fixture::confirmationDelay);
    QCOMPARE(f.messages.messages.size(), 1);

    QCOMPARE(presidentIn(data::backupPath()), QString("NEW PRESIDENT"));
}

void UtilitiesTest::backUpWithoutItsFolderFails() {
    Fixture f(data::administratorLevel);
    const QString backupFolder = QFileInfo(data::backupPath()).absolutePath();
    QVERIFY(QDir(backupFolder).removeRecursively());

    f.pick("mnuUDbBU");

    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.last().icon, Icon::Critical);
    QCOMPARE(f.messages.last().title, QString("Back-up Failed"));
    // The message gives the path with the platform's own separators, so the expected folder is
    // converted before the search.
    QVERIFY2(f.messages.last().text.contains(QDir::toNativeSeparators(backupFolder)),
             qPrintable(f.messages.last().text));
    QVERIFY(!f.form.Timer1.isActive());
    // The failed back-up must not create the folder it was missing.
    QVERIFY(!QFileInfo::exists(backupFolder));
}

void UtilitiesTest::restoreTakesTheOfficersFromTheBackUp() {
    Fixture f(data::administratorLevel);
    f.pick("mnuUDbBU");
    // Stops the back-up's own confirmation, so that the only message recorded below is the
    // restore's.
    f.form.Timer1.stop();
    f.setPresident("LATER PRESIDENT");
    // Brings the later name into the form's state. Without this the state could still hold the
    // default name, and the check after the restore would prove nothing.
    f.form.requeryOfficers();
    QCOMPARE(f.form.state().SchoolPresident, QString("LATER PRESIDENT"));

    f.pick("mnuURD");

    QVERIFY(f.messages.messages.isEmpty());
    QCOMPARE(f.form.state().SchoolPresident, TestFolder::defaults().schoolPresident);
    QCOMPARE(f.form.state().HrmoOfficer, TestFolder::defaults().hrmoOfficer);
    QCOMPARE(f.folder.scalar("SELECT School_President FROM Table3").toString(),
             TestFolder::defaults().schoolPresident);
    QVERIFY(f.form.Timer2.isActive());
    // Emits the timer's signal directly instead of waiting 600 ms. This does not stop the timer,
    // so the handler has to do that itself, as the last check requires.
    QVERIFY(QMetaObject::invokeMethod(&f.form.Timer2, "timeout"));
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.last().text, QString("Back-up Database has been restored!"));
    QCOMPARE(f.messages.last().icon, Icon::Information);
    QCOMPARE(f.messages.last().title, f.form.caption());
    QVERIFY(!f.form.Timer2.isActive());
}

void UtilitiesTest::failedRestoreKeepsTheMainWindowWorking() {
    Fixture f(data::administratorLevel);
    // The back-up exists but is no database, so the restore fails on the file's content and not
    // because it is missing.
    writeBytes(data::backupPath(), QByteArray(8192, 'x'));
    f.setPresident("CURRENT PRESIDENT");
    const QByteArray database = bytesOf(data::databasePath());

    f.pick("mnuURD");

    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.last().icon, Icon::Critical);
    QCOMPARE(f.messages.last().title, QString("Restore Failed"));
    QVERIFY2(f.messages.last().text.contains(QDir::toNativeSeparators(data::backupPath())),
             qPrintable(f.messages.last().text));
    QVERIFY(!f.form.Timer2.isActive());
    // The bytes are compared, so a restore that had replaced the database before finding the
    // back-up unusable would be noticed.
    QCOMPARE(bytesOf(data::databasePath()), database);
    // The officers' names are read again from the database as it was, and can be changed.
    QCOMPARE(f.form.state().SchoolPresident, QString("CURRENT PRESIDENT"));
    f.messages.clear();
    // Saving a new name through the form shows that the database can still be written after the
    // failed restore. The window has to be active for the keys and the focus.
    QVERIFY(showActive(f.form));
    f.pick("mnuMCSP");
    QLineEdit* text1 = box(f.form, "Text1");
    QPushButton* command1 = button(f.form, "Command1");
    text1->clear();
    QTest::keyClicks(text1, "SAVED AFTER");
    QTest::keyClick(text1, Qt::Key_Return);
    QVERIFY(command1->isEnabled());
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(f.messages.texts(), QStringList{"School President is now change."});
    QCOMPARE(f.folder.scalar("SELECT School_President FROM Table3").toString(),
             QString("SAVED AFTER"));
}

void UtilitiesTest::signOutCancelsThePendingConfirmation_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("back-up") << "mnuUDbBU";
    QTest::newRow("restore") << "mnuURD";
}

void UtilitiesTest::signOutCancelsThePendingConfirmation() {
    QFETCH(QString, item);
    Fixture f(data::administratorLevel);
    // The restore row needs a back-up to read. Copying by hand provides one without starting the
    // back-up's timer.
    QVERIFY(QFile::copy(data::databasePath(), data::backupPath()));
    f.pick(item.toUtf8().constData());
    // The back-up row starts Timer1 and the restore row Timer2, so either one will do.
    QVERIFY(f.form.Timer1.isActive() || f.form.Timer2.isActive());
    // 120 ms is well short of both intervals, so the confirmation is still pending at the
    // sign-out.
    QTest::qWait(Fixture::confirmationDelay / 5);
    // The confirmation must not show while the sign-out's own message is open.
    bool stoppedBeforeMessage = false;
    f.messages.onMessage = [&](const platform::Message&) {
        // Looks at the timers while the message is being shown; a check after the pick could not
        // tell whether they were stopped before or after it. The flag starts as false, so a
        // sign-out without a message fails too.
        stoppedBeforeMessage = !f.form.Timer1.isActive() && !f.form.Timer2.isActive();
    };

    f.pick("mnuLO");
    QVERIFY(stoppedBeforeMessage);

    QVERIFY(!f.form.Timer1.isActive());
    QVERIFY(!f.form.Timer2.isActive());
    // 1200 ms exceeds both intervals, 720 and 600 ms, so a confirmation that had survived would be
    // in the list by now.
    QTest::qWait(2 * Fixture::confirmationDelay);
    QCOMPARE(f.messages.texts(), QStringList{"ADMINISTRATOR has Logged - out the System."});
}

void UtilitiesTest::programsStart_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<QString>("message");

    const QStringList calculators = platform::calculatorPrograms();
    const QStringList editors = platform::editorPrograms();
    // The last three columns are the programs that can start, those expected to be tried in order,
    // and the message, which is empty on success. Here the first program starts, so the second is
    // never tried.
    QTest::newRow("calculator, first found")
        << "mnuUCalc"
        << "ADMINISTRATOR" << calculators.mid(0, 1) << calculators.mid(0, 1) << "";
    // Only the second program can start: the first is tried and fails, so mid(0, 2) lists both.
    QTest::newRow("calculator for a limited user, second found")
        << "mnuUCalc"
        << "LIMITED" << calculators.mid(1, 1) << calculators.mid(0, 2) << "";
    // Only the last editor can start, so the whole list is tried and there is still no message.
    QTest::newRow("notepad, last found")
        << "mnuUNp"
        << "LIMITED" << editors.mid(editors.size() - 1) << editors << "";
    // Nothing can start. The whole list is tried, and the message names the programs in that same
    // order.
    QTest::newRow("no calculator")
        << "mnuUCalc"
        << "ADMINISTRATOR" << QStringList{} << calculators
        << "No calculator program was found or could be started.\nTried: " +
               calculators.join(", ") + ".";
    QTest::newRow("no text editor")
        << "mnuUNp"
        << "LIMITED" << QStringList{} << editors
        << "No text editor program was found or could be started.\nTried: " + editors.join(", ") +
               ".";
}

void UtilitiesTest::programsStart() {
    QFETCH(QString, item);
    QFETCH(QString, level);
    QFETCH(QStringList, available);
    QFETCH(QStringList, tried);
    QFETCH(QString, message);
    Fixture f(level);
    QStringList offered;
    // Records each program offered and answers true only for those in the row's list; a true
    // answer ends the search.
    platform::setLaunchHook([&](const QString& program) {
        offered << program;
        return available.contains(program);
    });

    f.pick(item.toUtf8().constData());

    // Compares order and length, so a program skipped, tried twice or tried after a success fails
    // the test.
    QCOMPARE(offered, tried);
    if (message.isEmpty()) {
        QVERIFY(f.messages.messages.isEmpty());
        return;
    }
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.last().text, message);
    QCOMPARE(f.messages.last().icon, Icon::Critical);
    QCOMPARE(f.messages.last().title, QString(item == "mnuUCalc" ? "Calculator" : "Notepad"));
}

QTEST_MAIN(UtilitiesTest)
#include "tst_utilities.moc"
