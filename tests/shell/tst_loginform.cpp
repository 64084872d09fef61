/*
 * Drives the log-in window with simulated keys and clicks and checks what it leaves behind in the
 * messages, the failure count, the main window and the account table. A test builds a ShellRun
 * first, changes Table1 if its case needs that, then constructs LoginForm on run.shell and checks
 * that it is active, because typing and focus depend on it. The run records messages, program ends
 * and modal windows, so a test carries on after a message box or a termination. Slots ending in
 * _data supply the rows that their partners fetch with QFETCH.
 */
#include "ShellSteps.h"

#include "data/Credential.h"
#include "platform/DateTexts.h"
#include "platform/Settings.h"
#include "shell/LoginForm.h"

#include <QApplication>
#include <QLabel>

#include <array>
#include <initializer_list>

using platform::Icon;
using shell::LoginForm;
using shell::MainForm;

namespace {

// Reads the column straight from the database, so a test sees what is stored and not what the
// shell holds in memory. Tests compare the value before and after an attempt to tell whether the
// attempt rewrote it.
QString storedPassword(const TestFolder& folder) {
    return folder.scalar("SELECT password FROM Table1 WHERE username = 'admin'").toString();
}

// Holds the checks shared by the tests that end signed in. hasMainForm() is asked first because
// mainForm() supplies a window even when none was opened, which would hide a sign-in that opened
// nothing. A failed QVERIFY returns from this helper alone: the calling test goes on to its next
// line but is still reported as failed.
void checkSignedIn(shell::Shell& shell) {
    QVERIFY(shell.hasMainForm());
    MainForm& main = shell.mainForm();
    QVERIFY(main.isVisible());
    // The window state is a set of flags, so the maximized bit is tested by itself. An equality
    // check would fail as soon as another flag, such as the active one, is set too.
    QVERIFY(main.windowState() & Qt::WindowMaximized);
    QVERIFY(main.menus().isReachable("mnuLO"));
    QVERIFY(main.menus().isReachable("mnuFRI"));
    QVERIFY(!main.menus().isReachable("mnuFLI"));
    QVERIFY(!main.menus().isReachable("mnuFExit"));
    QVERIFY(!main.menus().isReachable("mnuFTour"));
}

} // namespace

class LoginFormTest : public QObject {
    Q_OBJECT

private slots:
    void openingPlacesTheWindowWithLogInDisabled() {
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        // These are integer divisions, so fractions are dropped: 6580 / 15 gives 438 and 4100 / 15
        // gives 273, while the size comes out even at 230 by 161.
        QCOMPARE(login.geometry(), QRect(6580 / 15, 4100 / 15, 3450 / 15, 2415 / 15));
        QVERIFY(!button(login, "Command1")->isEnabled());
        QCOMPARE(button(login, "Command1")->toolTip(), QString("Log-in"));
        QCOMPARE(button(login, "Command2")->toolTip(), QString("Close"));
        QCOMPARE(box(login, "Text2")->echoMode(), QLineEdit::Password);
        QCOMPARE(control<QLabel>(login, "Label4")->text(), QString("SECURITY ACCESS"));
        QCOMPARE(QApplication::focusWidget(), box(login, "Text1"));
    }

    // Enter is what moves the chain along: in Text1 it hands the focus to Text2, and in Text2 it
    // enables Command1 and hands the focus there. The test first fills both boxes without Enter to
    // show that text alone enables nothing, then walks the chain over the same text.
    void enterChainEnablesLogInOnlyFromThePasswordBox() {
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        QLineEdit* user = box(login, "Text1");
        QLineEdit* secret = box(login, "Text2");
        QPushButton* logIn = button(login, "Command1");

        // Boxes filled without Enter: Log-in stays disabled and a click does nothing.
        user->setFocus();
        QTest::keyClicks(user, "admin");
        secret->setFocus();
        QTest::keyClicks(secret, "secret1");
        QTest::mouseClick(logIn, Qt::LeftButton);
        QVERIFY(!logIn->isEnabled());
        // An empty list shows that the click started no sign-in, since admin with secret1 would
        // have been announced with a message.
        QVERIFY(run.messages.messages.isEmpty());

        user->setFocus();
        QTest::keyClick(user, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), secret);
        QVERIFY(!logIn->isEnabled());
        QTest::keyClick(secret, Qt::Key_Return);
        QVERIFY(logIn->isEnabled());
        QCOMPARE(QApplication::focusWidget(), logIn);
        QCOMPARE(user->text(), QString("admin"));
        QCOMPARE(secret->text(), QString("secret1"));
        QVERIFY(run.messages.messages.isEmpty());
    }

    void logInRunsByClickEnterOrSpace_data() {
        // The column holds a Qt key code, with 0 standing for a mouse click. Neither key listed
        // has that code (Space is 32), so the two meanings cannot collide.
        QTest::addColumn<int>("key");
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void logInRunsByClickEnterOrSpace() {
        QFETCH(int, key);
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        QTest::keyClicks(box(login, "Text1"), "admin");
        QTest::keyClick(box(login, "Text1"), Qt::Key_Return);
        QTest::keyClicks(box(login, "Text2"), "secret1");
        QTest::keyClick(box(login, "Text2"), Qt::Key_Return);
        QPushButton* logIn = button(login, "Command1");
        if (key == 0)
            QTest::mouseClick(logIn, Qt::LeftButton);
        else
            QTest::keyClick(logIn, Qt::Key(key));
        // The whole list is compared, so a press that ran the sign-in twice fails here just as one
        // that did nothing.
        QCOMPARE(run.messages.texts(), QStringList{"ADMINISTRATOR is now Log-in."});
        QVERIFY(!login.isVisible());
    }

    // Builds the username and password columns for the tests that share them, one row per triple
    // of row name, user name and password. It sits among the slots, but Qt Test does not run it as
    // a test because it takes a parameter.
    static void attempts(std::initializer_list<std::array<const char*, 3>> rows) {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        for (const auto& [name, username, password] : rows)
            QTest::newRow(name) << QString(username) << QString(password);
    }

    void emptyFieldsAreRefused_data() {
        attempts(
            {{"no user name", "", "secret1"}, {"no password", "admin", ""}, {"neither", "", ""}});
    }
    // An incomplete form is turned away without being counted as a failed attempt. The typed user
    // name stays in its box, and Log-in is disabled again, so the Enter chain has to be walked
    // once more.
    void emptyFieldsAreRefused() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, username, password);
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().text, QString("Complete the fields"));
        QCOMPARE(run.messages.last().title, QString("Error"));
        QCOMPARE(run.messages.last().icon, Icon::Critical);
        QVERIFY(!button(login, "Command1")->isEnabled());
        QCOMPARE(run.shell.failedSignIns, 0);
        // The label shows the failures of this opening of the window, while failedSignIns belongs
        // to the shell and lasts for the whole run. A refusal must leave both at 0.
        QCOMPARE(control<QLabel>(login, "lblfenn")->text(), QString("0"));
        QCOMPARE(box(login, "Text1")->text(), username);
        QVERIFY(login.isVisible());
        // The focus goes back to a box, so the next Enter never reaches Close.
        QCOMPARE(QApplication::focusWidget(), box(login, username.isEmpty() ? "Text1" : "Text2"));
        // The key goes to the box that was left to fill: Text1 when the user name is empty,
        // including the row where both are, and Text2 when just the password is missing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(login.isVisible());
    }

    // With no account row the attempt ends silently: no message, no count, and Log-in stays
    // enabled. An unknown user in a filled table is a different case and counts as a failure.
    void emptyAccountTableDoesNothing() {
        ShellRun run;
        run.folder.exec("DELETE FROM Table1");
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, "admin", "secret1");
        QVERIFY(run.messages.messages.isEmpty());
        QVERIFY(button(login, "Command1")->isEnabled());
        QCOMPARE(run.shell.failedSignIns, 0);
        QVERIFY(!run.shell.hasMainForm());
        // It can be pressed again, with the same result.
        QTest::mouseClick(button(login, "Command1"), Qt::LeftButton);
        QVERIFY(run.messages.messages.isEmpty());
        QCOMPARE(run.shell.failedSignIns, 0);
    }

    void unreadableAccountTableCountsNothing() {
        ShellRun run;
        // Renaming the table leaves the database usable but makes a query on Table1 fail. This is
        // how the test tells a read error, which is reported, from an empty table, which is not.
        run.folder.exec("ALTER TABLE Table1 RENAME TO Accounts");
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, "admin", "secret1");
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Database Error"));
        QCOMPARE(run.shell.failedSignIns, 0);
        // The typed text survives a database error, whereas a wrong password clears both boxes.
        QCOMPARE(box(login, "Text1")->text(), QString("admin"));
        QCOMPARE(box(login, "Text2")->text(), QString("secret1"));
        QVERIFY(!run.shell.hasMainForm());
    }

    void failedAttempt_data() {
        // Both values must match exactly: letter case counts in the user name and in the password,
        // and a trailing blank is not trimmed. The unknown user expects the same warning as a
        // wrong password, so the message does not tell which of the two was wrong.
        attempts({{"wrong password", "admin", "secret2"},
                  {"user name in other letter case", "ADMIN", "secret1"},
                  {"password in other letter case", "admin", "SECRET1"},
                  {"password with a trailing blank", "admin", "secret1 "},
                  {"unknown user", "nobody", "secret1"}});
    }
    void failedAttempt() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, username, password);

        QCOMPARE(run.messages.messages.size(), 1);
        // The argument is the number of the failure within this opening of the window, which is 1
        // here because each row starts a fresh run.
        QCOMPARE(run.messages.last().text, warningLines(1).join('\n'));
        QCOMPARE(run.messages.last().title, QString("Access Denied!"));
        QCOMPARE(run.messages.last().icon, Icon::Critical);
        QCOMPARE(run.shell.failedSignIns, 1);
        QVERIFY(box(login, "Text1")->text().isEmpty());
        QVERIFY(box(login, "Text2")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), box(login, "Text1"));
        QVERIFY(!button(login, "Command1")->isEnabled());
        QVERIFY(!run.shell.hasMainForm());
        // A single failure must not end the program; that takes three in one run.
        QCOMPARE(run.end.ends, 0);
    }

    void thirdFailureInOneOpeningEndsTheProgram() {
        ShellRun run;
        const QString stored = storedPassword(run.folder);
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        for (int attempt = 1; attempt <= 3; ++attempt)
            attemptSignIn(login, "admin", "wrong" + QString::number(attempt));

        // The third failure still shows its own warning before the closing message, so three
        // attempts give four messages in this order.
        QCOMPARE(
            run.messages.texts(),
            (QStringList{warningLines(1).join('\n'), warningLines(2).join('\n'),
                         warningLines(3).join('\n'),
                         "You have reached the maximum attempts.\nSystem will now terminate."}));
        QCOMPARE(run.messages.last().title, QString("Terminate"));
        QCOMPARE(run.messages.last().icon, Icon::Critical);
        QCOMPARE(run.end.ends, 1);
        QCOMPARE(run.shell.failedSignIns, 3);
        QVERIFY(!run.shell.hasMainForm());
        // Failed attempts must leave the stored password as it was, although a sign-in may rewrite
        // it when it converts a plain one.
        QCOMPARE(storedPassword(run.folder), stored);
    }

    // Two failures, a sign-in, a sign-out, "Log-in....." and one more failure.
    void failuresAreCountedOverTheWholeRun() {
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, "admin", "wrong1");
        attemptSignIn(login, "admin", "wrong2");
        attemptSignIn(login, "admin", "secret1");
        // A successful sign-in does not reset the shell's count: the two earlier failures still
        // stand and the next one will be the third.
        QCOMPARE(run.shell.failedSignIns, 2);
        QCOMPARE(run.messages.last().text, QString("ADMINISTRATOR is now Log-in."));

        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(run.messages.last().title, QString("Logged - Out"));
        run.messages.clear();

        QString shownCount;
        // The handler has to be queued before the shortcut is pressed, because the window opens
        // modally and the handler acts while it is open. It writes to shownCount by reference,
        // which is read after the window is gone.
        run.modals.handlers.enqueue([&](QDialog& window) {
            QVERIFY(qobject_cast<LoginForm*>(&window));
            QCOMPARE(control<QLabel>(window, "lblfenn")->text(), QString("0"));
            attemptSignIn(window, "admin", "wrong3");
            shownCount = control<QLabel>(window, "lblfenn")->text();
        });
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(run.modals.opened, 1);
        QCOMPARE(shownCount, QString("1"));
        // The two counts part here. The new window counts from 0, so its first failure shows
        // warning 1, but the shell goes from 2 to 3 and the program ends. The list was cleared
        // after the log-out, so it holds this window's messages alone.
        QCOMPARE(
            run.messages.texts(),
            (QStringList{warningLines(1).join('\n'),
                         "You have reached the maximum attempts.\nSystem will now terminate."}));
        QCOMPARE(run.end.ends, 1);
    }

    void signIn_data() {
        // Lastname, Firstname, MI, username, password (as typed), userlevel of an account added
        // beside the first administrator; none: the first administrator signs in.
        QTest::addColumn<QVariantList>("account");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("fullName");
        // The full name is the last name, a comma, the first name, two blanks, the middle initial
        // and a period. An account without an initial keeps the blanks and the period, as in
        // "CRUZ, BEN  .".
        QTest::newRow("first administrator") << QVariantList{} << "ADMINISTRATOR"
                                             << "SANTOS, ANA  R.";
        QTest::newRow("limited user without middle initial")
            << QVariantList{"CRUZ", "BEN", QVariant(), "ben", "pass2", "LIMITED"} << "LIMITED"
            << "CRUZ, BEN  .";
        // Two accounts are named admin here, so the search cannot stop at the first matching name.
        // It has to go on until the password fits too, which is the added row for other3.
        QTest::newRow("same user name told apart by password")
            << QVariantList{"REYES", "LEA", "M", "admin", "other3", "LIMITED"} << "LIMITED"
            << "REYES, LEA  M.";
        QTest::newRow("level in other letter case kept as stored")
            << QVariantList{"LIM", "KIM", "T", "kim", "pass4", "Administrator"} << "Administrator"
            << "LIM, KIM  T.";
        QTest::newRow("account without a level signs in limited")
            << QVariantList{"GO", "RAY", "S", "ray", "pass5", QVariant()} << "LIMITED"
            << "GO, RAY  S.";
    }
    void signIn() {
        QFETCH(QVariantList, account);
        QFETCH(QString, level);
        QFETCH(QString, fullName);
        // The list follows the column order of Table1, counted from 0, so index 3 is the user name
        // and index 4 the password as typed.
        const QString username = account.isEmpty() ? "admin" : account[3].toString();
        const QString password = account.isEmpty() ? "secret1" : account[4].toString();
        ShellRun run;
        if (!account.isEmpty()) {
            // The plain password was copied out above before this entry is replaced by its stored
            // form. In the other order the test would type the stored form into the box.
            account[4] = data::credential::store(password);
            run.folder.exec("INSERT INTO Table1 VALUES (?, ?, ?, ?, ?, ?)", account);
        }
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, username, password);

        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().text, level + " is now Log-in.");
        QCOMPARE(run.messages.last().title, QString("Log-in Complete"));
        QCOMPARE(run.messages.last().icon, Icon::Information);
        QVERIFY(!login.isVisible());
        checkSignedIn(run.shell);

        MainForm& main = run.shell.mainForm();
        QCOMPARE(main.state().UserLevel, level);
        QCOMPARE(main.state().FullName, fullName);
        // The part before the first comma is the last name: "SANTOS, ANA  R." gives "SANTOS".
        QCOMPARE(main.state().Lastname, fullName.section(',', 0, 0));
        QCOMPARE(main.state().WorkDate, platform::shortDate(QDate::currentDate()));
        QCOMPARE(main.statusBar1().panelText(1), level);
        QCOMPARE(main.statusBar1().panelText(3), platform::settings::creditLine);
        QCOMPARE(run.shell.failedSignIns, 0);
    }

    // A password still stored as plain text is compared exactly and converted at the first
    // successful sign-in. The wrong-case attempt comes first to show that a failure converts
    // nothing, and the last checks show that the converted form still tells the two cases apart.
    void plainStoredPasswordIsConverted() {
        ShellRun run;
        run.folder.exec("UPDATE Table1 SET password = 'plainpw'");
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, "admin", "PLAINPW");
        QCOMPARE(run.messages.last().title, QString("Access Denied!"));
        QCOMPARE(storedPassword(run.folder), QString("plainpw"));

        attemptSignIn(login, "admin", "plainpw");
        QCOMPARE(run.messages.last().text, QString("ADMINISTRATOR is now Log-in."));
        const QString stored = storedPassword(run.folder);
        QVERIFY(data::credential::isStoredForm(stored));
        QVERIFY(data::credential::match("plainpw", stored).matched);
        QVERIFY(!data::credential::match("PLAINPW", stored).matched);
    }

    void refusedConversionLeavesTheSignInStanding() {
        ShellRun run;
        run.folder.exec("UPDATE Table1 SET password = 'plainpw'");
        // The trigger makes the database refuse updates on Table1. It must be created after the
        // statement that sets the plain password, which would otherwise be refused itself.
        run.folder.exec("CREATE TRIGGER keep BEFORE UPDATE ON Table1 "
                        "BEGIN SELECT RAISE(ABORT, 'read only'); END");
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        attemptSignIn(login, "admin", "plainpw");
        QCOMPARE(run.messages.messages.size(), 2);
        // The conversion is tried before the sign-in is announced, so its error comes first. The
        // password stays plain and the sign-in goes through all the same.
        QCOMPARE(run.messages.messages[0].title, QString("Database Error"));
        QCOMPARE(run.messages.messages[1].text, QString("ADMINISTRATOR is now Log-in."));
        QCOMPARE(storedPassword(run.folder), QString("plainpw"));
        checkSignedIn(run.shell);
    }

    // Closed before any sign-in, the main window is shown signed out.
    void closeAtStartShowsTheSignedOutMainWindow() {
        ShellRun run;
        LoginForm login(run.shell);
        QVERIFY(showActive(login));
        QTest::mouseClick(button(login, "Command2"), Qt::LeftButton);
        QVERIFY(!login.isVisible());
        // Closing the log-in window is what brings up the main window here, since nothing in this
        // test has asked for it before.
        QVERIFY(run.shell.hasMainForm());
        MainForm& main = run.shell.mainForm();
        QVERIFY(main.isVisible());
        QVERIFY(main.windowState() & Qt::WindowMaximized);
        QVERIFY(main.state().UserLevel.isEmpty());
        QVERIFY(main.menus().isReachable("mnuFLI"));
        QVERIFY(main.menus().isReachable("mnuFTour"));
        QVERIFY(main.menus().isReachable("mnuFExit"));
        QVERIFY(!main.menus().isReachable("mnuLO"));
        QVERIFY(run.messages.messages.isEmpty());
        QCOMPARE(run.end.ends, 0);

        // From there "Log-in....." signs in as usual.
        QVERIFY(showActive(main));
        run.modals.handlers.enqueue(
            [](QDialog& window) { attemptSignIn(window, "admin", "secret1"); });
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_I));
        // Without this count a log-in window that did not open would leave the queued handler
        // unused and its steps skipped without notice.
        QCOMPARE(run.modals.opened, 1);
        QCOMPARE(run.messages.texts(), QStringList{"ADMINISTRATOR is now Log-in."});
        checkSignedIn(run.shell);
    }

    void closeFromTheMainWindowCountsNothing() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        run.modals.handlers.enqueue([](QDialog& window) {
            attemptSignIn(window, "admin", "wrong1");
            QTest::mouseClick(button(window, "Command2"), Qt::LeftButton);
            QVERIFY(!window.isVisible());
        });
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(run.modals.opened, 1);
        // The one failure comes from the wrong password; pressing Close adds nothing to it. The
        // main window behind stays open and signed out, and the program goes on.
        QCOMPARE(run.shell.failedSignIns, 1);
        QVERIFY(main.menus().isReachable("mnuFLI"));
        QVERIFY(main.isVisible());
        QVERIFY(main.state().UserLevel.isEmpty());
        QCOMPARE(run.end.ends, 0);
    }
};

// Supplies main() with a QApplication, which the widgets need. The generated moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LoginFormTest)
#include "tst_loginform.moc"
