/*
 * Types and pastes control characters into the boxes of the officer, account, password and
 * unlock-code forms and checks that the save is refused. Each data row gives a menu item, a box
 * caption and a text, and a single test body branches on the menu item to reach the right form.
 * The stored tables and the main window's state are copied before the save and compared after it,
 * so a refusal message followed by a partial write still fails.
 */
#include "AccountSteps.h"

#include "platform/PictureButton.h"
#include "shell/frmAdmin.h"
#include "shell/frmChangeCode.h"
#include "shell/frmChangePass.h"
#include "shell/frmLimited.h"

#include <QLineEdit>

using namespace shell;

namespace {

// The account form filled in, the text pasted into the box of the caption, the verification
// made to agree, and Enter there, which saves.
void saveAccount(AccountForm& window, const QString& caption, const QString& text) {
    // The names must match the captions in the data rows exactly, because the second loop compares
    // against them; an unlisted caption would paste nothing.
    const QList<std::pair<QString, QLineEdit*>> boxes{{"Lastname", window.Text4},
                                                      {"Firstname", window.Text5},
                                                      {"MI", window.Text6},
                                                      {"Username", window.Text1},
                                                      {"Password", window.Text2}};
    // Every box gets a plain value first, its caption in capitals such as LASTNAME, or Q for MI,
    // so the pasted text is the only odd one.
    for (const auto& [name, box] : boxes)
        box->setText(name == "MI" ? QString("Q") : name.toUpper());
    // Pasting has to follow the filling, or setText would overwrite the pasted text.
    for (const auto& [name, box] : boxes)
        if (name == caption)
            paste(box, text);
    // Read back from the box rather than from the text argument, so in the Password row both boxes
    // hold the same characters and a mismatch cannot cause the refusal.
    window.Text3->setText(window.Text2->text());
    window.Text3->setFocus();
    QTest::keyClick(window.Text3, Qt::Key_Return);
}

} // namespace

// Qt Test pairs the two slots by the _data suffix and runs the test once for each row, so both
// must be renamed together.
class PastedTextTest : public QObject {
    Q_OBJECT

private slots:
    // A pasted control character in an officer's name or an account's box is refused at the
    // save, naming the box; nothing is stored.
    void refusedAtTheSave_data() {
        QTest::addColumn<QString>("save");
        // In the account rows this also chooses the box to paste into; in the others it serves
        // only for the expected message.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("school president, tab") << "mnuMCSP"
                                               << "School President"
                                               << "DR.\tCRUZ";
        QTest::newRow("HRMO officer, line feed") << "mnuMCHRO"
                                                 << "HRMO Officer"
                                                 << "MS.\nREYES";
        QTest::newRow("administrator's last name, tab") << "mnuMCAd"
                                                        << "Lastname"
                                                        << "LIM\tA";
        // A plain literal would end at the NUL when converted, so that character is built by
        // itself and joined to the rest, giving five characters.
        QTest::newRow("administrator's user name, NUL first")
            << "mnuMCAd"
            << "Username" << QString(QChar(0)) + "root";
        QTest::newRow("administrator's password, tab") << "mnuMCAd"
                                                       << "Password"
                                                       << "pass\t1";
        QTest::newRow("limited user's first name, tab") << "mnuFTour"
                                                        << "Firstname"
                                                        << "ANA\t";
        QTest::newRow("limited user's middle initial, 0x01") << "mnuFTour"
                                                             << "MI"
                                                             << "\x01";
        QTest::newRow("limited user's user name, carriage return") << "mnuFTour"
                                                                   << "Username"
                                                                   << "clerk\r";
        QTest::newRow("new password, tab") << "mnuMChange"
                                           << "New password"
                                           << "new\tpass";
        // DEL is 0x7F, while the control characters in the other rows all lie below 0x20, so this
        // row covers the other end of the range.
        QTest::newRow("new unlock code, DEL") << "mnuTCUC"
                                              << "New code"
                                              << "code\x7F";
    }
    void refusedAtTheSave() {
        QFETCH(QString, save);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        AccountRun run;
        // Limited users register while no one is signed in.
        MainForm& main = save == "mnuFTour" ? run.main() : run.signedIn(data::administratorLevel);
        // Reads the tables anew at each call, in a fixed table order and by rowid, so two results
        // can be compared row by row.
        const auto everything = [&run] {
            QList<QVariantList> rows;
            for (const char* table : {"Table1", "Table3", "Table4", "UnlockerCode"})
                rows << run.run.folder.rows(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
            return rows;
        };
        const QList<QVariantList> before = everything();
        // Held as a copy, since comparing the live state with itself afterwards would show no
        // change.
        const data::SignInState state = main.state();

        if (save == "mnuMCSP" || save == "mnuMCHRO") {
            main.menus().item(save)->trigger();
            // The president's name uses Text1 and Command1, the HRMO officer's Text2 and Command4.
            const bool president = save == "mnuMCSP";
            QLineEdit* name = box(main, president ? "Text1" : "Text2");
            paste(name, text);
            QTest::keyClick(name, Qt::Key_Return);
            QTest::mouseClick(button(main, president ? "Command1" : "Command4"), Qt::LeftButton);
        } else if (save == "mnuMCAd")
            run.pick<frmAdmin>("mnuMCAd",
                               [&](frmAdmin& window) { saveAccount(window, caption, text); });
        else if (save == "mnuFTour")
            run.pick<frmLimited>("mnuFTour",
                                 [&](frmLimited& window) { saveAccount(window, caption, text); });
        else if (save == "mnuMChange")
            run.pick<frmChangePass>("mnuMChange", [&](frmChangePass& window) {
                window.Text1->setText("admin");
                window.Text2->setText("secret1");
                paste(window.Text3, text);
                // The confirmation gets the same text, so disagreement between the two boxes is
                // not what is being tested.
                window.Text4->setText(text);
                window.Text4->setFocus();
                QTest::keyClick(window.Text4, Qt::Key_Return);
            });
        else
            run.pick<frmChangeCode>("mnuTCUC", [&](frmChangeCode& window) {
                // Any menu item not matched above ends up here, so a row for another form needs
                // its own branch.
                window.Text1->setText("unlock1");
                paste(window.Text2, text);
                window.Text3->setText(text);
                window.Text3->setFocus();
                QTest::keyClick(window.Text3, Qt::Key_Return);
                QTest::mouseClick(window.Command1, Qt::LeftButton);
            });

        auto& messages = run.run.messages;
        // QVERIFY leaves the test here when no message came, before the last one is asked for.
        QVERIFY(!messages.messages.isEmpty());
        QCOMPARE(described(messages.last()), cannotBeStored(caption));
        QCOMPARE(everything(), before);
        // The officers' names are also kept in memory, where a change would escape the table
        // comparison.
        QCOMPARE(main.state().SchoolPresident, state.SchoolPresident);
        QCOMPARE(main.state().HrmoOfficer, state.HrmoOfficer);
    }
};

QTEST_MAIN(PastedTextTest)
#include "tst_pastedtext.moc"
