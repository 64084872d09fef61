#include "AccountSteps.h"

#include "platform/PictureButton.h"
#include "platform/ProgramInfo.h"
#include "shell/frmChangePass.h"

using platform::Icon;
using shell::frmChangePass;

namespace {

QList<QLineEdit*> boxesOf(const frmChangePass& window) {
    return {window.Text1, window.Text2, window.Text3, window.Text4};
}

} // namespace

class ChangePasswordTest : public QObject {
    Q_OBJECT

private slots:
    // Whoever types an account's user name and current password gives it a new password;
    // of two accounts sharing the user name only the one whose password was typed changes.
    void changesTheAccountWhosePasswordIsTyped_data() {
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("changedRow");
        QTest::newRow("administrator's, by a limited user") << "LIMITED"
                                                            << "secret1" << 1;
        QTest::newRow("second account with the user name") << "ADMINISTRATOR"
                                                           << "other1" << 2;
    }
    void changesTheAccountWhosePasswordIsTyped() {
        QFETCH(QString, signedIn);
        QFETCH(QString, current);
        QFETCH(int, changedRow);
        AccountRun run;
        run.addAccount("DELA CRUZ", "JUAN", "P", "admin", "other1", "LIMITED");
        const QList<QVariantList> accounts = run.accounts();
        const QString untouched = run.storedPassword(3 - changedRow);
        run.signedIn(signedIn, "DELA CRUZ", "JUAN", "P");
        auto& messages = run.run.messages;

        run.pick<frmChangePass>("mnuMChange", [&](frmChangePass& window) {
            typeEnter("admin");
            QCOMPARE(QApplication::focusWidget(), window.Text2);
            typeEnter(current);
            QCOMPARE(QApplication::focusWidget(), window.Text3);
            typeEnter("newpass1");
            QCOMPARE(QApplication::focusWidget(), window.Text4);
            typeEnter("newpass1");
            QVERIFY(!window.isVisible());
            QVERIFY(!window.Command2->isEnabled());
            for (QLineEdit* box : boxesOf(window))
                QVERIFY(box->text().isEmpty());
        });

        QCOMPARE(messages.texts(), QStringList{"File Was Successfully Change"});
        QCOMPARE(messages.last().icon, Icon::Information);
        QCOMPARE(messages.last().title, platform::programTitle());
        QVERIFY(matches("newpass1", run.storedPassword(changedRow)));
        QVERIFY(!matches(current, run.storedPassword(changedRow)));
        QCOMPARE(run.storedPassword(3 - changedRow), untouched);
        QCOMPARE(run.accounts(), accounts);
        QCOMPARE(run.main().state().UserLevel, signedIn);
    }

    void wrongCurrentPasswordKeepsEveryBox_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("current");
        QTest::newRow("wrong password") << "admin"
                                        << "secret2";
        QTest::newRow("password in other letter case") << "admin"
                                                       << "SECRET1";
        QTest::newRow("unknown user name") << "nobody"
                                           << "secret1";
    }
    void wrongCurrentPasswordKeepsEveryBox() {
        QFETCH(QString, username);
        QFETCH(QString, current);
        AccountRun run;
        const QString stored = run.storedPassword(1);
        run.signedIn("ADMINISTRATOR");
        run.pick<frmChangePass>("mnuMChange", [&](frmChangePass& window) {
            QTest::keyClicks(window.Text3, "new");
            QTest::keyClicks(window.Text4, "verify");
            typeEnter(username);
            typeEnter(current);
            QCOMPARE(run.run.messages.texts(),
                     QStringList{"Password not match in the said Username.!"});
            QCOMPARE(run.run.messages.last().icon, Icon::Critical);
            QVERIFY(run.run.messages.last().title.isEmpty());
            QCOMPARE(QApplication::focusWidget(), window.Text2);
            QCOMPARE(window.Text1->text(), username);
            QCOMPARE(window.Text2->text(), current);
            QCOMPARE(window.Text3->text(), QString("new"));
            QCOMPARE(window.Text4->text(), QString("verify"));
            QVERIFY(!window.Command2->isEnabled());
        });
        QCOMPARE(run.storedPassword(1), stored);
    }

    // Save tests the current password and the verification again. An agreeing but empty
    // verification enables Save, which refuses the empty boxes first.
    void saveTestsTheBoxesAgain_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<bool>("changed");
        QTest::newRow("current password edited") << "secret2"
                                                 << "newpass1"
                                                 << "newpass1" << false;
        QTest::newRow("new password edited") << "secret1"
                                             << "newpass2"
                                             << "newpass1" << false;
        QTest::newRow("every box agrees") << "secret1"
                                          << "newpass1"
                                          << "newpass1" << true;
    }
    void saveTestsTheBoxesAgain() {
        QFETCH(QString, current);
        QFETCH(QString, newPassword);
        QFETCH(QString, verify);
        QFETCH(bool, changed);
        AccountRun run;
        const QString stored = run.storedPassword(1);
        run.signedIn("LIMITED");
        auto& messages = run.run.messages;
        run.pick<frmChangePass>("mnuMChange", [&](frmChangePass& window) {
            QTest::keyClicks(window.Text1, "admin");
            QTest::keyClicks(window.Text2, "secret1");
            QTest::keyClick(window.Text4, Qt::Key_Return);
            QCOMPARE(messages.texts(), QStringList{"Please complete the fields!!!"});
            QCOMPARE(messages.last().icon, Icon::Critical);
            QCOMPARE(messages.last().title, QString("Error!"));
            QVERIFY(window.Command2->isEnabled());

            messages.clear();
            window.Text2->setText(current);
            QTest::keyClicks(window.Text3, newPassword);
            QTest::keyClicks(window.Text4, verify);
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            if (changed) {
                QCOMPARE(messages.texts(), QStringList{"File Was Successfully Change"});
                QVERIFY(!window.isVisible());
                return;
            }
            QCOMPARE(messages.texts(), QStringList{"Access denied!!! File did not match!!!"});
            QCOMPARE(messages.last().icon, Icon::Information);
            QCOMPARE(messages.last().title, platform::programTitle());
            QCOMPARE(window.Text1->text(), QString("admin"));
            for (QLineEdit* box : {window.Text2, window.Text3, window.Text4})
                QVERIFY(box->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), window.Text2);
            QVERIFY(window.Command2->isEnabled());
            QVERIFY(window.isVisible());

            // Cancel empties every box and leaves Save as it is.
            QTest::mouseClick(window.Command3, Qt::LeftButton);
            for (QLineEdit* box : boxesOf(window))
                QVERIFY(box->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), window.Text1);
            QVERIFY(window.Command2->isEnabled());
        });
        QCOMPARE(matches("newpass1", run.storedPassword(1)), changed);
        if (!changed)
            QCOMPARE(run.storedPassword(1), stored);
    }

    // The current password stored plain is accepted once typed exactly, and the new one is
    // stored in the protected form.
    void plainCurrentPasswordIsReplacedProtected() {
        AccountRun run;
        run.run.folder.exec("UPDATE Table1 SET password = 'plain1'");
        run.signedIn("ADMINISTRATOR");
        run.pick<frmChangePass>("mnuMChange", [&](frmChangePass& window) {
            for (const QString& typed : QStringList{"admin", "plain1", "newpass1", "newpass1"})
                typeEnter(typed);
            QVERIFY(!window.isVisible());
        });
        QCOMPARE(run.run.messages.texts(), QStringList{"File Was Successfully Change"});
        QVERIFY(data::credential::isStoredForm(run.storedPassword(1)));
        QVERIFY(matches("newpass1", run.storedPassword(1)));
    }

    void backClosesWithoutSaving() {
        AccountRun run;
        const QString stored = run.storedPassword(1);
        run.signedIn("ADMINISTRATOR");
        run.pick<frmChangePass>("mnuMChange", [&](frmChangePass& window) {
            QTest::keyClicks(window.Text1, "admin");
            QTest::keyClicks(window.Text2, "secret1");
            QTest::keyClicks(window.Text3, "newpass1");
            QTest::keyClicks(window.Text4, "newpass1");
            QTest::mouseClick(window.Command4, Qt::LeftButton);
            QVERIFY(!window.isVisible());
        });
        QVERIFY(run.run.messages.messages.isEmpty());
        QCOMPARE(run.storedPassword(1), stored);
    }
};

QTEST_MAIN(ChangePasswordTest)
#include "tst_changepassword.moc"
