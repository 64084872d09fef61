#include "AccountSteps.h"

#include "platform/PictureButton.h"
#include "shell/frmAdmin.h"

using platform::Icon;
using shell::frmAdmin;

namespace {

const QStringList refusal{"You cannot access the ADMINISTRATOR Account.!",
                          "Please contact the ADMINISTRATOR of this system.",
                          "You are a LIMITED User."};

// Types the six boxes through the Enter chain; without Enter in the name boxes their text
// keeps its case and the focus is moved by hand.
void typeAccount(frmAdmin& window, const QStringList& names, const QString& username,
                 const QString& password, bool enterInNames = true) {
    QLineEdit* nameBoxes[] = {window.Text4, window.Text5, window.Text6};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QApplication::focusWidget(), nameBoxes[i]);
        if (enterInNames) {
            typeEnter(names[i]);
            continue;
        }
        QTest::keyClicks(nameBoxes[i], names[i]);
        (i < 2 ? nameBoxes[i + 1] : window.Text1)->setFocus();
    }
    QCOMPARE(QApplication::focusWidget(), window.Text1);
    typeEnter(username);
    QCOMPARE(QApplication::focusWidget(), window.Text2);
    typeEnter(password);
    QCOMPARE(QApplication::focusWidget(), window.Text3);
    typeEnter(password);
}

} // namespace

class AdminAccountTest : public QObject {
    Q_OBJECT

private slots:
    void menuRefusesEveryOtherLevel_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("limited") << "LIMITED";
        QTest::newRow("other letter case") << "Administrator";
        QTest::newRow("trailing blank") << "ADMINISTRATOR ";
    }
    void menuRefusesEveryOtherLevel() {
        QFETCH(QString, level);
        AccountRun run;
        run.signedIn(level);
        run.pick<frmAdmin>("mnuMCAd", [](frmAdmin&) { QFAIL("the window opened"); });
        QCOMPARE(run.run.modals.opened, 0);
        QCOMPARE(run.run.messages.texts(), QStringList{refusal.join('\n')});
        QCOMPARE(run.run.messages.last().icon, Icon::Critical);
        QCOMPARE(run.run.messages.last().title, QString("Request Denied"));
    }

    // The typed name triple finds the first account that has it, of any level, and rewrites
    // it as an administrator account; any other triple adds one.
    void saveRewritesTheTripleOrAddsAnAccount_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("enterInNames");
        QTest::addColumn<QString>("username");
        QTest::addColumn<int>("savedRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("limited account, first of two with the triple")
            << QStringList{"dela cruz", "juan", "p"} << true << "boss" << 2
            << "BOSS Account is Update.";
        QTest::newRow("the administrator's own account")
            << QStringList{"santos", "ana", "r"} << true << "Chief" << 1
            << "CHIEF Account is Update.";
        QTest::newRow("new triple, user name already used")
            << QStringList{"reyes", "maria", "l"} << true << "admin" << 4
            << "ADMIN is Added as \nADMINISTRATOR of the System";
        QTest::newRow("names typed without Enter keep their case")
            << QStringList{"Santos", "Ana", "R"} << false << "boss" << 4
            << "BOSS is Added as \nADMINISTRATOR of the System";
    }
    void saveRewritesTheTripleOrAddsAnAccount() {
        QFETCH(QStringList, names);
        QFETCH(bool, enterInNames);
        QFETCH(QString, username);
        QFETCH(int, savedRow);
        QFETCH(QString, message);
        AccountRun run;
        run.addAccount("DELA CRUZ", "JUAN", "P", "clerk", "plain1", "LIMITED", false);
        run.addAccount("DELA CRUZ", "JUAN", "P", "clerk2", "plain2", "LIMITED", false);
        QList<QVariantList> expected = run.accounts();
        QStringList storedBefore;
        for (int row = 1; row <= 3; ++row)
            storedBefore << run.storedPassword(row);
        run.signedIn("ADMINISTRATOR");

        run.pick<frmAdmin>("mnuMCAd", [&](frmAdmin& window) {
            typeAccount(window, names, username, "newpass1", enterInNames);
            QVERIFY(!window.isVisible());
            QVERIFY(!window.Command1->isEnabled());
        });

        QCOMPARE(run.run.messages.texts(), QStringList{message});
        QCOMPARE(run.run.messages.last().icon, Icon::Information);
        QCOMPARE(run.run.messages.last().title, QString("Process Complete"));
        const QVariantList saved{enterInNames ? names[0].toUpper() : names[0],
                                 enterInNames ? names[1].toUpper() : names[1],
                                 enterInNames ? names[2].toUpper() : names[2], username,
                                 "ADMINISTRATOR"};
        if (savedRow > expected.size())
            expected << saved;
        else
            expected[savedRow - 1] = saved;
        QCOMPARE(run.accounts(), expected);
        QVERIFY(matches("newpass1", run.storedPassword(savedRow)));
        for (int row = 1; row <= 3; ++row)
            if (row != savedRow)
                QCOMPARE(run.storedPassword(row), storedBefore[row - 1]);
        // The main window's state is not touched.
        QCOMPARE(run.main().state().Lastname, QString("SANTOS"));
        QCOMPARE(run.main().state().UserLevel, QString("ADMINISTRATOR"));
    }

    // The level is tested again when Save writes, whatever the menus allowed.
    void saveRefusesAUserWhoIsNotAnAdministrator_data() {
        QTest::addColumn<QString>("level");
        QTest::newRow("limited") << "LIMITED";
        QTest::newRow("signed out") << "";
        QTest::newRow("other letter case") << "administrator";
    }
    void saveRefusesAUserWhoIsNotAnAdministrator() {
        QFETCH(QString, level);
        AccountRun run;
        const QList<QVariantList> before = run.accounts();
        data::SignInState state;
        state.UserLevel = level;
        frmAdmin window(state);
        QVERIFY(showActive(window));
        typeAccount(window, {"reyes", "maria", "l"}, "boss", "newpass1");
        QCOMPARE(run.run.messages.texts(), QStringList{refusal.join('\n')});
        QCOMPARE(run.run.messages.last().title, QString("Request Denied"));
        QCOMPARE(run.accounts(), before);
        QVERIFY(window.isVisible());
    }

    void levelLostWhileTheWindowIsOpenRefusesTheSave() {
        AccountRun run;
        const QString storedBefore = run.storedPassword(1);
        shell::MainForm& main = run.signedIn("ADMINISTRATOR");
        run.pick<frmAdmin>("mnuMCAd", [&](frmAdmin& window) {
            main.state().UserLevel = "LIMITED";
            typeAccount(window, {"santos", "ana", "r"}, "admin", "newpass1");
            QVERIFY(window.isVisible());
        });
        QCOMPARE(run.run.messages.texts(), QStringList{refusal.join('\n')});
        QCOMPARE(run.storedPassword(1), storedBefore);
    }

    // Retrieve Info. fills the boxes from the signed-in account, never its password.
    void retrieveInfoFillsTheSignedInAccount() {
        AccountRun run;
        run.signedIn("ADMINISTRATOR");
        auto& messages = run.run.messages;
        run.pick<frmAdmin>("mnuMCAd", [&](frmAdmin& window) {
            QTest::keyClicks(window.Text2, "typed");
            QTest::keyClicks(window.Text3, "kept");
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            QCOMPARE(window.Text4->text(), QString("SANTOS"));
            QCOMPARE(window.Text5->text(), QString("ANA"));
            QCOMPARE(window.Text6->text(), QString("R"));
            QCOMPARE(window.Text1->text(), QString("admin"));
            QVERIFY(window.Text2->text().isEmpty());
            QCOMPARE(window.Text3->text(), QString("kept"));
            QVERIFY(messages.messages.isEmpty());

            // Without a password Save stops at the empty field.
            window.Text3->clear();
            QTest::keyClick(window.Text3, Qt::Key_Return);
            QCOMPARE(messages.texts(), QStringList{"Fields cannot contain a null value."});
            QVERIFY(window.isVisible());

            window.Text2->setFocus();
            typeEnter("newpass1");
            typeEnter("newpass1");
            QVERIFY(!window.isVisible());
        });
        QCOMPARE(messages.last().text, QString("ADMIN Account is Update."));
        QCOMPARE(run.accounts().size(), 1);
        QVERIFY(matches("newpass1", run.storedPassword(1)));
    }

    void retrieveInfoWithoutTheSignedInAccount() {
        AccountRun run;
        run.signedIn("ADMINISTRATOR", "SANTOS", "ANNA", "R");
        run.pick<frmAdmin>("mnuMCAd", [&](frmAdmin& window) {
            QTest::keyClicks(window.Text4, "TYPED");
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            QCOMPARE(run.run.messages.texts(), QStringList{"No Data to Change.!"});
            QCOMPARE(run.run.messages.last().icon, Icon::Critical);
            QCOMPARE(run.run.messages.last().title, QString("ERROR"));
            QCOMPARE(window.Text4->text(), QString("TYPED"));
            QVERIFY(window.Text1->text().isEmpty());
        });
    }

    void backClosesWithoutSaving() {
        AccountRun run;
        const QList<QVariantList> before = run.accounts();
        run.signedIn("ADMINISTRATOR");
        run.pick<frmAdmin>("mnuMCAd", [&](frmAdmin& window) {
            for (QLineEdit* box : {window.Text4, window.Text5, window.Text6, window.Text1,
                                   window.Text2, window.Text3})
                QTest::keyClicks(box, "X");
            QTest::mouseClick(window.Command3, Qt::LeftButton);
            QVERIFY(!window.isVisible());
        });
        QCOMPARE(run.accounts(), before);
        QVERIFY(run.run.messages.messages.isEmpty());
    }
};

QTEST_MAIN(AdminAccountTest)
#include "tst_adminaccount.moc"
