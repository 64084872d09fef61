#include "DatabaseFiles.h"
#include "MovementSteps.h"

#include "stock/frmOut.h"

#include <QComboBox>
#include <QLineEdit>

using platform::Icon;
using stock::frmOut;

namespace {

const QString insufficient =
    described(Icon::Critical, "Invalid Input",
              "Insufficient Stock.!\nQuantity.field cannot be greater than the Current Stock.");
const QString transactionComplete =
    described(Icon::Information, "Successfull", "Transaction Complete");

using IssueWindow = OpenMovementWindow<frmOut>;

// The issuing window with its stock control in reach, so that a test can make it fail a read.
class ProbedOut : public frmOut {
public:
    using frmOut::Adodc4;
    using frmOut::frmOut;
};

} // namespace

class IssueWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithThePromptSelectedAndNothingListed() {
        MovementFixture fixture;
        for (int n = 0; n < 5; ++n)
            fixture.folder.exec("INSERT INTO ItemOut (TransNo, Qty) VALUES (?, 1)",
                                {QString("INO-000%1").arg(n)});
        frmOut window(fixture.state);
        QVERIFY(showActive(window));

        QCOMPARE(window.geometry(), QRect(216, 133, 715, 593));
        QVERIFY(!(window.windowFlags() & Qt::WindowTitleHint));
        QCOMPARE(window.Label6->text(), QString(" S T O C K   O U T   F O R M"));
        QCOMPARE(window.Command2->toolTip(), QString("Save Transaction"));
        QCOMPARE(window.Command3->toolTip(), QString("Back to Main"));
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(window.Label1->text(), QString("INO-0005"));
        QCOMPARE(window.Label14->text(), QString("0"));
        QCOMPARE(window.Text2->text(), QString("Search here"));
        QCOMPARE(window.DataGrid2->model()->rowCount(), 5);
        QCOMPARE(window.DataCombo1->count(), 2);

        // The prompt ran its search and is selected in the focused box.
        QCOMPARE(QApplication::focusWidget(), window.Text3);
        QCOMPARE(window.Text3->selectedText(), QString("Search Here ItemDescription to Issue"));
        QCOMPARE(window.DataGrid1->model()->rowCount(), 0);
        // The first key typed replaces it and narrows the list.
        QTest::keyClicks(window.Text3, "p");
        QCOMPARE(shownRows(*window.DataGrid1),
                 (QStringList{"IC-0000|PENCIL|BOX", "IC-0001|PAPER|REAM"}));
        // A click empties the box, which lists every item.
        QTest::mouseClick(window.Text3, Qt::LeftButton);
        QVERIFY(window.Text3->text().isEmpty());
        QCOMPARE(window.DataGrid1->model()->rowCount(), 3);
        QVERIFY(fixture.messages.messages.isEmpty());
    }

    // Reading order, and Enter where the window gives it no action presses nothing.
    void keyboardOrderAndQuietEnter() {
        IssueWindow open;
        frmOut& window = open.window;
        for (QWidget* next : std::vector<QWidget*>{window.DataGrid1, window.DataCombo1,
                                                   window.Text1, window.Command2, window.Command3,
                                                   window.Text2, window.DataGrid2, window.Text3}) {
            if (next == window.Command2)
                continue; // disabled until a quantity is accepted: Tab passes it
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }

        open.addInventory("IC-0000", 10, 0);
        open.enterMovement("PENCIL", "4");
        QCOMPARE(QApplication::focusWidget(), window.Command2);
        for (QWidget* quiet : std::vector<QWidget*>{window.Text3, window.DataGrid2}) {
            quiet->setFocus();
            pressEnter();
        }
        QCOMPARE(open.count("ItemOut"), 0);
        QVERIFY(open.messages.messages.isEmpty());
        QVERIFY(window.isVisible());
        // Enter in the log search moves into the log.
        window.Text2->setFocus();
        pressEnter();
        QCOMPARE(QApplication::focusWidget(), window.DataGrid2);
    }

    // The employee list by keyboard: F4 opens it, the arrows move, Enter chooses and closes
    // it; the next Enter moves on to the quantity without a test.
    void employeeChosenByKeyboard() {
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        pickItem(window, "PENCIL");
        QCOMPARE(QApplication::focusWidget(), window.DataCombo1);
        QTest::keyClick(window.DataCombo1, Qt::Key_F4);
        QWidget* popup = window.DataCombo1->view();
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(window.DataCombo1->currentText(), QString("CRUZ"));
        QCOMPARE(QApplication::focusWidget(), window.DataCombo1);
        pressEnter();
        QCOMPARE(QApplication::focusWidget(), window.Text1);
        QVERIFY(open.messages.messages.isEmpty());
    }

    // Enter in the quantity box: every refusal empties the box, shows a current stock of 0
    // and leaves Save disabled; an accepted quantity enables Save, and Enter on it saves that
    // very number.
    void quantityTests_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<double>("stored");

        const QString numbersOnly = described(Icon::Critical, "Invalid Input", "Numbers only.!");
        QTest::newRow("letters") << "abc" << numbersOnly << 0.0;
        QTest::newRow("empty") << "" << numbersOnly << 0.0;
        QTest::newRow("number then letters") << "4x" << numbersOnly << 0.0;
        QTest::newRow("0") << "0" << described(Icon::Critical, "Invalid Input", "Invalid input.!")
                           << 0.0;
        QTest::newRow("00 is zero, not the text 0") << "00"
                                                    << "" << 0.0;
        QTest::newRow("-5") << "-5"
                            << "" << -5.0;
        QTest::newRow("2.5") << "2.5"
                             << "" << 2.5;
        QTest::newRow("above the stock") << "10.5" << insufficient << 0.0;
        QTest::newRow("equal to the stock") << "10"
                                            << "" << 10.0;
    }
    void quantityTests() {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(double, stored);
        IssueWindow open;
        open.addInventory("IC-0000", 10, 1);
        frmOut& window = open.window;
        open.enterMovement("PENCIL", typed);

        if (!refusal.isEmpty()) {
            QCOMPARE(open.messages.messages.size(), 1);
            QCOMPARE(described(open.messages.last()), refusal);
            QVERIFY(window.Text1->text().isEmpty());
            QCOMPARE(window.Label14->text(), QString("0"));
            QVERIFY(!window.Command2->isEnabled());
            QCOMPARE(QApplication::focusWidget(), window.Text1);
            // The stock shown is now 0: a valid quantity is refused until the item is
            // picked again.
            typeEnter("1");
            QCOMPARE(described(open.messages.last()), insufficient);
            QCOMPARE(open.count("ItemOut"), 0);
            return;
        }
        QVERIFY(open.messages.messages.isEmpty());
        QCOMPARE(window.Label14->text(), QString("10"));
        QVERIFY(window.Command2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window.Command2);
        pressEnter();
        QCOMPARE(open.messages.texts(), QStringList{"Transaction Complete"});
        // The next issue starts at the item search; a further Enter there does nothing.
        QCOMPARE(QApplication::focusWidget(), window.Text3);
        pressEnter();
        QVERIFY(window.isVisible());
        const auto rows =
            open.folder.rows("SELECT TransNo, ItemCode, Description, Size, Qty, DateIssue, "
                             "ReceivedBy, ReleasedBy FROM ItemOut");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0], (QVariantList{"INO-0000", "IC-0000", "PENCIL", "BOX", stored,
                                        "01/01/2027", "REYES", "SANTOS, ANA  R."}));
        QCOMPARE(open.balance("IC-0000"), (QList<double>{1 + stored, 10 - stored}));
    }

    // After Save the stock display is empty, whether the save went through or was refused,
    // and the fields are ready for the next issue.
    void displaysAfterSave_data() {
        QTest::addColumn<bool>("complete");
        QTest::newRow("saved") << true;
        QTest::newRow("refused: no employee") << false;
    }
    void displaysAfterSave() {
        QFETCH(bool, complete);
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        pickItem(window, "PENCIL");
        QCOMPARE(window.Label14->text(), QString("10"));
        QCOMPARE(QApplication::focusWidget(), window.DataCombo1);
        if (complete)
            QTest::keyClicks(window.DataCombo1, "REYES");
        pressEnter();
        typeEnter("3");
        QTest::mouseClick(window.Command2, Qt::LeftButton);

        QVERIFY(window.Label14->text().isEmpty());
        QVERIFY(!window.Command2->isEnabled());
        if (!complete) {
            QCOMPARE(described(open.messages.last()),
                     described(Icon::Critical, "Save Data Failed", "Please complete the fields.!"));
            QCOMPARE(open.count("ItemOut"), 0);
            QCOMPARE(window.Label2->text(), QString("IC-0000"));
            return;
        }
        QCOMPARE(described(open.messages.last()), transactionComplete);
        for (const QString& text :
             {window.Label2->text(), window.Label3->text(), window.Label4->text(),
              window.Text1->text(), window.DataCombo1->currentText()})
            QVERIFY(text.isEmpty());
        QCOMPARE(window.Label1->text(), QString("INO-0001"));
        QCOMPARE(shownRows(*window.DataGrid2).size(), 1);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{3, 7}));
        // The next quantity is tested against the empty display, read as 0.
        window.Text1->setFocus();
        typeEnter("1");
        QCOMPARE(described(open.messages.last()), insufficient);
    }

    // After a save the emptied employee list starts again from its first entry, as the box
    // shows nothing chosen.
    void employeeListStartsAgainAfterSave() {
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        open.enterMovement("PENCIL", "1");
        QCOMPARE(QApplication::focusWidget(), window.Command2);
        pressEnter();
        QCOMPARE(described(open.messages.last()), transactionComplete);

        pickItem(window, "PENCIL");
        QCOMPARE(QApplication::focusWidget(), window.DataCombo1);
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QCOMPARE(window.DataCombo1->currentText(), QString("REYES"));
    }

    // Enter on Save, stored or refused, leaves the item search focused with its text selected:
    // the next description typed replaces the last one.
    void nextSearchReplacesTheLast_data() {
        QTest::addColumn<bool>("complete");
        QTest::newRow("saved") << true;
        QTest::newRow("refused: no employee") << false;
    }
    void nextSearchReplacesTheLast() {
        QFETCH(bool, complete);
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        open.addInventory("IC-0001", 10, 0);
        frmOut& window = open.window;
        pickItem(window, "PEN");
        if (complete)
            QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        pressEnter();
        typeEnter("1");
        QCOMPARE(QApplication::focusWidget(), window.Command2);
        pressEnter();
        QCOMPARE(open.messages.texts().size(), 1);

        QCOMPARE(QApplication::focusWidget(), window.Text3);
        QCOMPARE(window.Text3->selectedText(), QString("PEN"));
        QTest::keyClicks(QApplication::focusWidget(), "PAP");
        QCOMPARE(window.Text3->text(), QString("PAP"));
        QCOMPARE(shownRows(*window.DataGrid1), QStringList{"IC-0001|PAPER|REAM"});
    }

    // Save tests the quantity again: one raised after its acceptance is refused.
    void saveTestsTheQuantityAgain() {
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        open.enterMovement("PENCIL", "10");
        QVERIFY(window.Command2->isEnabled());
        // Raised to 100 without Enter.
        window.Text1->setFocus();
        QTest::keyClick(window.Text1, Qt::Key_End);
        QTest::keyClicks(window.Text1, "0");
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(described(open.messages.last()), insufficient);
        QCOMPARE(open.count("ItemOut"), 0);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{0, 10}));
    }

    // A save whose stock control failed a read since the pick is refused: the stock shown may
    // not be what is stored. Picked again, the item is read anew and the save goes through.
    void saveRefusedAfterAFailedRead() {
        OpenMovementWindow<ProbedOut> open;
        open.addInventory("IC-0000", 10, 0);
        ProbedOut& window = open.window;
        open.enterMovement("PENCIL", "4");
        QVERIFY(window.Command2->isEnabled());
        sqlite3_busy_timeout(window.Adodc4.connection().handle(), 0);
        {
            ExclusiveLock other;
            window.Adodc4.RecordCount();
        }
        QTRY_COMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("Database Error"));
        window.Command2->setFocus();
        pressEnter();
        QCOMPARE(described(open.messages.last()), unreadRefusal);
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(open.count("ItemOut"), 0);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{0, 10}));

        pickItem(window, "PENCIL");
        retype(window.Text1, "4");
        pressEnter();
        QCOMPARE(described(open.messages.last()), transactionComplete);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{4, 6}));
    }

    // An item that was never received is refused at the pick.
    void refusedPick() {
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        open.enterMovement("PENCIL", "2");
        QVERIFY(window.Command2->isEnabled());

        pickItem(window, "GLUE");
        QCOMPARE(described(open.messages.last()),
                 described(Icon::Critical, "Invalid Choice",
                           "You can't Issue this Item.\nItem not Found in the Receive Section.!\n"
                           "Please check your Stocks."));
        QCOMPARE(window.Label14->text(), QString("0"));
        for (const QString& text :
             {window.Label2->text(), window.Label3->text(), window.Label4->text(),
              window.Text1->text(), window.DataCombo1->currentText()})
            QVERIFY(text.isEmpty());
        QCOMPARE(window.Label1->text(), QString("INO-0000"));
        QCOMPARE(shownRows(*window.DataGrid1), QStringList{"IC-0002|GLUE|TUBE"});
    }

    // The movement row and its posting are stored together or not at all. A refused write, or
    // an item whose row has gone, is told once, after the transaction has ended.
    void failedPostingLeavesNoIssue_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("shown");
        const QString unsaved = "The issue could not be saved.\n"
                                "Nothing was saved: the stock balance is unchanged.";
        QTest::newRow("the second write fails") << "write" << QStringList{"Database Error"};
        QTest::newRow("the item's row is gone") << "row gone" << QStringList{"Deduction Failed"};
        QTest::newRow("inventory emptied") << "table emptied" << QStringList{"Deduction Failed"};
    }
    void failedPostingLeavesNoIssue() {
        QFETCH(QString, failure);
        QFETCH(QStringList, shown);
        IssueWindow open;
        open.addInventory("IC-0001", 3, 0);
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        open.enterMovement("PENCIL", "4");
        QList<bool> writable;
        open.messages.onMessage = [&](const platform::Message&) {
            writable << open.folder.writableElsewhere();
        };
        if (failure == "write")
            open.failInventoryWrites();
        else
            open.folder.exec(failure == "row gone" ? "DELETE FROM Inventory WHERE ItemCode = "
                                                     "'IC-0000'"
                                                   : "DELETE FROM Inventory");
        pressEnter();

        QStringList titles;
        for (const platform::Message& message : open.messages.messages)
            titles << message.title;
        QCOMPARE(titles, shown);
        QVERIFY(!writable.contains(false));
        if (failure == "write")
            QVERIFY(open.messages.last().text.endsWith("disk I/O error\n"
                                                       "None of the changes was kept."));
        else
            QCOMPARE(described(open.messages.last()),
                     described(Icon::Exclamation, "Deduction Failed",
                               "No item to Deduct.!\nThe issue could not be saved: the item has "
                               "no row in the Inventory.\nNothing was saved: the stock balance "
                               "is unchanged."));
        QVERIFY(!open.messages.texts().contains("Transaction Complete"));
        QCOMPARE(open.count("ItemOut"), 0);
        QVERIFY(window.DataGrid2->model()->rowCount() == 0);
        if (failure == "write")
            QCOMPARE(open.balance("IC-0000"), (QList<double>{0, 10}));
        QCOMPARE(window.Label1->text(), QString("INO-0000"));
    }

    // Of two inventory rows with the item's code, the pick reads and the issue changes the
    // first only.
    void onlyTheItemsFirstRowChanges() {
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        open.addInventory("IC-0000", 50, 0);
        // 12 is above the first row's stock, though not the second's.
        open.enterMovement("PENCIL", "12");
        QCOMPARE(described(open.messages.last()), insufficient);
        pickItem(open.window, "PENCIL");
        QCOMPARE(open.window.Label14->text(), QString("10"));
        QTest::keyClicks(open.window.DataCombo1, "REYES");
        pressEnter();
        typeEnter("3");
        pressEnter();
        QCOMPARE(open.messages.texts().last(), QString("Transaction Complete"));
        QCOMPARE(open.balances("IC-0000"), (QList<QList<double>>{{3, 7}, {0, 50}}));
    }

    // The level is tested again when the issue is written.
    void saveRefusesALimitedUser() {
        IssueWindow open;
        open.addInventory("IC-0000", 10, 0);
        open.enterMovement("PENCIL", "4");
        open.state.UserLevel = data::limitedLevel;
        pressEnter();
        QCOMPARE(described(open.messages.last()),
                 described(Icon::Critical, "Request Denied",
                           "You cannot save a transaction.!\n"
                           "Please contact the ADMINISTRATOR of this system.\n"
                           "You are a LIMITED User."));
        QCOMPARE(open.count("ItemOut"), 0);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{0, 10}));
    }

    // The log search narrows the log and stays in force over a save; numbering covers the
    // whole table.
    void logSearchStaysInForce() {
        IssueWindow open([](MovementFixture& fixture) {
            fixture.folder.exec(
                "INSERT INTO ItemOut (TransNo, ItemCode, Description, Qty, ReceivedBy) VALUES "
                "('INO-0000', 'IC-0001', 'PAPER', 1, 'CRUZ'), ('INO-0001', 'IC-0001', 'PAPER', "
                "2, 'REYES')");
        });
        open.addInventory("IC-0000", 10, 0);
        frmOut& window = open.window;
        QCOMPARE(window.Label1->text(), QString("INO-0002"));
        QTest::mouseClick(window.Text2, Qt::LeftButton);
        QTest::keyClicks(window.Text2, "cru");
        QCOMPARE(shownRows(*window.DataGrid2).size(), 1);
        QVERIFY(shownRows(*window.DataGrid2).first().startsWith("INO-0000|"));

        open.enterMovement("PENCIL", "1"); // issued to REYES
        pressEnter();
        QCOMPARE(open.messages.texts(), QStringList{"Transaction Complete"});
        QCOMPARE(window.Text2->text(), QString("cru"));
        QCOMPARE(shownRows(*window.DataGrid2).size(), 1);
        QCOMPARE(window.Label1->text(), QString("INO-0003"));
        QTest::mouseClick(window.Text2, Qt::LeftButton);
        QCOMPARE(shownRows(*window.DataGrid2).size(), 3);
    }
};

QTEST_MAIN(IssueWindowTest)
#include "tst_issuewindow.moc"
