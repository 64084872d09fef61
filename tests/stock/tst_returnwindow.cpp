#include "DatabaseFiles.h"
#include "MovementSteps.h"

#include "stock/frmReturn.h"

#include <QComboBox>
#include <QLineEdit>

using platform::Icon;
using stock::frmReturn;

namespace {

QString cannotReturn(const QString& limit) {
    return described(Icon::Critical, "Invalid Input",
                     "Cannot return.!\nQuantity.field cannot be greater than the " + limit + ".");
}

// Current stock, issued and new on hand as shown.
QStringList displays(const frmReturn& window) {
    return {window.Label14->text(), window.Label16->text(), window.Label17->text()};
}

using ReturnWindow = OpenMovementWindow<frmReturn>;

// The returns window with its stock control in reach, so that a test can make it fail a read.
class ProbedReturn : public frmReturn {
public:
    using frmReturn::Adodc4;
    using frmReturn::frmReturn;
};

} // namespace

class ReturnWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithThePromptSelectedAndNothingListed() {
        MovementFixture fixture;
        fixture.folder.exec("INSERT INTO Return (TransNo, Qty) VALUES ('RNO-0000', 1), "
                            "('RNO-0001', 1)");
        frmReturn window(fixture.state);
        QVERIFY(showActive(window));

        QCOMPARE(window.geometry(), QRect(216, 133, 715, 593));
        QCOMPARE(window.Label6->text(),
                 QString("R E T U R N E D  I T E M S  I N F O R M A T I O N"));
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(window.Label1->text(), QString("RNO-0002"));
        QCOMPARE(window.Label14->text(), QString("0"));
        QCOMPARE(window.Label16->text(), QString("0"));
        QCOMPARE(window.Label17->text(), QString("0"));
        QCOMPARE(window.DataGrid2->model()->rowCount(), 2);
        QCOMPARE(QApplication::focusWidget(), window.Text3);
        QCOMPARE(window.Text3->selectedText(), QString("Search for Item description"));
        QCOMPARE(window.DataGrid1->model()->rowCount(), 0);
        QTest::keyClicks(window.Text3, "gl");
        QCOMPARE(shownRows(*window.DataGrid1), QStringList{"IC-0002|GLUE|TUBE"});
        QVERIFY(fixture.messages.messages.isEmpty());
    }

    // Enter in the quantity box, with 10 on hand and 4 issued read at the pick. The two
    // limits leave the displays and Save as they were; the other refusals show a new on hand
    // of 0 and disable Save. An accepted quantity shows the balances after the return, and
    // Enter on Save stores that very number.
    void quantityTests_data() {
        QTest::addColumn<double>("onHand");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<double>("stored");

        const QString null = described(Icon::Critical, "Empty", "Quantity.Field cannot be null.!");
        const QString numbersOnly = described(Icon::Critical, "Invalid Input", "Numbers only.!");
        QTest::newRow("letters") << 10.0 << "abc" << numbersOnly << 0.0;
        QTest::newRow("empty") << 10.0 << "" << null << 0.0;
        QTest::newRow("0") << 10.0 << "0" << null << 0.0;
        QTest::newRow("00 is zero, not the text 0") << 10.0 << "00"
                                                    << "" << 0.0;
        QTest::newRow("-5") << 10.0 << "-5"
                            << "" << -5.0;
        QTest::newRow("2.5") << 10.0 << "2.5"
                             << "" << 2.5;
        QTest::newRow("above the stock") << 3.0 << "3.5" << cannotReturn("Current Stock") << 0.0;
        QTest::newRow("equal to the stock") << 3.0 << "3"
                                            << "" << 3.0;
        QTest::newRow("above the issued total")
            << 10.0 << "5" << cannotReturn("Issue Stock") << 0.0;
        QTest::newRow("equal to the issued total") << 10.0 << "4"
                                                   << "" << 4.0;
    }
    void quantityTests() {
        QFETCH(double, onHand);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(double, stored);
        ReturnWindow open;
        open.addInventory("IC-0000", onHand, 4);
        frmReturn& window = open.window;
        const QString shownOnHand = QString::number(onHand);

        // A quantity accepted first shows that limits leave Save as it was.
        open.enterMovement("PENCIL", "1");
        QVERIFY(window.Command2->isEnabled());
        retype(window.Text1, typed);

        if (!refusal.isEmpty()) {
            QCOMPARE(open.messages.messages.size(), 1);
            QCOMPARE(described(open.messages.last()), refusal);
            QVERIFY(window.Text1->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), window.Text1);
            const bool overLimit = refusal.contains("Cannot return");
            QCOMPARE(window.Command2->isEnabled(), overLimit);
            QCOMPARE(
                displays(open.window),
                (QStringList{shownOnHand, "3", overLimit ? QString::number(onHand + 1) : "0"}));
            // Save then finds the quantity box empty.
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            QCOMPARE(open.count("Return"), 0);
            return;
        }
        QVERIFY(open.messages.messages.isEmpty());
        QCOMPARE(displays(open.window), (QStringList{shownOnHand, QString::number(4 - stored),
                                                     QString::number(onHand + stored)}));
        QCOMPARE(QApplication::focusWidget(), window.Command2);
        pressEnter();
        QCOMPARE(open.messages.texts(), QStringList{"Transaction Complete"});
        // The next return starts at the item search; a further Enter there does nothing.
        QCOMPARE(QApplication::focusWidget(), window.Text3);
        pressEnter();
        QVERIFY(window.isVisible());
        const auto rows =
            open.folder.rows("SELECT TransNo, ItemCode, Description, Size, Qty, DateReturned, "
                             "RecievedBy, ReturnedBy FROM Return");
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0], (QVariantList{"RNO-0000", "IC-0000", "PENCIL", "BOX", stored,
                                        "01/01/2027", "SANTOS, ANA  R.", "REYES"}));
        QCOMPARE(open.balance("IC-0000"), (QList<double>{4 - stored, onHand + stored}));
    }

    // Issued 5 and on hand 2 at the pick: each acceptance works from the values read then,
    // and "Transaction Complete" comes once both rows are stored.
    void acceptanceWorksFromThePick() {
        ReturnWindow open;
        open.addInventory("IC-0000", 2, 5);
        frmReturn& window = open.window;
        open.enterMovement("PENCIL", "1");
        QCOMPARE(displays(open.window), (QStringList{"2", "4", "3"}));
        retype(window.Text1, "2");
        QCOMPARE(displays(open.window), (QStringList{"2", "3", "4"}));

        QList<double> balanceAtMessage;
        int returnsAtMessage = -1;
        open.messages.onMessage = [&](const platform::Message&) {
            balanceAtMessage = open.balance("IC-0000");
            returnsAtMessage = open.count("Return");
        };
        pressEnter();
        QCOMPARE(open.messages.texts(), QStringList{"Transaction Complete"});
        QCOMPARE(returnsAtMessage, 1);
        QCOMPARE(balanceAtMessage, (QList<double>{3, 4}));
        QCOMPARE(open.folder.scalar("SELECT Qty FROM Return").toDouble(), 2.0);

        // After the save: displays empty, fields cleared, next number, Save disabled.
        QCOMPARE(displays(open.window), (QStringList{"", "", ""}));
        QCOMPARE(window.Label1->text(), QString("RNO-0001"));
        QVERIFY(window.Label2->text().isEmpty());
        QVERIFY(window.DataCombo1->currentText().isEmpty());
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(shownRows(*window.DataGrid2).size(), 1);
        // The item search is focused with its text selected, so that typing replaces it.
        QCOMPARE(QApplication::focusWidget(), window.Text3);
        QCOMPARE(window.Text3->selectedText(), QString("PENCIL"));
        window.Text1->setFocus();
        typeEnter("1");
        QCOMPARE(described(open.messages.last()), cannotReturn("Current Stock"));
    }

    // A save whose stock control failed a read since the pick is refused: the balances it
    // would write may come from values never read.
    void saveRefusedAfterAFailedRead() {
        OpenMovementWindow<ProbedReturn> open;
        open.addInventory("IC-0000", 2, 5);
        ProbedReturn& window = open.window;
        open.enterMovement("PENCIL", "1");
        QVERIFY(window.Command2->isEnabled());
        sqlite3_busy_timeout(window.Adodc4.connection().handle(), 0);
        {
            ExclusiveLock other;
            QCOMPARE(window.Adodc4.find({data::Condition::equals("ItemCode", "IC-0000")}), -1);
        }
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("Database Error"));
        window.Command2->setFocus();
        pressEnter();
        QCOMPARE(described(open.messages.last()), unreadRefusal);
        QCOMPARE(open.count("Return"), 0);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{5, 2}));
    }

    // An item never received, or with nothing out, is refused at the pick.
    void refusedPick_data() {
        QTest::addColumn<QString>("description");
        QTest::newRow("nothing issued") << "PAPER";
        QTest::newRow("never received") << "GLUE";
    }
    void refusedPick() {
        QFETCH(QString, description);
        ReturnWindow open;
        open.addInventory("IC-0000", 5, 2);
        open.addInventory("IC-0001", 5, 0);
        frmReturn& window = open.window;
        open.enterMovement("PENCIL", "1");
        QCOMPARE(displays(open.window), (QStringList{"5", "1", "6"}));

        pickItem(window, description);
        QCOMPARE(described(open.messages.last()),
                 described(Icon::Critical, "Invalid Choice",
                           "You cannot return this Item,\n Item not Found in the Issue Section.!"));
        QCOMPARE(displays(open.window), (QStringList{"0", "0", "0"}));
        QVERIFY(window.Label2->text().isEmpty());
        QVERIFY(window.Text1->text().isEmpty());
        QCOMPARE(window.Label1->text(), QString("RNO-0000"));
        // Save, still enabled, finds the fields empty.
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(described(open.messages.last()),
                 described(Icon::Critical, "Save Data Failed", "Please complete the fields.!"));
        QCOMPARE(displays(open.window), (QStringList{"", "0", "0"}));
        QCOMPARE(open.count("Return"), 0);
    }

    // Enter in the employee list with no name is refused; a click in the quantity box
    // empties it and disables Save.
    void employeeAndQuantityBox() {
        ReturnWindow open;
        open.addInventory("IC-0000", 5, 2);
        frmReturn& window = open.window;
        pickItem(window, "PENCIL");
        QCOMPARE(QApplication::focusWidget(), window.DataCombo1);
        pressEnter();
        QCOMPARE(described(open.messages.last()),
                 described(Icon::Critical, "Empty", "Returner.Field cannot be null.!"));
        QCOMPARE(QApplication::focusWidget(), window.DataCombo1);
        typeEnter("TYPED NAME");
        QCOMPARE(QApplication::focusWidget(), window.Text1);
        typeEnter("2");
        QVERIFY(window.Command2->isEnabled());
        QTest::mouseClick(window.Text1, Qt::LeftButton);
        QVERIFY(window.Text1->text().isEmpty());
        QVERIFY(!window.Command2->isEnabled());
        QCOMPARE(displays(open.window), (QStringList{"5", "0", "0"}));
    }

    // The return row and its posting are stored together or not at all; no success message.
    // The refusal is told once, after the transaction has ended.
    void failedPostingLeavesNoReturn_data() {
        QTest::addColumn<bool>("rowGone");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("the second write fails") << false << QStringList{"Database Error"};
        QTest::newRow("the item's row is gone") << true << QStringList{"Search Quantity"};
    }
    void failedPostingLeavesNoReturn() {
        QFETCH(bool, rowGone);
        QFETCH(QStringList, titles);
        ReturnWindow open;
        open.addInventory("IC-0000", 5, 2);
        frmReturn& window = open.window;
        open.enterMovement("PENCIL", "1");
        if (rowGone)
            open.folder.exec("DELETE FROM Inventory");
        else
            open.failInventoryWrites();
        QList<bool> writable;
        open.messages.onMessage = [&](const platform::Message&) {
            writable << open.folder.writableElsewhere();
        };
        pressEnter();

        QStringList shown;
        for (const platform::Message& message : open.messages.messages)
            shown << message.title;
        QCOMPARE(shown, titles);
        QVERIFY(!writable.contains(false));
        QCOMPARE(open.count("Return"), 0);
        QCOMPARE(window.DataGrid2->model()->rowCount(), 0);
        if (!rowGone) {
            QCOMPARE(open.balance("IC-0000"), (QList<double>{2, 5}));
            return;
        }
        QCOMPARE(described(open.messages.last()),
                 described(platform::Icon::Exclamation, "Search Quantity",
                           "No Item found in the Inventory.\nOut of Stock.!\nThe return could "
                           "not be saved.\nNothing was saved: the stock balance is unchanged."));
        QCOMPARE(displays(open.window), (QStringList{"", "0", "0"}));
        QVERIFY(window.Label2->text().isEmpty());
        QCOMPARE(window.Label1->text(), QString("RNO-0000"));
    }

    // Of two inventory rows with the item's code, the first is read at the pick and is the
    // one the return changes.
    void onlyTheItemsFirstRowChanges() {
        ReturnWindow open;
        open.addInventory("IC-0000", 5, 2);
        open.addInventory("IC-0000", 50, 9);
        open.enterMovement("PENCIL", "2");
        QCOMPARE(displays(open.window), (QStringList{"5", "0", "7"}));
        pressEnter();
        QCOMPARE(open.messages.texts(), QStringList{"Transaction Complete"});
        QCOMPARE(open.balances("IC-0000"), (QList<QList<double>>{{0, 7}, {9, 50}}));
    }

    // The level is tested again when the return is written.
    void saveRefusesALimitedUser() {
        ReturnWindow open;
        open.addInventory("IC-0000", 5, 2);
        open.enterMovement("PENCIL", "1");
        open.state.UserLevel = "Administrator";
        pressEnter();
        QCOMPARE(open.messages.last().title, QString("Request Denied"));
        QCOMPARE(open.count("Return"), 0);
        QCOMPARE(open.balance("IC-0000"), (QList<double>{2, 5}));
    }

    // The log search covers Description, DateReturned, ReturnedBy and RecievedBy only.
    void logSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shown");
        QTest::newRow("description") << "pap" << 1;
        QTest::newRow("returned by") << "cruz" << 1;
        QTest::newRow("received by") << "santos" << 2;
        QTest::newRow("date") << "02/" << 1;
        QTest::newRow("transaction number is not searched") << "RNO" << 0;
        QTest::newRow("item code is not searched") << "IC-" << 0;
    }
    void logSearch() {
        QFETCH(QString, typed);
        QFETCH(int, shown);
        ReturnWindow open([](MovementFixture& fixture) {
            fixture.folder.exec(
                "INSERT INTO Return VALUES ('RNO-0000', 'IC-0000', 'PENCIL', 'BOX', 1, "
                "'01/01/2027', 'SANTOS, ANA  R.', 'REYES'), ('RNO-0001', 'IC-0001', 'PAPER', "
                "'REAM', 2, '02/01/2027', 'SANTOS, ANA  R.', 'CRUZ')");
        });
        frmReturn& window = open.window;
        QTest::mouseClick(window.Text2, Qt::LeftButton);
        QTest::keyClicks(window.Text2, typed);
        QCOMPARE(window.DataGrid2->model()->rowCount(), shown);
        QCOMPARE(window.Label1->text(), QString("RNO-0002"));
    }
};

QTEST_MAIN(ReturnWindowTest)
#include "tst_returnwindow.moc"
