/*
 * Drives the window that changes the unlock code, either through the main form's menu or as a
 * window opened directly on a TestFolder database. A test types into the three boxes, presses Save
 * or Back, and then checks the recorded messages, the focus, the state of Save and the code held
 * in UnlockerCode. Menu tests queue a handler before the pick, because the handler receives the
 * dialog while the pick is still running. One record of waits is shared by the whole class and is
 * restarted before each test.
 */
#include "SignedInSession.h"

#include "platform/PictureButton.h"
#include "shell/frmChangeCode.h"
#include "shell/frmUnlocker.h"

#include <QDialog>
#include <QLineEdit>

using shell::frmChangeCode;

namespace {

// Compared letter for letter. The same text is expected from Return in the current-code box, from
// Save's repeat of that test and from the unlock window.
const QString invalidCode = "Invalid Input.! Type mismatch.!";
const QString changed = "Code to unlock the system is successfully change.";

// Return is what makes a box run its test, so an empty text still counts as an entry. The keys add
// to what the box already holds: repeated guesses work only because a refusal empties the box.
void type(QLineEdit* box, const QString& text) {
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The whole chain: current code, new code, the new code again, then Save.
void changeCode(frmChangeCode& window, const QString& current, const QString& code) {
    type(window.Text1, current);
    type(window.Text2, code);
    type(window.Text3, code);
    // The click has an effect only if Return in Text3 has enabled Command1; a disabled button
    // ignores the mouse.
    QTest::mouseClick(window.Command1, Qt::LeftButton);
}

// The window as the menu opens it, for a user whose state the test sets.
struct OpenWindow {
    // The level is set after the window has been built on state, so the window has to read it from
    // there later, not keep a copy from its construction.
    explicit OpenWindow(const QString& level = data::administratorLevel) : window(state) {
        state.UserLevel = level;
        window.show();
    }

    // Members are built in this order and destroyed in reverse, so the folder, the recorder and
    // the state exist before the window and outlive it.
    TestFolder folder;
    MessageRecorder messages;
    data::SignInState state;
    frmChangeCode window;

    // Gives the value as the table holds it, which need not be the plain code. Tests compare it
    // with an earlier reading to show that nothing was written.
    QString storedCode() const { return folder.scalar("SELECT Code FROM UnlockerCode").toString(); }
};

} // namespace

class UnlockCodeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The delay test compares whole lists, so it needs a
    // record without waits from earlier wrong codes.
    void init() { waits_.restart(); }

    void onlyAnAdministratorOpensTheWindow_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("nobody signed in") << ""
                                          << "No user log-in the system.!\nLog - in first.";
        const QString limited = "You cannot change the Code to unlocked.!\n"
                                "Please contact the ADMINISTRATOR of this system.\n"
                                "You are a LIMITED User.";
        // The level must match exactly: "Administrator" in the next row gets the same refusal as
        // "LIMITED".
        QTest::newRow("limited") << "LIMITED" << limited;
        QTest::newRow("other letter case") << "Administrator" << limited;
    }
    void onlyAnAdministratorOpensTheWindow() {
        QFETCH(QString, level);
        QFETCH(QString, text);
        SignedInSession session;
        // The level as it is at the moment of the pick, whatever the menus show.
        session.form.state().UserLevel = level;
        session.pick("mnuTCUC");
        // The refusal comes before any dialog is opened, not from inside one.
        QCOMPARE(session.modals.opened, 0);
        QCOMPARE(session.messages.messages.size(), 1);
        QCOMPARE(described(session.messages.last()),
                 described(platform::Icon::Critical, "Request Denied", text));
    }

    // From the menu to the next unlock: the new code is in force at once.
    void changedCodeUnlocksTheSystem() {
        SignedInSession session;
        session.modals.handlers << [&](QDialog& window) {
            auto* change = qobject_cast<frmChangeCode*>(&window);
            // A failing check in a handler leaves only the lambda, so the test function goes on
            // and needs its own checks after the pick.
            QVERIFY(change);
            QVERIFY(!(change->windowFlags() & Qt::WindowTitleHint));
            QCOMPARE(change->size(), QSize(208, 259));
            QCOMPARE(change->pos(), QPoint(453, 207));
            QVERIFY(!change->Command1->isEnabled());
            QCOMPARE(change->Command1->toolTip(), QString("Save"));
            QCOMPARE(change->Command2->toolTip(), QString("Back to Main"));
            changeCode(*change, "unlock1", "newcode1");
            QVERIFY(!change->isVisible());
        };
        session.pick("mnuTCUC");
        // Without this count, a refused pick would go unnoticed here, since the handler and its
        // checks would never run.
        QCOMPARE(session.modals.opened, 1);
        const auto& message = session.messages.last();
        QCOMPARE(described(message),
                 described(platform::Icon::Information, "Process Complete", changed));
        QVERIFY(storedAs(session.storedCodes().first(), "newcode1"));

        session.modals.handlers << [&](QDialog& window) {
            auto* unlocker = qobject_cast<shell::frmUnlocker*>(&window);
            // The old code is tried first, in the same unlock window, to show that the change
            // replaced it and did not merely add a second valid code.
            type(unlocker->Text1, "unlock1");
            QCOMPARE(session.messages.last().text, invalidCode);
            type(unlocker->Text1, "newcode1");
        };
        session.pick("mnuTLSys");
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));
        QVERIFY(session.form.menus().isEnabled("mnuTLSys"));
    }

    void enterChainMovesOnWithoutSaving() {
        OpenWindow open;
        frmChangeCode& window = open.window;
        const QString before = open.storedCode();
        // The window's own focusWidget() is asked, not the application's, so the result does not
        // depend on the window being the active one.
        QCOMPARE(window.focusWidget(), window.Text1);
        type(window.Text1, "unlock1");
        QCOMPARE(window.focusWidget(), window.Text2);
        type(window.Text2, "newcode1");
        QCOMPARE(window.focusWidget(), window.Text3);
        // Two of the three steps are done. Save becomes enabled only when Return in Text3 finds
        // both new codes equal.
        QVERIFY(!window.Command1->isEnabled());
        type(window.Text3, "newcode1");
        QVERIFY(window.Command1->isEnabled());
        QCOMPARE(window.focusWidget(), window.Command1);
        QVERIFY(open.messages.messages.isEmpty());
        QCOMPARE(open.storedCode(), before);
    }

    void wrongCurrentCodeIsRefused_data() {
        QTest::addColumn<QString>("code");
        // Near misses of "unlock1": a test that ignored case, or compared only the beginning,
        // would let one of these rows through. The empty box shows that a bare Return is refused
        // as well, not ignored.
        QTest::newRow("empty box") << "";
        QTest::newRow("other letter case") << "UNLOCK1";
        QTest::newRow("prefix") << "unlock";
        QTest::newRow("longer") << "unlock12";
    }
    void wrongCurrentCodeIsRefused() {
        QFETCH(QString, code);
        OpenWindow open;
        frmChangeCode& window = open.window;
        type(window.Text1, code);
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 described(platform::Icon::Critical, "ERROR", invalidCode));
        QVERIFY(window.Text1->text().isEmpty());
        QCOMPARE(window.focusWidget(), window.Text1);
        QVERIFY(!window.Command1->isEnabled());
    }

    void differentVerificationIsRefused() {
        OpenWindow open;
        frmChangeCode& window = open.window;
        // Text1 is skipped on purpose: the comparison of the two new codes works without a tested
        // current code.
        type(window.Text2, "newcode1");
        type(window.Text3, "newcode2");
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 described(platform::Icon::Critical, "Failed", "Type mismatch.!"));
        // Only the repetition is emptied. The new code in Text2 stays, so just Text3 has to be
        // typed again.
        QVERIFY(window.Text3->text().isEmpty());
        QCOMPARE(window.Text2->text(), QString("newcode1"));
        QCOMPARE(window.focusWidget(), window.Text3);
        QVERIFY(!window.Command1->isEnabled());
    }

    // However Save was reached, a new code is stored only with the right current code.
    void saveRepeatsTheCurrentCodeTest_data() {
        QTest::addColumn<QString>("current");
        QTest::newRow("current code skipped") << "";
        QTest::newRow("wrong current code") << "unlock2";
    }
    void saveRepeatsTheCurrentCodeTest() {
        QFETCH(QString, current);
        OpenWindow open;
        frmChangeCode& window = open.window;
        const QString before = open.storedCode();
        // No Return here, so the current-code test does not run; the mouse then moves on to Text2.
        // Save is the first step that tests Text1.
        QTest::keyClicks(window.Text1, current);
        QTest::mouseClick(window.Text2, Qt::LeftButton);
        type(window.Text2, "newcode1");
        type(window.Text3, "newcode1");
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        // The whole list is compared: exactly one message, so leaving Text1 with the mouse showed
        // none.
        QCOMPARE(open.messages.texts(), QStringList{invalidCode});
        QCOMPARE(open.messages.last().title, QString("ERROR"));
        QVERIFY(window.Text1->text().isEmpty());
        QCOMPARE(window.focusWidget(), window.Text1);
        // The window stays open with Save enabled, so a corrected current code can be followed by
        // Save at once.
        QVERIFY(window.Command1->isEnabled());
        QVERIFY(window.isVisible());
        QCOMPARE(open.storedCode(), before);
    }

    void boxLengths_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("kept");
        // Twelve characters are typed into each box. Text1 keeps them all, while Text2 and Text3
        // keep the first eight, "12345678".
        QTest::newRow("current code: no limit") << 1 << "123456789012";
        QTest::newRow("new code") << 2 << "12345678";
        QTest::newRow("verify") << 3 << "12345678";
    }
    void boxLengths() {
        QFETCH(int, box);
        QFETCH(QString, kept);
        OpenWindow open;
        QLineEdit* boxes[] = {open.window.Text1, open.window.Text2, open.window.Text3};
        // The rows number the boxes from 1, the array from 0.
        QLineEdit* target = boxes[box - 1];
        QCOMPARE(target->echoMode(), QLineEdit::Password);
        QTest::keyClicks(target, "123456789012");
        QCOMPARE(target->text(), kept);
    }

    // Both new-code boxes empty are equal: the empty code is stored, and the empty unlock box
    // then unlocks.
    void emptyNewCodeIsStoredAndUnlocks() {
        SignedInSession session;
        session.modals.handlers << [&](QDialog& window) {
            auto* change = qobject_cast<frmChangeCode*>(&window);
            type(change->Text1, "unlock1");
            // Text2 is never touched. The bare Return compares two empty boxes, finds them equal
            // and enables Save.
            type(change->Text3, "");
            QVERIFY(change->Command1->isEnabled());
            QTest::mouseClick(change->Command1, Qt::LeftButton);
        };
        session.pick("mnuTCUC");
        QCOMPARE(session.messages.last().text, changed);
        QVERIFY(storedAs(session.storedCodes().first(), ""));

        session.modals.handlers <<
            [&](QDialog& window) { type(qobject_cast<shell::frmUnlocker*>(&window)->Text1, ""); };
        session.pick("mnuTLSys");
        QCOMPARE(session.messages.last().text, QString("System is Unlocked."));
    }

    // Any row's code passes the current-code test; Save writes the first row only.
    void severalRows() {
        OpenWindow open;
        // The added row holds a plain code and comes after the row the folder already has.
        open.folder.exec("INSERT INTO UnlockerCode VALUES (?)", {"second2"});
        changeCode(open.window, "second2", "newcode1");
        QCOMPARE(open.messages.last().text, changed);
        // Without ORDER BY, SQL promises no row order, and the checks below depend on which row is
        // first.
        const auto rows = open.folder.rows("SELECT Code FROM UnlockerCode ORDER BY rowid");
        QCOMPARE(rows.size(), 2);
        QVERIFY(storedAs(rows[0].first().toString(), "newcode1"));
        // The plain code that matched was rewritten in the stored form.
        QVERIFY(storedAs(rows[1].first().toString(), "second2"));
    }

    void levelIsTestedAtTheWrite_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("signed out") << ""
                                    << "No user log-in the system.!";
        QTest::newRow("limited") << "LIMITED"
                                 << "You cannot change the Code to unlocked.!";
    }
    void levelIsTestedAtTheWrite() {
        QFETCH(QString, level);
        QFETCH(QString, firstLine);
        OpenWindow open;
        const QString before = open.storedCode();
        type(open.window.Text1, "unlock1");
        type(open.window.Text2, "newcode1");
        type(open.window.Text3, "newcode1");
        // The level changes after all three boxes have passed and Save is enabled, so only a test
        // made by Save itself can refuse.
        open.state.UserLevel = level;
        QTest::mouseClick(open.window.Command1, Qt::LeftButton);
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("Request Denied"));
        // Section 0 to 0 is the text before the first line break, so the rows need to give only
        // the first line of a longer refusal.
        QCOMPARE(open.messages.last().text.section('\n', 0, 0), firstLine);
        QCOMPARE(open.storedCode(), before);
        QVERIFY(open.window.isVisible());
    }

    void failedWriteShowsNoSuccess() {
        OpenWindow open;
        const QString before = open.storedCode();
        // The trigger aborts updates but leaves reading alone, so the current code is still
        // accepted and the failure comes from the write.
        open.folder.exec("CREATE TRIGGER refuse BEFORE UPDATE ON UnlockerCode "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        changeCode(open.window, "unlock1", "newcode1");
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("Database Error"));
        QVERIFY(open.window.isVisible());
        QVERIFY(open.window.Command1->isEnabled());
        // The boxes keep their texts after a failed write, so Save can be pressed again without
        // retyping.
        QCOMPARE(open.window.Text1->text(), QString("unlock1"));
        QCOMPARE(open.window.Text2->text(), QString("newcode1"));
        QCOMPARE(open.storedCode(), before);
    }

    void backToMainStoresNothing() {
        OpenWindow open;
        const QString before = open.storedCode();
        // The chain is completed first, so that Save is ready and leaving by Command2 is the only
        // reason nothing is stored.
        type(open.window.Text1, "unlock1");
        type(open.window.Text2, "newcode1");
        type(open.window.Text3, "newcode1");
        QTest::mouseClick(open.window.Command2, Qt::LeftButton);
        QVERIFY(!open.window.isVisible());
        QVERIFY(open.messages.messages.isEmpty());
        QCOMPARE(open.storedCode(), before);
    }

    // The current-code test and Save's repeat of it count towards the growing delay.
    void guessingTheCurrentCodeSlowsDown() {
        OpenWindow open;
        waits_.messages = &open.messages;
        for (const char* guess : {"wrong1", "wrong2", "wrong3", "wrong4"})
            type(open.window.Text1, guess);
        // Four wrong guesses give a single wait of 1000, recorded when three messages had been
        // shown. The fifth, made through Save, adds 2000, so both ways of testing share one count.
        QCOMPARE(waits_.delays, QList<int>({1000}));
        QCOMPARE(waits_.messagesBefore, QList<int>({3}));
        // Equal new codes enable Save even though Text1 was just refused.
        type(open.window.Text2, "newcode1");
        type(open.window.Text3, "newcode1");
        // Typed without Return, so that this guess is tested by Save alone and counted once.
        QTest::keyClicks(open.window.Text1, "wrong5");
        QTest::mouseClick(open.window.Command1, Qt::LeftButton);
        QCOMPARE(waits_.delays, QList<int>({1000, 2000}));
        QCOMPARE(open.messages.last().text, invalidCode);
    }

private:
    RecordedWaits waits_;
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(UnlockCodeTest)
#include "tst_unlockcode.moc"
