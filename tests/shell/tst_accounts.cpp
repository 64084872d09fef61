// What the three account windows share: their opening, the verification of a new password,
// database failures, and the growing delay before each comparison of a typed password.
#include "AccountSteps.h"

#include "platform/PictureButton.h"
#include "platform/ProgramInfo.h"
#include "shell/frmAdmin.h"
#include "shell/frmChangePass.h"
#include "shell/frmLimited.h"

#include <QLabel>

using platform::Icon;

namespace {

// The parts every account window has, found whichever window it is.
struct Parts {
    QLabel* title = nullptr;
    QList<QLineEdit*> boxes; // in the order of the Enter chain
    QLineEdit* password = nullptr;
    QLineEdit* verify = nullptr;
    QPushButton* save = nullptr;
};

// The pointers are borrowed from the dialog, so use them no longer than it lives. The order in
// boxes is a contract: tests pick boxes by index. In an AccountForm, 2 is Text6, 3 the user name,
// 4 the password and 5 its verification; in frmChangePass, 0 is the user name, 1 the old password,
// 2 the new one and 3 its verification.
Parts partsOf(QDialog& dialog) {
    if (auto* form = qobject_cast<shell::AccountForm*>(&dialog))
        return {form->Label5,
                {form->Text4, form->Text5, form->Text6, form->Text1, form->Text2, form->Text3},
                form->Text2,
                form->Text3,
                form->Command1};
    // A dialog of neither type ends the run here, because the return below would otherwise
    // dereference a null pointer.
    auto* change = qobject_cast<shell::frmChangePass*>(&dialog);
    if (!change)
        qFatal("not an account window");
    return {change->Label7,
            {change->Text1, change->Text2, change->Text3, change->Text4},
            change->Text3,
            change->Text4,
            change->Command2};
}

// Opens the window named by the menu item with the main window in the state it needs.
void openThrough(AccountRun& run, const QString& item, const std::function<void(QDialog&)>& step) {
    // The item decides who is signed in before the menu is used: nobody for mnuFTour, an
    // administrator for mnuMCAd, and a limited user for anything else, which here means
    // mnuMChange.
    if (item == "mnuFTour")
        run.main(); // signed out
    else
        run.signedIn(item == "mnuMCAd" ? "ADMINISTRATOR" : "LIMITED");
    run.pick<QDialog>(qPrintable(item), step);
}

// Comparing the whole list with a single title proves two things at once: that message appeared,
// and no other came before or after it.
QStringList titles(const QList<platform::Message>& messages) {
    QStringList result;
    for (const auto& message : messages)
        result << message.title;
    return result;
}

} // namespace

// Qt Test runs each private slot as a test, once per row of the matching _data slot where there is
// one. Each test builds its own AccountRun, so accounts, messages and recorded waits do not carry
// over. A failing QCOMPARE or QVERIFY inside a step returns from that lambda alone; the checks
// after openThrough still run.
class AccountsTest : public QObject {
    Q_OBJECT

private slots:
    void windowsOpenPlacedWithSaveDisabled_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("title");
        QTest::newRow("administrator")
            << "mnuMCAd" << QRect(400, 200, 294, 266) << "A D M I N I S T R A T O R";
        QTest::newRow("limited user")
            << "mnuFTour" << QRect(400, 200, 294, 266) << "L I M I T E D  U S E R";
        QTest::newRow("password") << "mnuMChange" << QRect(376, 200, 339, 266) << "Change Password";
    }
    void windowsOpenPlacedWithSaveDisabled() {
        QFETCH(QString, item);
        QFETCH(QRect, place);
        QFETCH(QString, title);
        AccountRun run;
        openThrough(run, item, [&](QDialog& window) {
            const Parts parts = partsOf(window);
            QCOMPARE(window.geometry(), place);
            QVERIFY(!(window.windowFlags() & Qt::WindowTitleHint));
            QCOMPARE(parts.title->text(), title);
            QVERIFY(!parts.save->isEnabled());
            // The cursor must start in the first box of the Enter chain, so this also checks the
            // order given by partsOf.
            QCOMPARE(QApplication::focusWidget(), parts.boxes.first());
            for (QLineEdit* box : parts.boxes)
                QVERIFY(box->text().isEmpty());
            QCOMPARE(parts.password->echoMode(), QLineEdit::Password);
            QCOMPARE(parts.verify->echoMode(), QLineEdit::Password);
            QCOMPARE(parts.boxes.first()->echoMode(), QLineEdit::Normal);
        });
        // Checked after the step has returned, so it covers closing as well: one window in total,
        // and no message on the way in or out.
        QCOMPARE(run.run.modals.opened, 1);
        QVERIFY(run.run.messages.messages.isEmpty());
    }

    // Enter in the verify box: a mismatch empties it and keeps Save disabled; agreement
    // enables Save and saves at once (here stopping at the window's empty-field message).
    void verificationEnablesSaveAndSaves_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("mismatch");
        QTest::addColumn<QString>("mismatchTitle");
        QTest::addColumn<QString>("emptyField");
        QTest::addColumn<QString>("emptyFieldTitle");
        // The two account windows share this wording, while the password window has its own texts
        // and titles. All are compared exactly, so punctuation and spelling here must follow the
        // windows.
        const QString typeMismatch = "Type mismatch.!\nMake sure that you type it correctly.";
        QTest::newRow("administrator") << "mnuMCAd" << typeMismatch << "Invalid Input"
                                       << "Fields cannot contain a null value."
                                       << "Saving Data Failed";
        QTest::newRow("limited user") << "mnuFTour" << typeMismatch << "Invalid Input"
                                      << "Fields cannot contain a null value."
                                      << "Saving Data Failed";
        QTest::newRow("password") << "mnuMChange"
                                  << "Type mismatch..!Please retype you password."
                                  << "Critical Error"
                                  << "Please complete the fields!!!"
                                  << "Error!";
    }
    void verificationEnablesSaveAndSaves() {
        QFETCH(QString, item);
        QFETCH(QString, mismatch);
        QFETCH(QString, mismatchTitle);
        QFETCH(QString, emptyField);
        QFETCH(QString, emptyFieldTitle);
        AccountRun run;
        auto& messages = run.run.messages;
        const int rowsBefore = run.accounts().size();
        openThrough(run, item, [&](QDialog& window) {
            const Parts parts = partsOf(window);
            // The other boxes stay empty on purpose. That is what makes the later save stop at the
            // empty-field message instead of writing an account.
            parts.password->setFocus();
            QTest::keyClicks(parts.password, "pass123");
            parts.verify->setFocus();
            QTest::keyClicks(parts.verify, "pass124");
            QTest::keyClick(parts.verify, Qt::Key_Return);
            QCOMPARE(messages.texts(), QStringList{mismatch});
            QCOMPARE(messages.last().icon, Icon::Critical);
            QCOMPARE(messages.last().title, mismatchTitle);
            // The first entry survives a mismatch. Only the verification is emptied and keeps the
            // focus, so it can be typed again straight away.
            QCOMPARE(parts.password->text(), QString("pass123"));
            QVERIFY(parts.verify->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), parts.verify);
            QVERIFY(!parts.save->isEnabled());

            // Without this the mismatch message would still be in the list, and the exact
            // comparison below would fail.
            messages.clear();
            // No box is passed, so this relies on the focus having stayed in the verify box, as
            // checked above.
            typeEnter("pass123");
            QCOMPARE(messages.texts(), QStringList{emptyField});
            QCOMPARE(messages.last().icon, Icon::Critical);
            QCOMPARE(messages.last().title, emptyFieldTitle);
            QVERIFY(parts.save->isEnabled());
            QVERIFY(window.isVisible());
        });
        QCOMPARE(run.accounts().size(), rowsBefore);
    }

    // A refused write shows the data control's error and nothing else: no completion, the
    // window open with its boxes and Save as they were.
    void refusedWriteShowsNoCompletion_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("administrator added")
            << "mnuMCAd"
            << "INSERT" << QStringList{"REYES", "MARIA", "L", "boss", "pass123", "pass123"};
        // This row needs a name that leads the save to an UPDATE. If the save inserted instead,
        // the trigger would not fire and the expected error would be missing.
        QTest::newRow("administrator rewritten")
            << "mnuMCAd"
            << "UPDATE" << QStringList{"SANTOS", "ANA", "R", "boss", "pass123", "pass123"};
        QTest::newRow("limited user added")
            << "mnuFTour"
            << "INSERT" << QStringList{"REYES", "MARIA", "L", "clerk", "pass123", "pass123"};
        QTest::newRow("password changed")
            << "mnuMChange"
            << "UPDATE" << QStringList{"admin", "secret1", "pass123", "pass123"};
    }
    void refusedWriteShowsNoCompletion() {
        QFETCH(QString, item);
        QFETCH(QString, refused);
        QFETCH(QStringList, typed);
        AccountRun run;
        // RAISE(ABORT) makes the matching statement fail and undoes its changes. The trigger
        // blocks one verb only, so reading Table1 still works and the window gets as far as its
        // write.
        run.run.folder.exec(QString("CREATE TRIGGER refuse BEFORE %1 ON Table1 "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(refused));
        const QList<QVariantList> before = run.accounts();
        const QString storedBefore = run.storedPassword(1);
        openThrough(run, item, [&](QDialog& window) {
            const Parts parts = partsOf(window);
            // No Return is sent between the boxes, so the single Return after the loop starts both
            // the verification and the save. The typed list needs one value per box, in chain
            // order: six for the account windows, four for the password window.
            for (QLineEdit* box : parts.boxes) {
                box->setFocus();
                QTest::keyClicks(box, typed.at(parts.boxes.indexOf(box)));
            }
            QTest::keyClick(parts.verify, Qt::Key_Return);
            QCOMPARE(titles(run.run.messages.messages), QStringList{"Database Error"});
            QVERIFY(run.run.messages.last().text.contains("Table1"));
            QVERIFY(window.isVisible());
            QVERIFY(parts.save->isEnabled());
            for (QLineEdit* box : parts.boxes)
                QCOMPARE(box->text(), typed.at(parts.boxes.indexOf(box)));
        });
        QCOMPARE(run.accounts(), before);
        QCOMPARE(run.storedPassword(1), storedBefore);
    }

    // A test whose read fails neither moves on nor shows its own result.
    void unreadableAccountsStopTheTest_data() {
        QTest::addColumn<QString>("item");
        // An index into Parts::boxes: 2 and 4 are Text6 and Text2 of the registration, 1 is Text2
        // of the password window.
        QTest::addColumn<int>("testedBox");
        QTest::newRow("registration name test") << "mnuFTour" << 2;
        QTest::newRow("registration account test") << "mnuFTour" << 4;
        QTest::newRow("old-password test") << "mnuMChange" << 1;
    }
    void unreadableAccountsStopTheTest() {
        QFETCH(QString, item);
        QFETCH(int, testedBox);
        AccountRun run;
        // With the table gone before the window opens, the lookup started by Return fails at the
        // read itself, not by finding no match.
        run.run.folder.exec("DROP TABLE Table1");
        openThrough(run, item, [&](QDialog& window) {
            QLineEdit* box = partsOf(window).boxes.at(testedBox);
            box->setFocus();
            QTest::keyClicks(box, "X");
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(titles(run.run.messages.messages), QStringList{"Database Error"});
            // Focus still in the tested box shows that the Enter chain did not advance.
            QCOMPARE(QApplication::focusWidget(), box);
            QCOMPARE(box->text(), QString("X"));
        });
    }

    // Each comparison of a typed password outside the sign-in waits once a few have failed:
    // no wait at first, then twice as long each time up to a ceiling; a match starts again.
    // The messages stay those of the window.
    void failedComparisonsWaitLongerEachTime_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("old-password test") << "mnuMChange";
        // The suffix belongs to this test and is no menu item. section(':', 0, 0) cuts it off
        // before opening, and leaves names without a colon unchanged.
        QTest::newRow("password change save") << "mnuMChange:save";
        QTest::newRow("registration account test") << "mnuFTour";
    }
    void failedComparisonsWaitLongerEachTime() {
        QFETCH(QString, item);
        AccountRun run;
        auto& messages = run.run.messages;
        const bool bySave = item.endsWith(":save");
        // Ten failures give seven waits: the first three are free, then the wait doubles from 1000
        // to 16000. The next doubling would be 32000, so the ceiling of 30000 applies to the ninth
        // and tenth.
        const QList<int> growing{1000, 2000, 4000, 8000, 16000, 30000, 30000};
        openThrough(run, item.section(':', 0, 0), [&](QDialog& window) {
            const Parts parts = partsOf(window);
            auto* change = qobject_cast<shell::frmChangePass*>(&window);
            QLineEdit* username = parts.boxes.at(change ? 0 : 3);
            QLineEdit* password = change ? change->Text2 : parts.password;
            if (bySave) {
                // Save is enabled by an agreeing verification first.
                QTest::keyClick(parts.verify, Qt::Key_Return);
                // Both password boxes are still empty here, and two empty entries count as
                // agreeing.
                QVERIFY(parts.save->isEnabled());
            }
            // One complete attempt. All boxes it needs are filled anew, so it does not depend on
            // what the previous refusal left in them, and the messages are cleared so that the
            // list holds this attempt's alone.
            const auto attempt = [&](const QString& typed) {
                messages.clear();
                username->setText("admin");
                password->setText(typed);
                if (!bySave) {
                    QTest::keyClick(password, Qt::Key_Return);
                    return;
                }
                // The new password and its verification agree, which leaves the old password as
                // the reason for a refusal.
                change->Text3->setText("newpass1");
                change->Text4->setText("newpass1");
                QTest::mouseClick(parts.save, Qt::LeftButton);
            };
            // For the registration, "Available Account." is the failed comparison: the name admin
            // exists, but not with the typed password.
            const QString refusal = !change  ? "Available Account."
                                    : bySave ? "Access denied!!! File did not match!!!"
                                             : "Password not match in the said Username.!";
            for (int i = 1; i <= 10; ++i) {
                attempt("wrong" + QString::number(i));
                QCOMPARE(messages.texts(), QStringList{refusal});
            }
            QCOMPARE(run.waits.delays, growing);

            // The right password still gets through after the same wait.
            attempt("secret1");
            // The wait comes before the comparison, so its result cannot shorten it: the eighth
            // entry is again 30000, although this password is right.
            QCOMPARE(run.waits.delays.size(), growing.size() + 1);
            QCOMPARE(run.waits.delays.back(), 30000);
            QVERIFY(!messages.texts().contains(refusal));
            if (bySave)
                return; // the password is changed and the window closed

            // A match starts the count again.
            for (int i = 1; i <= 3; ++i)
                attempt("wrong");
            // Three failures after the match add no entry, so the count stays at eight. The
            // fourth, below, waits 1000 again, not 30000.
            QCOMPARE(run.waits.delays.size(), growing.size() + 1);
            attempt("wrong");
            QCOMPARE(run.waits.delays.back(), 1000);
        });
    }
    // A registration's account test on a new user name guesses nothing: many registrations in
    // a run never meet the delay.
    void newUserNamesAreNoGuesses() {
        AccountRun run;
        openThrough(run, "mnuFTour", [&](QDialog& window) {
            const Parts parts = partsOf(window);
            // Six attempts go past the three free ones. If unknown names counted as failures, the
            // fourth to sixth would record 1000, 2000 and 4000. The message is the same as for a
            // wrong password, so the empty list of waits is what tells the two cases apart.
            for (int i = 1; i <= 6; ++i) {
                run.run.messages.clear();
                parts.boxes.at(3)->setText("clerk" + QString::number(i));
                parts.password->setText("pass");
                QTest::keyClick(parts.password, Qt::Key_Return);
                QCOMPARE(run.run.messages.texts(), QStringList{"Available Account."});
            }
            QVERIFY(run.waits.delays.isEmpty());
        });
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccountsTest)
#include "tst_accounts.moc"
