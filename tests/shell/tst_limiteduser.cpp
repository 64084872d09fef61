/*
 * Registers limited accounts through the window that mnuFTour opens, and checks what is refused,
 * what is saved and where the focus goes. Enter carries the user from box to box; on that way the
 * name triple is tested after the third box and the user name with its password after the fifth,
 * while Enter in the last box saves. Each test builds its own AccountRun, which starts with one
 * administrator, so the account added or registered next is number 2. Window checks run in the
 * callback given to pick, and stored accounts are read after it returns.
 */
#include "AccountSteps.h"

#include "platform/PictureButton.h"
#include "shell/LoginForm.h"
#include "shell/frmLimited.h"

using platform::Icon;
using shell::frmLimited;

namespace {

// The order is the one in which the boxes are filled: three name parts, user name, password,
// password again. boxesReachedWithoutEnterSkipTheTests pairs it with its texts by index, so the
// order must stay.
QList<QLineEdit*> boxesOf(const frmLimited& window) {
    return {window.Text4, window.Text5, window.Text6, window.Text1, window.Text2, window.Text3};
}

} // namespace

class LimitedUserTest : public QObject {
    Q_OBJECT

private slots:
    // Enter in MI: a name triple that any account has is refused and every box emptied.
    void nameTestRefusesATripleInUse_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("administrator's triple") << QStringList{"santos", "ana", "r"} << true;
        QTest::newRow("limited account's triple") << QStringList{"dela cruz", "juan", "p"} << true;
        // Differs from the administrator's triple in the last part alone, which shows that the
        // three parts are compared together.
        QTest::newRow("other middle initial") << QStringList{"santos", "ana", "q"} << false;
    }
    void nameTestRefusesATripleInUse() {
        QFETCH(QStringList, names);
        QFETCH(bool, duplicate);
        AccountRun run;
        run.addAccount("DELA CRUZ", "JUAN", "P", "clerk", "plain1", "LIMITED", false);
        auto& messages = run.run.messages;
        run.pick<frmLimited>("mnuFTour", [&](frmLimited& window) {
            // The account boxes are filled first so that the refusal can be seen to empty all six
            // boxes and not just the three names. Keys sent straight to a box leave the focus
            // where it was, so typeEnter still begins in the first name box.
            for (QLineEdit* box : {window.Text1, window.Text2, window.Text3})
                QTest::keyClicks(box, "typed");
            for (const QString& name : names)
                typeEnter(name);
            // A free triple gives no message: the focus simply goes on to the user name, and the
            // box shows the typed "q" as "Q". The return leaves the callback only.
            if (!duplicate) {
                QVERIFY(messages.messages.isEmpty());
                QCOMPARE(QApplication::focusWidget(), window.Text1);
                QCOMPARE(window.Text6->text(), names[2].toUpper());
                return;
            }
            // The names were typed in small letters but are reported in capitals: "santos", "ana",
            // "r" begin the text with "SANTOS, ANA R.".
            QCOMPARE(messages.texts(),
                     QStringList{names[0].toUpper() + ", " + names[1].toUpper() + " " +
                                 names[2].toUpper() +
                                 ".\nis already exist in the List.!\nDuplicate Data."});
            QCOMPARE(messages.last().icon, Icon::Critical);
            QCOMPARE(messages.last().title, QString("Invalid Input"));
            for (QLineEdit* box : boxesOf(window))
                QVERIFY(box->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), window.Text4);
        });
    }

    // Enter in Password: the same user name with the same password as any account is
    // refused; a user name in use with another password is available.
    void accountTestRefusesAUserNameWithItsPassword_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("exists");
        QTest::newRow("administrator's user name and password") << "admin"
                                                                << "secret1" << true;
        QTest::newRow("plain stored password, typed exactly") << "clerk"
                                                              << "plain1" << true;
        // Passwords are compared by letter case even when stored plain, so PLAIN1 does not count
        // as the clerk's plain1.
        QTest::newRow("plain stored password, other letter case") << "clerk"
                                                                  << "PLAIN1" << false;
        QTest::newRow("user name in use, other password") << "admin"
                                                          << "other1" << false;
        // User names are compared by letter case too: Admin with the administrator's password is
        // still a free account.
        QTest::newRow("user name in other letter case") << "Admin"
                                                        << "secret1" << false;
    }
    void accountTestRefusesAUserNameWithItsPassword() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(bool, exists);
        AccountRun run;
        // The last argument leaves plain1 stored as it is, which the check of the conversion at
        // the end needs.
        run.addAccount("DELA CRUZ", "JUAN", "P", "clerk", "plain1", "LIMITED", false);
        auto& messages = run.run.messages;
        run.pick<frmLimited>("mnuFTour", [&](frmLimited& window) {
            // A triple that no account has, so the name test lets the run go on to the user name.
            for (const QString& name : QStringList{"reyes", "maria", "l"})
                typeEnter(name);
            typeEnter(username);
            typeEnter(password);
            // This is read after the account test has answered, so the names stay in both
            // outcomes.
            QCOMPARE(window.Text4->text(), QString("REYES"));
            if (!exists) {
                QCOMPARE(messages.texts(), QStringList{"Available Account."});
                QCOMPARE(messages.last().icon, Icon::Information);
                QCOMPARE(messages.last().title, QString("Proceed"));
                QCOMPARE(QApplication::focusWidget(), window.Text3);
                QCOMPARE(window.Text2->text(), password);
                return;
            }
            // Unlike a refused name, a refused account empties the user name and password and
            // sends the focus back to the user name.
            QCOMPARE(messages.texts(),
                     QStringList{"Username and Password already Exist.!\nChoose another Account."});
            QCOMPARE(messages.last().title, QString("Warning"));
            QVERIFY(window.Text1->text().isEmpty());
            QVERIFY(window.Text2->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), window.Text1);
        });
        // A plain password that matched is stored in the protected form from now on.
        const QString clerk = run.storedPassword(2);
        // True for one data row only, clerk with plain1. The administrator's row is refused as
        // well, but the match is on the other account, so the clerk's password stays plain; so it
        // does after PLAIN1, which matched nothing.
        QCOMPARE(data::credential::isStoredForm(clerk), username == "clerk" && exists);
        // Holds in either stored form: the conversion changes how the password is kept and not
        // which password is accepted.
        QVERIFY(matches("plain1", clerk));
        QVERIFY(!matches("PLAIN1", clerk));
    }

    // A user name in use with another password is registered; both accounts sign in, each
    // with its own password, and registering signs nobody in.
    void registrationSharesAUserName() {
        AccountRun run;
        auto& messages = run.run.messages;
        run.pick<frmLimited>("mnuFTour", [&](frmLimited& window) {
            for (const QString& typed : QStringList{"reyes", "maria", "l", "admin", "other1"})
                typeEnter(typed);
            // The fifth Enter ran the account test, which found admin with other1 free and moved
            // on to the repeated password.
            QCOMPARE(QApplication::focusWidget(), window.Text3);
            // Enter in the last box saves at once; the window closes and Save is left disabled.
            typeEnter("other1");
            QVERIFY(!window.isVisible());
            QVERIFY(!window.Command1->isEnabled());
        });
        QCOMPARE(messages.texts(), (QStringList{"Available Account.",
                                                "ADMIN is added as \nLIMITED user of the System"}));
        QCOMPARE(messages.last().icon, Icon::Information);
        QCOMPARE(messages.last().title, QString("Process Complete"));
        // The names are stored in capitals but the user name as typed, although the message above
        // shows it as ADMIN.
        QCOMPARE(run.accounts().last(), (QVariantList{"REYES", "MARIA", "L", "admin", "LIMITED"}));
        QVERIFY(matches("secret1", run.storedPassword(1)));
        QVERIFY(matches("other1", run.storedPassword(2)));
        // Registering leaves the session as it was: the tour can still be picked and Log-out
        // cannot.
        QVERIFY(!data::isSignedIn(run.main().state()));
        QVERIFY(run.main().menus().isReachable("mnuFTour"));
        QVERIFY(!run.main().menus().isReachable("mnuLO"));

        messages.clear();
        shell::LoginForm login(run.run.shell);
        QVERIFY(showActive(login));
        // Two accounts are now called admin, so the password decides which one signs in: other1
        // leads to the LIMITED one.
        attemptSignIn(login, "admin", "other1");
        QCOMPARE(messages.texts(), QStringList{"LIMITED is now Log-in."});
    }

    // The tests run only from the Enter chain: boxes reached without it are saved as typed.
    void boxesReachedWithoutEnterSkipTheTests() {
        AccountRun run;
        run.pick<frmLimited>("mnuFTour", [&](frmLimited& window) {
            // These repeat the administrator's names, user name and password in full, which the
            // Enter chain would refuse twice.
            const QStringList typed{"SANTOS", "ANA", "R", "admin", "secret1", "secret1"};
            const QList<QLineEdit*> boxes = boxesOf(window);
            for (int i = 0; i < boxes.size(); ++i)
                QTest::keyClicks(boxes[i], typed[i]);
            // The only Enter pressed is in the last box, so neither test gets its turn.
            QTest::keyClick(window.Text3, Qt::Key_Return);
            QVERIFY(!window.isVisible());
        });
        // One message only: "Available Account." is missing because the account test did not run.
        QCOMPARE(run.run.messages.texts(),
                 QStringList{"ADMIN is added as \nLIMITED user of the System"});
        QCOMPARE(run.accounts().size(), 2);
        QCOMPARE(run.accounts().last().last(), QVariant("LIMITED"));
    }

    // Cancel empties the boxes and leaves Save as it was; Save then refuses the empty boxes.
    void cancelKeepsSaveEnabled() {
        AccountRun run;
        auto& messages = run.run.messages;
        run.pick<frmLimited>("mnuFTour", [&](frmLimited& window) {
            // Everything but MI: the verification enables Save, which stops at the empty box.
            for (QLineEdit* box :
                 {window.Text4, window.Text5, window.Text1, window.Text2, window.Text3})
                QTest::keyClicks(box, "X");
            // The keys above went straight to the boxes without moving the focus, so it is set
            // here before Enter.
            window.Text3->setFocus();
            QTest::keyClick(window.Text3, Qt::Key_Return);
            QCOMPARE(messages.texts(), QStringList{"Fields cannot contain a null value."});
            QVERIFY(window.Command1->isEnabled());

            QTest::mouseClick(window.Command2, Qt::LeftButton);
            for (QLineEdit* box : boxesOf(window))
                QVERIFY(box->text().isEmpty());
            // Save is still enabled although there is nothing left to save, so the check for empty
            // boxes has to stop the next click.
            QVERIFY(window.Command1->isEnabled());

            messages.clear();
            QTest::mouseClick(window.Command1, Qt::LeftButton);
            QCOMPARE(messages.texts(), QStringList{"Fields cannot contain a null value."});
            QCOMPARE(messages.last().title, QString("Saving Data Failed"));
            QVERIFY(window.isVisible());

            QTest::mouseClick(window.Command3, Qt::LeftButton);
            QVERIFY(!window.isVisible());
        });
        // Only the administrator is left: neither of the two refused saves wrote an account.
        QCOMPARE(run.accounts().size(), 1);
    }
};

QTEST_MAIN(LimitedUserTest)
#include "tst_limiteduser.moc"
