/*
 * Locks and unlocks the main window's menus and checks which items can be reached, which messages
 * appear and how codes are compared and stored. Picking mnuTLSys as administrator shows a message,
 * locks the menus and opens the unlock window; a queued handler acts as the user in it, and the
 * pick returns when the window has closed. A window closed without the right code leaves the lock
 * on, and mnuTULSys opens it again. Many tests take session.flags() before locking and compare it
 * after unlocking, since an unlock must restore each item's own flag. The session starts with one
 * stored code, unlock1.
 */
#include "SignedInSession.h"

#include "platform/Settings.h"
#include "shell/frmUnlocker.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>

using shell::frmUnlocker;

namespace {

const QString invalidCode = "Invalid Input.! Type mismatch.!";

// Returns a reference, so callers need no null check. QVERIFY cannot be used here, as it returns
// without a value; qFatal ends the whole run when another window was opened.
frmUnlocker& unlockerOf(QDialog& window) {
    auto* unlocker = qobject_cast<frmUnlocker*>(&window);
    if (!unlocker)
        qFatal("the window opened is not the unlock window");
    return *unlocker;
}

// Types the code into the unlock window's box and presses Enter.
void typeCode(frmUnlocker& unlocker, const QString& code) {
    QTest::keyClicks(unlocker.Text1, code);
    QTest::keyClick(unlocker.Text1, Qt::Key_Return);
}

// A handler for the unlock window: types each code in turn.
std::function<void(QDialog&)> typing(const QStringList& codes) {
    // The codes are captured by copy because the handler runs later, when the list passed to
    // typing() may be gone.
    return [codes](QDialog& window) {
        for (const QString& code : codes)
            typeCode(unlockerOf(window), code);
    };
}

// The first list must be out of reach while locked, the second still within it. mnuTLSys is in the
// first, so the system cannot be locked twice, and mnuTULSys is in the second as the way out. The
// name is given as the message so that a failure tells which item was wrong.
void verifyLocked(SignedInSession& session) {
    auto& menus = session.form.menus();
    for (const char* name : {"mnuF", "mnuM", "mnuU", "mnuR", "mnuTCUC", "mnuTLSys"})
        QVERIFY2(!menus.isReachable(name), name);
    for (const char* name : {"mnuT", "mnuTULSys", "mnuA", "mnuAU", "mnuAS", "mnuHelp", "mnuHhi"})
        QVERIFY2(menus.isReachable(name), name);
}

} // namespace

class LockTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and each data row, so the delays compared in
    // guessingSlowsDown are those of that test alone.
    void init() { waits_.restart(); }

    void limitedUserCannotLock_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("limited") << "LIMITED";
        // Only the exact text ADMINISTRATOR may lock. Another letter case or a trailing blank is
        // treated as limited, and the refusal says LIMITED whatever the level reads.
        QTest::newRow("other letter case") << "Administrator";
        QTest::newRow("trailing blank") << "ADMINISTRATOR ";
    }
    void limitedUserCannotLock() {
        QFETCH(QString, level);
        SignedInSession session(level);
        const auto before = session.flags();
        session.pick("mnuTLSys");
        QCOMPARE(session.messages.messages.size(), 1);
        const auto& message = session.messages.last();
        QCOMPARE(described(message),
                 described(platform::Icon::Critical, "Request Denied",
                           "You cannot Lock the system.!\n"
                           "Please contact the ADMINISTRATOR of this system.\n \n"
                           "You are a LIMITED User."));
        QCOMPARE(session.modals.opened, 0);
        QCOMPARE(session.flags(), before);
    }

    void lockMessageTitleIsTheCaptionOfThatMoment() {
        SignedInSession session;
        // The caption loses characters while the window runs. This waits until at least two are
        // gone, so a caption of 20 characters must be down to 18, and the title can be told from
        // the one at creation.
        QTRY_VERIFY(session.form.caption().size() < creationCaption().size() - 1);
        QString captionShown;
        session.messages.onMessage = [&](const platform::Message&) {
            // Taken while the message is being shown, as the caption goes on changing afterwards.
            // The test for empty keeps the first message's caption if more messages follow.
            if (captionShown.isEmpty())
                captionShown = session.form.caption();
        };
        session.pick("mnuTLSys");
        const auto& message = session.messages.messages.first();
        QCOMPARE(described(message), described(platform::Icon::Information, captionShown,
                                               "ADMINISTRATOR has locked the system."));
        QVERIFY(message.title != creationCaption());
        // What is left is the end of the first caption, so the characters go from the front.
        QVERIFY(creationCaption().endsWith(message.title));
    }

    void closedUnlockWindowLeavesTheSystemLocked() {
        SignedInSession session;
        const auto before = session.flags();
        // Opens a frame in the main window, so that the lock has something to hide.
        session.pick("mnuMCSP");
        auto* frame = session.form.findChild<QGroupBox*>("Frame1");
        QVERIFY(!frame->isHidden());
        session.modals.handlers << [](QDialog& window) {
            frmUnlocker& unlocker = unlockerOf(window);
            QCOMPARE(unlocker.windowTitle(), QString("UNLOCK"));
            QVERIFY(unlocker.windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(unlocker.windowFlags() & Qt::WindowMinMaxButtonsHint));
            // 2640 x 1650 twips with the title bar and border.
            QVERIFY(unlocker.width() <= 176 && unlocker.height() < 110);
            QCOMPARE(unlocker.pos(), QPoint(466, 266));
            QVERIFY(unlocker.Text1->text().isEmpty());
            unlocker.close();
        };
        session.pick("mnuTLSys");
        QCOMPARE(session.modals.opened, 1);
        QVERIFY(frame->isHidden());
        verifyLocked(session);

        // The first handler served the window that was closed; this one answers the window opened
        // from the menu.
        session.modals.handlers << typing({"unlock1"});
        session.pick("mnuTULSys");
        QCOMPARE(session.modals.opened, 2);
        const auto& message = session.messages.last();
        QCOMPARE(described(message),
                 described(platform::Icon::Information, "Access Granted", "System is Unlocked."));
        QCOMPARE(session.flags(), before);
    }

    void unlockWindowClosesOnTheRightCode() {
        SignedInSession session;
        // Starts as true so that the test also fails if the handler never runs.
        bool visibleAfterEnter = true;
        session.modals.handlers << [&](QDialog& window) {
            typeCode(unlockerOf(window), "unlock1");
            visibleAfterEnter = window.isVisible();
        };
        session.pick("mnuTLSys");
        QVERIFY(!visibleAfterEnter);
        QCOMPARE(session.messages.texts(),
                 QStringList({"ADMINISTRATOR has locked the system.", "System is Unlocked."}));
    }

    // Log-in and Take a tour are disabled while signed in, Log-out enabled: the unlock gives
    // every item inside the menus back the flag it had.
    void unlockRestoresTheItemsInsideTheMenus() {
        SignedInSession session;
        auto& menus = session.form.menus();
        // Switched off by hand, so an unlock that simply enabled everything would be caught.
        menus.setEnabled("mnuRII", false);
        const auto before = session.flags();
        // Makes sure that the flags are a mixture before the lock; with all of them equal, the
        // comparison after the unlock would prove little.
        QVERIFY(!before["mnuFLI"] && !before["mnuFTour"] && !before["mnuFExit"] && before["mnuLO"]);
        session.modals.handlers << typing({"unlock1"});
        session.pick("mnuTLSys");
        QCOMPARE(session.flags(), before);
        QVERIFY(!menus.isReachable("mnuFLI"));
        QVERIFY(!menus.isReachable("mnuFTour"));
        QVERIFY(!menus.isReachable("mnuRII"));
        QVERIFY(menus.isReachable("mnuLO"));
        QVERIFY(menus.isReachable("mnuTLSys"));
        // The unlock also swaps the pair back: Lock can be picked again and Unlock cannot.
        QVERIFY(!menus.isReachable("mnuTULSys"));
    }

    void shortcutsFollowTheLock() {
        SignedInSession session;
        session.form.show();
        // Qt delivers shortcuts to the active window only, so the key presses below would be lost
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&session.form));
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(&session.form, key, Qt::ControlModifier);
        };
        press(Qt::Key_L); // locks; the unlock window is closed unanswered
        QCOMPARE(session.modals.opened, 1);
        // Lock is disabled by now, so its shortcut does nothing: the counts of windows and
        // messages both stay at one.
        press(Qt::Key_L);
        QCOMPARE(session.modals.opened, 1);
        QCOMPARE(session.messages.messages.size(), 1);

        session.modals.handlers << typing({"unlock1"});
        press(Qt::Key_U);
        QCOMPARE(session.modals.opened, 2);
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));
        // The same holds the other way round: once unlocked, Ctrl+U opens no window, while Ctrl+L
        // works again.
        press(Qt::Key_U);
        QCOMPARE(session.modals.opened, 2);
        press(Qt::Key_L);
        QCOMPARE(session.modals.opened, 3);
    }

    void codeBoxTakesEightCharacters() {
        SignedInSession session;
        QString kept;
        session.modals.handlers << [&](QDialog& window) {
            frmUnlocker& unlocker = unlockerOf(window);
            QCOMPARE(unlocker.Text1->echoMode(), QLineEdit::Password);
            // Nine keys for eight places: the last one is dropped and the box keeps 12345678.
            QTest::keyClicks(unlocker.Text1, "123456789");
            kept = unlocker.Text1->text();
        };
        session.pick("mnuTLSys");
        QCOMPARE(kept, QString("12345678"));
    }

    void wrongCodeIsRefused_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("other code") << "unlock2";
        QTest::newRow("other letter case") << "UNLOCK1";
        // Eight characters, so the box takes the blank as well and the comparison itself has to
        // refuse it.
        QTest::newRow("trailing blank") << "unlock1 ";
        QTest::newRow("prefix") << "unlock";
        QTest::newRow("empty box") << "";
    }
    void wrongCodeIsRefused() {
        QFETCH(QString, code);
        SignedInSession session;
        session.modals.handlers << [&](QDialog& window) {
            frmUnlocker& unlocker = unlockerOf(window);
            // Removes the message about locking, so that the one counted below is the answer to
            // the code.
            session.messages.clear();
            typeCode(unlocker, code);
            QCOMPARE(session.messages.messages.size(), 1);
            const auto& message = session.messages.last();
            QCOMPARE(described(message), described(platform::Icon::Critical, "ERROR", invalidCode));
            QVERIFY(unlocker.Text1->text().isEmpty());
            QCOMPARE(unlocker.focusWidget(), unlocker.Text1);
            QVERIFY(unlocker.isVisible());
            verifyLocked(session);
        };
        session.pick("mnuTLSys");
        // Checked again after the window has closed: neither the wrong code nor the closing lifts
        // the lock.
        verifyLocked(session);
        QCOMPARE(session.storedCodes().size(), 1);
        QVERIFY(storedAs(session.storedCodes().first(), "unlock1"));
    }

    void anyRowsCodeUnlocks_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("first row") << "unlock1";
        QTest::newRow("second row") << "second2";
        QTest::newRow("third row") << "third33";
    }
    void anyRowsCodeUnlocks() {
        QFETCH(QString, code);
        SignedInSession session;
        // The single value needs no column name, as the table has one column. The codes go in
        // already in the protected form, next to unlock1.
        session.folder.exec("INSERT INTO UnlockerCode VALUES (?)",
                            {data::credential::store("second2")});
        session.folder.exec("INSERT INTO UnlockerCode VALUES (?)",
                            {data::credential::store("third33")});
        const auto before = session.flags();
        session.modals.handlers << typing({code});
        session.pick("mnuTLSys");
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));
        QCOMPARE(session.flags(), before);
    }

    void plainStoredCodeIsConvertedOnMatch() {
        SignedInSession session;
        session.folder.exec("UPDATE UnlockerCode SET Code = ?", {"plain12"});
        session.modals.handlers << [&](QDialog& window) {
            typeCode(unlockerOf(window), "PLAIN12");
            QCOMPARE(session.messages.last().text, invalidCode);
            // A failed attempt must leave the plain code alone; only a match may rewrite it.
            QCOMPARE(session.storedCodes(), QStringList{"plain12"});
            typeCode(unlockerOf(window), "plain12");
        };
        session.pick("mnuTLSys");
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));
        const QString stored = session.storedCodes().first();
        QVERIFY(storedAs(stored, "plain12"));
        // The conversion keeps the letter case: PLAIN12 is refused against the protected form just
        // as it was against the plain one.
        QVERIFY(!data::credential::match("PLAIN12", stored).matched);
    }

    // The match stands when the plain code cannot be rewritten; it stays plain.
    void failedConversionStillUnlocks() {
        SignedInSession session;
        session.folder.exec("UPDATE UnlockerCode SET Code = ?", {"plain12"});
        // From here on every update of the table fails, which stops the rewriting but not the
        // reading of the code. The trigger has to come after the update above, or that would be
        // refused too.
        session.folder.exec("CREATE TRIGGER refuse BEFORE UPDATE ON UnlockerCode "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        session.modals.handlers << typing({"plain12"});
        session.pick("mnuTLSys");
        // The three messages are, in order, the lock, the failed rewrite and the unlock.
        QCOMPARE(session.messages.messages.size(), 3);
        QCOMPARE(session.messages.messages[1].title, QString("Database Error"));
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));
        QVERIFY(!session.form.menus().isEnabled("mnuTULSys"));
        QCOMPARE(session.storedCodes(), QStringList{"plain12"});
    }

    void lockRefusedWithoutAReadableCode_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("messageCount");
        QTest::newRow("no row") << "DELETE FROM UnlockerCode" << 1;
        QTest::newRow("empty code") << "UPDATE UnlockerCode SET Code = ''" << 1;
        QTest::newRow("no value") << "UPDATE UnlockerCode SET Code = NULL" << 1;
        // Two messages here: the database error comes first, then the same refusal as in the other
        // rows.
        QTest::newRow("table unreadable") << "DROP TABLE UnlockerCode" << 2;
    }
    void lockRefusedWithoutAReadableCode() {
        QFETCH(QString, sql);
        QFETCH(int, messageCount);
        SignedInSession session;
        session.folder.exec(sql);
        const auto before = session.flags();
        session.pick("mnuTLSys");
        // The refusal comes before any menu is changed or window opened. Otherwise the system
        // would be locked with no code able to open it.
        QCOMPARE(session.modals.opened, 0);
        QCOMPARE(session.flags(), before);
        QCOMPARE(session.messages.messages.size(), messageCount);
        if (messageCount == 2)
            QCOMPARE(session.messages.messages.first().title, QString("Database Error"));
        QCOMPARE(described(session.messages.last()),
                 described(platform::Icon::Critical, "Lock System",
                           "The system cannot be locked.!\n"
                           "No unlock code is set, or the unlock code cannot be read."));
    }

    void codesGoneWhileLocked_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("title");
        QTest::newRow("no row left") << "DELETE FROM UnlockerCode"
                                     << "ERROR";
        QTest::newRow("table unreadable") << "DROP TABLE UnlockerCode"
                                          << "Database Error";
    }
    void codesGoneWhileLocked() {
        QFETCH(QString, sql);
        QFETCH(QString, title);
        SignedInSession session;
        session.modals.handlers << [&](QDialog& window) {
            // The codes are removed only now, with the lock already on; removed earlier, they
            // would have made the lock itself be refused.
            session.folder.exec(sql);
            session.messages.clear();
            typeCode(unlockerOf(window), "unlock1");
            QCOMPARE(session.messages.messages.size(), 1);
            // With no row left, unlock1 is just a wrong code; with no table, the read fails and
            // only the database error is shown. The window stays open either way.
            QCOMPARE(session.messages.last().title, title);
            QVERIFY(window.isVisible());
        };
        session.pick("mnuTLSys");
        verifyLocked(session);
    }

    // After three free failures each comparison first waits, twice as long each time; the
    // right code waits too and starts the count again.
    void guessingSlowsDown() {
        SignedInSession session;
        // Gives the recorder this session's messages, so that it can note how many had been shown
        // when each wait began.
        waits_.messages = &session.messages;
        session.modals.handlers << [&](QDialog& window) {
            session.messages.clear();
            // Six attempts in one window: the first three are free, wrong4 waits 1000, wrong5 2000
            // and the right code 4000.
            typing({"wrong1", "wrong2", "wrong3", "wrong4", "wrong5", "unlock1"})(window);
        };
        session.pick("mnuTLSys");
        QCOMPARE(waits_.delays, QList<int>({1000, 2000, 4000}));
        // Each wait comes before the answer to its own attempt.
        QCOMPARE(waits_.messagesBefore, QList<int>({3, 4, 5}));
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));

        session.modals.handlers << typing({"wrong6"});
        session.pick("mnuTLSys");
        // The right code ended the count, so wrong6 is a first failure again and adds no fourth
        // delay.
        QCOMPARE(waits_.delays.size(), 3);
    }

private:
    // The full caption that the main window starts with, before it begins to lose characters.
    static QString creationCaption() { return platform::settings::mainCaption; }

    // One recorder serves all tests of the class, which is why init has to restart it.
    RecordedWaits waits_;
};

QTEST_MAIN(LockTest)
#include "tst_lock.moc"
