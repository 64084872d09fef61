/*
 * Checks the main window's menus, timers, caption, status panels and the two frames in which
 * officer names are changed. Most tests take the window from run.shell.mainForm(), put it into a
 * state with signInDirectly() or the apply...Set() calls, and then act through shortcuts as a user
 * would. Results are read in up to three places: the window's widgets, main.state() and the
 * database tables. Because the names are loaded when the window is created, a test that wants them
 * missing or unreadable has to change the tables before its first mainForm() call.
 */
#include "ShellSteps.h"

#include "platform/DateTexts.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/LoginForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

using platform::Icon;

namespace shell {

namespace {

// The states a menu test can put the window in. SignedOut is a window where nobody has signed in
// yet, while LoggedOut has been through a sign-in and Ctrl+O. Unlocked has been locked first, so
// both pairs show whether the way back restores the same menus.
enum class Access { SignedOut, SignedIn, Locked, LoggedOut, Unlocked };

// Signs in without the log-in window, so Table1 is not consulted and no message is shown; tests
// rely on that when they expect an exact number of messages. signIn() sets the user, and
// applySignedInSet() then brings the menus to match.
void signInDirectly(MainForm& main, const QString& level = "ADMINISTRATOR") {
    main.setCreditLine();
    main.signIn(level, "SANTOS", "ANA", "R");
    main.applySignedInSet();
}

// Groups what differs between the two officer frames, so one test body can run for both. The char
// pointers refer to string literals, which live as long as the program, so copies of the struct
// stay valid.
struct OfficerControls {
    QKeySequence shortcut;
    const char* frame;
    const char* text;
    const char* save;
    const char* back;
    QString table;
    QString done;
};

// Anything other than "president" gives the HRMO set, so a misspelled row name would not be
// noticed here. The button numbers do not run in parallel: Save and Back are Command1 and Command2
// in one frame, but Command4 and Command3 in the other.
OfficerControls officer(const QString& which) {
    if (which == "president")
        return {
            QKeySequence(Qt::CTRL | Qt::Key_P), "Frame1", "Text1", "Command1", "Command2", "Table3",
            "School President is now change."};
    return {QKeySequence(Qt::CTRL | Qt::Key_H), "Frame2", "Text2", "Command4", "Command3", "Table4",
            "HRMO Officer is now change."};
}

// Reads the name from the database, as the counterpart to officerName(), which reads what the
// window holds. Tests compare both, since a save has to change the two together and a failed one
// neither. The table name is joined into the text because SQL cannot bind it as a value.
QString storedOfficer(const TestFolder& folder, const QString& table) {
    return folder.scalar("SELECT * FROM " + table).toString();
}

QString officerName(MainForm& main, const QString& which) {
    return which == "president" ? main.state().SchoolPresident : main.state().HrmoOfficer;
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void creation() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        // Asking the shell for the window creates it without showing it, so the checks below see
        // the state before anything is displayed.
        QVERIFY(!main.isVisible());
        QCOMPARE(main.caption(), QString("Corvane Education Center - Ledgrim"));
        QCOMPARE(main.font().family(), QString("MS Sans Serif"));
        QCOMPARE(main.font().pointSizeF(), 8.25);
        QVERIFY(main.font().bold());
        QVERIFY(!main.windowIcon().isNull());
        // Timer1 and Timer2 are single-shot and wait to be started, while Timer3 already runs
        // because it scrolls the caption from the start.
        QVERIFY(!main.Timer1.isActive());
        QVERIFY(!main.Timer2.isActive());
        QVERIFY(main.Timer1.isSingleShot() && main.Timer2.isSingleShot());
        QCOMPARE(main.Timer1.interval(), 3000);
        QCOMPARE(main.Timer2.interval(), 2500);
        QVERIFY(main.Timer3.isActive());
        QCOMPARE(main.Timer3.interval(), 150);
        QCOMPARE(main.state().WorkDate, platform::shortDate(QDate::currentDate()));
        QCOMPARE(main.state().SchoolPresident, QString("PRESIDENT ONE"));
        QCOMPARE(main.state().HrmoOfficer, QString("OFFICER ONE"));
        QVERIFY(main.state().UserLevel.isEmpty());
        // The window itself is still hidden, so isVisible() would be false for its children in any
        // case. isVisibleTo() asks whether the frame would show once the window does.
        QVERIFY(!control<QGroupBox>(main, "Frame1")->isVisibleTo(&main));
        QVERIFY(!control<QGroupBox>(main, "Frame2")->isVisibleTo(&main));

        platform::StatusPanels& panels = main.statusBar1();
        QCOMPARE(panels.panel(1)->toolTip(), QString("Current user of the System"));
        QCOMPARE(panels.panelText(2), QString("Corvane Education Center Ledgrim"));
        QCOMPARE(panels.panel(2)->toolTip(), QString("Corvane Education Center Ledgrim"));
        // The credit line belongs to a signed-in session: this panel is empty at creation, filled
        // at sign-in and emptied again at log-out.
        QVERIFY(panels.panelText(3).isEmpty());
        QCOMPARE(panels.panel(3)->toolTip(), platform::settings::creditToolTip);
        QCOMPARE(panels.panel(1)->width(), platform::pixels(2300));
        QCOMPARE(panels.panel(4)->width(), platform::pixels(1300));

        // These items carry a check mark from the start, and being checked says nothing about
        // being enabled: mnuTULSys is checked here and disabled below. QVERIFY2 prints the item's
        // name, as the loop would otherwise not show which one failed.
        for (const char* checked : {"mnuTLSys", "mnuTULSys", "mnuUCalc", "mnuUNp"})
            QVERIFY2(main.menus().item(checked)->isChecked(), checked);
        QVERIFY(!main.menus().item("mnuFRI")->isCheckable());
        QVERIFY(!main.menus().isEnabled("mnuTULSys"));
        QVERIFY(run.messages.messages.isEmpty());
    }

    // Lists the expected caption and shortcut of the menu items, one row each. Rows go by item
    // name because captions repeat: "Received Items" is both mnuFRI and mnuRRI. Empty braces stand
    // for an item without a shortcut.
    void menuTree_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
        const auto shift = [](int key) { return QKeySequence(Qt::SHIFT | key); };
        const struct {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        } items[] = {
            {"mnuF", "&File", {}},
            {"mnuFRI", "Received Items", ctrl(Qt::Key_F1)},
            {"mnuFII", "Issued Items", ctrl(Qt::Key_F2)},
            {"mnuFRIs", "Returned Items", ctrl(Qt::Key_F3)},
            {"mnuMSup", "Add Supplier", ctrl(Qt::Key_S)},
            {"mnuFEI", "Add Employee", ctrl(Qt::Key_E)},
            {"mnuMDep", "Add Department", ctrl(Qt::Key_D)},
            {"mnuFLI", "Log-in.....", ctrl(Qt::Key_I)},
            {"mnuLO", "Log-out...", ctrl(Qt::Key_O)},
            {"mnuFTour", "Take a tour...", ctrl(Qt::Key_T)},
            {"mnuFExit", "Exit Application", ctrl(Qt::Key_X)},
            {"mnuM", "&Maintenance", {}},
            {"mnuFOCS", "Current Stocks", ctrl(Qt::Key_F4)},
            {"mnuMPDb", "Product Database", ctrl(Qt::Key_F5)},
            {"mnuMCAUC", "Change Accounts/Unlocked Code", {}},
            {"mnuMChange", "Change Password", ctrl(Qt::Key_C)},
            {"mnuMCAd", "Change Administrator", ctrl(Qt::Key_A)},
            {"mnuTCUC", "Change Unlocked Code", ctrl(Qt::Key_F6)},
            {"mnuMCHRO", "Change HRMO Officer", ctrl(Qt::Key_H)},
            {"mnuMCSP", "Change School President", ctrl(Qt::Key_P)},
            {"mnuT", "&Tools", {}},
            {"mnuTLSys", "Lock System", ctrl(Qt::Key_L)},
            {"mnuTULSys", "Unlocked System", ctrl(Qt::Key_U)},
            {"mnuR", "&Reports", {}},
            {"mnuREmp", "Employee", shift(Qt::Key_F3)},
            {"mnuRSup", "Suppliers", shift(Qt::Key_F8)},
            {"mnuRM", "Maintenance", {}},
            {"mnuRCS", "Current Stocks", shift(Qt::Key_F6)},
            {"mnuRIR", "Items", shift(Qt::Key_F7)},
            {"mnuRT", "Transactions", {}},
            {"mnuRRI", "Received Items", shift(Qt::Key_F4)},
            {"mnuRII", "Issued Items", shift(Qt::Key_F5)},
            {"mnuRRet", "Returned Items", shift(Qt::Key_F9)},
            {"mnuU", "&Utilities", {}},
            {"mnuUCalc", "Calculator", shift(Qt::Key_F1)},
            {"mnuUNp", "Notepad", shift(Qt::Key_F2)},
            {"mnuUDb", "Database", {}},
            {"mnuUDbBU", "Back-up Database", {}},
            {"mnuURD", "Restore Database", {}},
            {"mnuA", "&About", {}},
            {"mnuAU", "About us.........", ctrl(Qt::Key_F7)},
            {"mnuAS", "About System...", ctrl(Qt::Key_F8)},
            {"mnuHelp", "&Help", {}},
            {"mnuHhi", "Help Index ......", QKeySequence(Qt::Key_F1)},
        };
        for (const auto& item : items)
            QTest::newRow(item.name)
                << QString(item.name) << QString(item.caption) << item.shortcut;
    }
    void menuTree() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        ShellRun run;
        QAction* item = run.shell.mainForm().menus().item(name);
        // Stops the test when the item is not found, before the pointer is used below.
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), shortcut);
    }

    // What each state leaves in reach, by the menus' flags and by the shortcut keys.
    void reachable_data() {
        QTest::addColumn<Access>("access");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("reachable");
        const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
        const auto shift = [](int key) { return QKeySequence(Qt::SHIFT | key); };
        const QKeySequence none;
        const QKeySequence f1(Qt::Key_F1);
        // Gives the expected reach of an item signed out, signed in and locked. Five states are
        // tested with these three columns, since logging out must lead back to the first and
        // unlocking to the second.
        struct Row {
            const char* item;
            QKeySequence keys;
            bool out, in, locked;
        };
        // An item without keys has its flags checked and is not triggered. This holds for mnuUCalc
        // too, although its menu entry does have a shortcut.
        const Row rows[] = {
            {"mnuFLI", ctrl(Qt::Key_I), true, false, false},
            {"mnuFTour", ctrl(Qt::Key_T), true, false, false},
            {"mnuFExit", ctrl(Qt::Key_X), true, false, false},
            {"mnuLO", ctrl(Qt::Key_O), false, true, false},
            {"mnuFRI", ctrl(Qt::Key_F1), false, true, false},
            {"mnuMSup", ctrl(Qt::Key_S), false, true, false},
            {"mnuFOCS", ctrl(Qt::Key_F4), false, true, false},
            {"mnuMChange", ctrl(Qt::Key_C), false, true, false},
            {"mnuTCUC", ctrl(Qt::Key_F6), false, true, false},
            {"mnuMCSP", ctrl(Qt::Key_P), false, true, false},
            {"mnuTLSys", ctrl(Qt::Key_L), false, true, false},
            {"mnuTULSys", ctrl(Qt::Key_U), false, false, true},
            {"mnuREmp", shift(Qt::Key_F3), false, true, false},
            {"mnuRRet", shift(Qt::Key_F9), false, true, false},
            {"mnuUCalc", none, false, true, false},
            {"mnuURD", none, false, true, false},
            {"mnuAU", ctrl(Qt::Key_F7), true, true, true},
            {"mnuAS", ctrl(Qt::Key_F8), true, true, true},
            {"mnuHhi", f1, true, true, true},
        };
        const std::pair<Access, const char*> states[] = {{Access::SignedOut, "signed out"},
                                                         {Access::SignedIn, "signed in"},
                                                         {Access::Locked, "locked"},
                                                         {Access::LoggedOut, "after Log-out"},
                                                         {Access::Unlocked, "after unlock"}};
        for (const auto& [access, stateName] : states)
            for (const Row& row : rows) {
                // Picks the column for the state. For mnuTULSys this gives true while locked, but
                // false after an unlock, which reads the signed-in column. With 19 items and five
                // states the loops make 95 rows.
                const bool reachable = access == Access::Locked ? row.locked
                                       : access == Access::SignedIn || access == Access::Unlocked
                                           ? row.in
                                           : row.out;
                QTest::addRow("%s: %s", stateName, row.item)
                    << access << QString(row.item) << row.keys << reachable;
            }
    }
    void reachable() {
        QFETCH(Access, access);
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        QFETCH(bool, reachable);
        ShellRun run;
        // Ctrl+X asks whether to close the system, so an answer is queued for the row that reaches
        // it. No keeps the program running.
        run.messages.answers.enqueue(platform::Answer::No);
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        if (access != Access::SignedOut)
            signInDirectly(main);
        // The states build on each other: a locked window was signed in first, and an unlocked one
        // was locked first. The order of these steps must be kept.
        if (access == Access::Locked || access == Access::Unlocked)
            main.applyLockedSet();
        if (access == Access::Unlocked)
            main.applyUnlockedSet();
        if (access == Access::LoggedOut)
            pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_O));
        // Logging out shows a message of its own, which is dropped here so that it does not linger
        // in the record.
        run.messages.clear();

        QAction* item = main.menus().item(name);
        QCOMPARE(main.menus().isReachable(name), reachable);
        // The action's own flag is checked as well, because Qt does not fire the shortcut of a
        // disabled action. An item that is out of reach but still enabled could be started from
        // the keyboard.
        QCOMPARE(item->isEnabled(), reachable);
        if (keys.isEmpty())
            return;
        // The spy has to be connected before the keys are sent, as it counts just the signals that
        // arrive after it exists.
        QSignalSpy picked(item, &QAction::triggered);
        pressShortcut(main, keys);
        QCOMPARE(picked.count(), reachable ? 1 : 0);
    }

    // Locking must leave the top-level menus usable that still hold something to pick. Tools stays
    // in reach because the unlock item is in it, while File goes out of reach as a whole.
    void aboutAndHelpMenusStayEnabled() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        signInDirectly(main);
        main.applyLockedSet();
        QVERIFY(main.menus().isEnabled("mnuA"));
        QVERIFY(main.menus().isEnabled("mnuHelp"));
        QVERIFY(main.menus().isReachable("mnuT"));
        QVERIFY(!main.menus().isReachable("mnuF"));
    }

    void closingIsRefusedWhileSignedIn() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        // close() returns false when the window turns the request down. The attempt has to leave
        // the session untouched, which the level, the menus and the end count below confirm.
        QVERIFY(!main.close());
        QVERIFY(main.isVisible());
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().text,
                 QString("Make sure that you Logged-out already before closing the system.!"));
        QCOMPARE(run.messages.last().title, QString("KVA Ledgrim"));
        QCOMPARE(run.messages.last().icon, Icon::Exclamation);
        QCOMPARE(main.state().UserLevel, QString("ADMINISTRATOR"));
        QVERIFY(main.menus().isReachable("mnuLO"));
        QCOMPARE(run.end.ends, 0);

        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(run.messages.last().text, QString("ADMINISTRATOR has Logged - out the System."));
        QCOMPARE(run.messages.last().title, QString("Logged - Out"));
        QCOMPARE(run.messages.last().icon, Icon::Information);
        QVERIFY(main.state().UserLevel.isEmpty());
        QVERIFY(main.statusBar1().panelText(1).isEmpty());
        QVERIFY(main.statusBar1().panelText(3).isEmpty());
        // The last user's names stay until the next sign-in.
        QCOMPARE(main.state().FullName, QString("SANTOS, ANA  R."));

        run.messages.clear();
        // After the log-out the same call succeeds and ends the program without a question.
        // Ctrl+X, by contrast, asks first.
        QVERIFY(main.close());
        QVERIFY(run.messages.messages.isEmpty());
        QCOMPARE(run.end.ends, 1);
    }

    void logOutStopsPendingConfirmations() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        // The timers are started by hand to stand for confirmations still pending at log-out.
        // Timer3 must go on, since the caption scrolls whether or not someone is signed in.
        main.Timer1.start();
        main.Timer2.start();
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_O));
        QVERIFY(!main.Timer1.isActive());
        QVERIFY(!main.Timer2.isActive());
        QVERIFY(main.Timer3.isActive());
    }

    void exitApplication_data() {
        QTest::addColumn<platform::Answer>("answer");
        QTest::addColumn<int>("ends");
        QTest::newRow("Yes ends the program") << platform::Answer::Yes << 1;
        QTest::newRow("No does nothing") << platform::Answer::No << 0;
    }
    void exitApplication() {
        QFETCH(platform::Answer, answer);
        QFETCH(int, ends);
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        // The answer has to be waiting before the shortcut is pressed, because the question is put
        // and answered while the key press is being handled.
        run.messages.answers.enqueue(answer);
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().text, QString("Do you wish to continue closing the system.?"));
        QCOMPARE(run.messages.last().title, QString("KVA Ledgrim"));
        QCOMPARE(run.messages.last().icon, Icon::Question);
        QCOMPARE(run.messages.last().buttons, platform::Buttons::YesNo);
        QCOMPARE(run.end.ends, ends);
    }

    void captionScrollsInACycleOfItsLength() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        // With the timer stopped, the caption moves just by the direct calls below, and the number
        // of steps is exact.
        main.Timer3.stop();
        const QString caption = platform::settings::mainCaption;
        const int n = static_cast<int>(caption.size());
        main.scrollCaption();
        QCOMPARE(main.caption(), caption);
        main.scrollCaption();
        QCOMPARE(main.caption(), caption.mid(1));
        // Two calls were made above, so counting from 3 to n brings the total to n. Call k shows
        // the caption from character k on: for a caption of five letters, call 5 shows the last
        // letter and call 6 the whole text again.
        for (int tick = 3; tick <= n; ++tick)
            main.scrollCaption();
        QCOMPARE(main.caption(), caption.right(1));
        main.scrollCaption();
        QCOMPARE(main.caption(), caption);
    }

    void captionKeepsScrollingBehindAModalWindow() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        QStringList seen;
        run.modals.handlers.enqueue([&](QDialog&) {
            // Timer3 fires at 150 ms intervals, so 700 ms leaves room for four ticks. One would
            // not be enough, because the first step shows the full caption and the second is the
            // first to shorten it.
            QTest::qWait(700);
            seen << main.caption();
        });
        pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(run.modals.opened, 1);
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first() != platform::settings::mainCaption);
        // A scrolled caption is the tail of the full one, whichever tick the handler happened to
        // catch, so the check does not depend on exact timing.
        QVERIFY(platform::settings::mainCaption.endsWith(seen.first()));
    }

    // The tooltip must keep the time at which the window was created. That moment lies between two
    // clock readings, and either may match because the second can turn over in between. The wait
    // of 1.1 seconds then makes sure that the clock text has moved on while the tooltip has not.
    void timeTooltipsAreFixedAtCreation() {
        ShellRun run;
        const QString timeBefore = platform::longTime(QTime::currentTime());
        MainForm& main = run.shell.mainForm();
        const QString timeAfter = platform::longTime(QTime::currentTime());
        const QString timeTip = main.statusBar1().panel(5)->toolTip();
        QVERIFY(timeTip == timeBefore || timeTip == timeAfter);
        QCOMPARE(main.statusBar1().panel(4)->toolTip(), platform::longDate(QDate::currentDate()));
        QTest::qWait(1100);
        QVERIFY(platform::longTime(QTime::currentTime()) != timeTip);
        QCOMPARE(main.statusBar1().panel(5)->toolTip(), timeTip);
    }

    void officerNameIsSaved_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("school president") << "president";
        QTest::newRow("HRMO officer") << "hrmo";
    }
    void officerNameIsSaved() {
        QFETCH(QString, which);
        const OfficerControls c = officer(which);
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        // The level is LIMITED on purpose, to show that changing an officer's name is not reserved
        // for administrators.
        signInDirectly(main, "LIMITED");
        pressShortcut(main, c.shortcut);

        auto* frame = control<QGroupBox>(main, c.frame);
        QLineEdit* text = box(main, c.text);
        QPushButton* save = button(main, c.save);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->pos(), QPoint(platform::pixels(6360), platform::pixels(3480)));
        QCOMPARE(QApplication::focusWidget(), text);
        QVERIFY(!save->isEnabled());
        QCOMPARE(save->toolTip(), QString("Save changes"));

        QTest::keyClicks(text, "DELA CRUZ, JUAN");
        QTest::keyClick(text, Qt::Key_Return);
        // Typing alone does not enable Save; Enter in the box does, and it moves the focus there
        // without a message. The same pattern rules the log-in window.
        QVERIFY(save->isEnabled());
        QCOMPARE(QApplication::focusWidget(), save);
        QVERIFY(run.messages.messages.isEmpty());
        QTest::mouseClick(save, Qt::LeftButton);

        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().text, c.done);
        QCOMPARE(run.messages.last().title, QString("UpdatedComplete"));
        QCOMPARE(run.messages.last().icon, Icon::Information);
        QVERIFY(!frame->isVisible());
        QCOMPARE(text->text(), QString("DELA CRUZ, JUAN"));
        QCOMPARE(officerName(main, which), QString("DELA CRUZ, JUAN"));
        QCOMPARE(storedOfficer(run.folder, c.table), QString("DELA CRUZ, JUAN"));
        // The name is kept in a single row, so saving has to update that row and not add another.
        QCOMPARE(run.folder.scalar("SELECT count(*) FROM " + c.table).toInt(), 1);

        // A later run reads the new name.
        Shell later;
        // The second shell is created while the first still exists and reads the tables anew. It
        // finds the new name, which shows that the save is already in the database and does not
        // wait for the first window to close.
        QCOMPARE(officerName(later.mainForm(), which), QString("DELA CRUZ, JUAN"));
    }

    void emptyOfficerBoxIsRefused_data() { officerNameIsSaved_data(); }
    // Enter in an empty box is refused with a message, Save stays disabled and the frame remains
    // open for another try. The rows come from officerNameIsSaved_data(), called by a slot of its
    // own because Qt Test pairs data with tests by name.
    void emptyOfficerBoxIsRefused() {
        QFETCH(QString, which);
        const OfficerControls c = officer(which);
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        pressShortcut(main, c.shortcut);
        QTest::keyClick(box(main, c.text), Qt::Key_Return);
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().text, QString("Field Empty.!"));
        QCOMPARE(run.messages.last().title, QString("Failed"));
        QCOMPARE(run.messages.last().icon, Icon::Critical);
        QVERIFY(!button(main, c.save)->isEnabled());
        QVERIFY(control<QGroupBox>(main, c.frame)->isVisible());
    }

    void saveButtonsAtTheNextOpening() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        // Saves both names once, so that the two frames can be compared when they are opened for
        // the second time.
        for (const QString which : {"president", "hrmo"}) {
            const OfficerControls c = officer(which);
            pressShortcut(main, c.shortcut);
            QTest::keyClicks(box(main, c.text), "FIRST");
            QTest::keyClick(box(main, c.text), Qt::Key_Return);
            QTest::mouseClick(button(main, c.save), Qt::LeftButton);
        }
        QCOMPARE(run.messages.texts(),
                 (QStringList{"School President is now change.", "HRMO Officer is now change."}));

        // The HRMO officer's Save waits for Enter again.
        pressShortcut(main, officer("hrmo").shortcut);
        QVERIFY(!button(main, "Command4")->isEnabled());
        // The box still holds the last saved name, so Enter is enough to enable Save again.
        QCOMPARE(box(main, "Text2")->text(), QString("FIRST"));
        QTest::mouseClick(button(main, "Command3"), Qt::LeftButton);

        // The school president's Save stays enabled and stores what the box holds.
        pressShortcut(main, officer("president").shortcut);
        QPushButton* save = button(main, "Command1");
        QVERIFY(save->isEnabled());
        QLineEdit* text = box(main, "Text1");
        // FIRST has five letters, so five presses empty the box when the cursor is at its end. If
        // the text were selected, the first press would clear it and the others would do nothing.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(text, Qt::Key_Backspace);
        QVERIFY(text->text().isEmpty());
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(run.messages.last().text, QString("School President is now change."));
        // The default QString is null, but Qt treats null and empty strings as equal in
        // comparisons.
        QCOMPARE(storedOfficer(run.folder, "Table3"), QString());
        QVERIFY(main.state().SchoolPresident.isEmpty());
    }

    void backHidesTheFrameWithoutWriting_data() { officerNameIsSaved_data(); }
    void backHidesTheFrameWithoutWriting() {
        QFETCH(QString, which);
        const OfficerControls c = officer(which);
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        const QString before = officerName(main, which);
        pressShortcut(main, c.shortcut);
        QTest::keyClicks(box(main, c.text), "NOT SAVED");
        QTest::keyClick(box(main, c.text), Qt::Key_Return);
        // Enter has already enabled Save at this point, so the test shows that Back discards even
        // a name that was ready to be stored.
        QTest::mouseClick(button(main, c.back), Qt::LeftButton);
        QVERIFY(!control<QGroupBox>(main, c.frame)->isVisible());
        QCOMPARE(officerName(main, which), before);
        QCOMPARE(storedOfficer(run.folder, c.table), before);
        QVERIFY(run.messages.messages.isEmpty());
    }

    // Crosses the two officers with three ways for a save to fail, which makes six rows.
    void failedSaveKeepsTheFrameAndTheName_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("failure");
        for (const char* which : {"president", "hrmo"})
            for (const char* failure :
                 {"no row at load", "row removed after load", "write refused"})
                QTest::addRow("%s, %s", which, failure) << QString(which) << QString(failure);
    }
    void failedSaveKeepsTheFrameAndTheName() {
        QFETCH(QString, which);
        QFETCH(QString, failure);
        const OfficerControls c = officer(which);
        ShellRun run;
        // The moment of the deletion separates the first two cases. Here the table is emptied
        // before the window is created, so the name is empty from the start; below, the window
        // already holds a name when its row disappears.
        if (failure == "no row at load")
            run.folder.exec("DELETE FROM " + c.table);
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        const QString before = officerName(main, which);
        // Makes sure that the setup took effect: the name is empty in the first case and loaded in
        // the other two.
        QCOMPARE(before.isEmpty(), failure == "no row at load");
        if (failure == "row removed after load")
            run.folder.exec("DELETE FROM " + c.table);
        if (failure == "write refused")
            run.folder.exec("CREATE TRIGGER keep BEFORE UPDATE ON " + c.table +
                            " BEGIN SELECT RAISE(ABORT, 'read only'); END");

        pressShortcut(main, c.shortcut);
        QTest::keyClicks(box(main, c.text), "NEW NAME");
        QTest::keyClick(box(main, c.text), Qt::Key_Return);
        QTest::mouseClick(button(main, c.save), Qt::LeftButton);

        // All three cases end in one database error. A plain SQL UPDATE that matches no row raises
        // no error by itself, so a missing row has to be noticed in its own right.
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Database Error"));
        QVERIFY(control<QGroupBox>(main, c.frame)->isVisible());
        QCOMPARE(officerName(main, which), before);
        // Counts rows with the new name instead of reading the row, because in two of the cases
        // there is no row left. A zero also rules out that the name was inserted as a new one.
        QVERIFY(run.folder
                    .scalar("SELECT count(*) FROM " + c.table + " WHERE " +
                            (which == "president" ? "School_President" : "HRMO_Officer") +
                            " = 'NEW NAME'")
                    .toInt() == 0);
    }

    void unreadableOfficerTablesLeaveTheNamesEmpty() {
        ShellRun run;
        // One of the two tables is made unreadable. The other name must still load, one error must
        // be reported, and the window must still open.
        run.folder.exec("ALTER TABLE Table3 RENAME TO Gone3");
        MainForm& main = run.shell.mainForm();
        QCOMPARE(run.messages.messages.size(), 1);
        QCOMPARE(run.messages.last().title, QString("Database Error"));
        QVERIFY(main.state().SchoolPresident.isEmpty());
        QCOMPARE(main.state().HrmoOfficer, QString("OFFICER ONE"));
        QVERIFY(showActive(main));
    }

    // A frame left open is out of use while locked and after Log-out.
    void lockingAndLogOutHideBothFrames_data() {
        QTest::addColumn<bool>("logOut");
        QTest::newRow("locked") << false;
        QTest::newRow("Log-out") << true;
    }
    void lockingAndLogOutHideBothFrames() {
        QFETCH(bool, logOut);
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        QVERIFY(showActive(main));
        signInDirectly(main);
        // Opening the second frame does not close the first, so both can be on screen at once and
        // both have to be hidden.
        pressShortcut(main, officer("president").shortcut);
        pressShortcut(main, officer("hrmo").shortcut);
        QVERIFY(control<QGroupBox>(main, "Frame1")->isVisible());
        QVERIFY(control<QGroupBox>(main, "Frame2")->isVisible());
        if (logOut)
            pressShortcut(main, QKeySequence(Qt::CTRL | Qt::Key_O));
        else
            main.applyLockedSet();
        QVERIFY(!control<QGroupBox>(main, "Frame1")->isVisible());
        QVERIFY(!control<QGroupBox>(main, "Frame2")->isVisible());
    }

    // Covers a change to the tables made outside the window. closeOfficerData() lets go of the
    // data first, the rows are changed, and requeryOfficers() then refreshes both names in the
    // same window without creating it again.
    void officersAreReadAgainAfterTheirDataIsClosed() {
        ShellRun run;
        MainForm& main = run.shell.mainForm();
        main.closeOfficerData();
        run.folder.exec("UPDATE Table3 SET School_President = 'RESTORED ONE'");
        run.folder.exec("UPDATE Table4 SET HRMO_Officer = 'RESTORED TWO'");
        main.requeryOfficers();
        QCOMPARE(main.state().SchoolPresident, QString("RESTORED ONE"));
        QCOMPARE(main.state().HrmoOfficer, QString("RESTORED TWO"));
        QVERIFY(run.messages.messages.isEmpty());
    }
};

} // namespace shell

// The class lives in the namespace shell and the macro stands outside it, so the name is qualified
// here.
QTEST_MAIN(shell::MainFormTest)
#include "tst_mainform.moc"
