#include "Balances.h"
#include "DatabaseFiles.h"
#include "MovementSteps.h"
#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/BoundGrid.h"
#include "stock/Inventory.h"
#include "stock/frmOut.h"
#include "stock/frmReceive.h"
#include "stock/frmReturn.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <memory>

using platform::Icon;
using stock::frmReceive;

namespace {

const QString workDate = "1/1/2027";
const QString receiver = "SANTOS, ANA  R.";

data::SignInState signedIn(const QString& level = data::administratorLevel) {
    data::SignInState state;
    state.UserLevel = level;
    state.Lastname = "SANTOS";
    state.Firstname = "ANA";
    state.FullName = receiver;
    state.WorkDate = workDate;
    return state;
}

// Two suppliers with items and one without; the items in stored order.
void addCatalogue(const TestFolder& folder) {
    folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES "
                "('SUP-0000', 'ACME TRADING'), ('SUP-0001', 'BRIGHT SUPPLY'), "
                "('SUP-0002', 'EMPTY CO')");
    folder.exec("INSERT INTO Items VALUES ('IC-0000', 'PENCIL', 'BOX', 'SUP-0000'), "
                "('IC-0001', 'PAPER', 'REAM', 'SUP-0000'), "
                "('IC-0002', 'CHALK', 'PACK', 'SUP-0001')");
}

// A receiving window on a fresh database with the catalogue, shown and active.
struct ReceiveRun {
    explicit ReceiveRun(const QString& level = data::administratorLevel) : state(signedIn(level)) {
        addCatalogue(folder);
    }

    frmReceive& open() {
        window = std::make_unique<frmReceive>(state);
        if (!showActive(*window))
            qFatal("the receiving window did not become active");
        return *window;
    }

    QComboBox* suppliers() const { return control<QComboBox>(*window, "DataCombo1"); }
    QLineEdit* quantity() const { return box(*window, "Text1"); }
    QLineEdit* search() const { return box(*window, "Text2"); }
    QPushButton* save() const { return button(*window, "Command2"); }
    data::BoundGrid* items() const { return control<data::BoundGrid>(*window, "DataGrid1"); }
    data::BoundGrid* log() const { return control<data::BoundGrid>(*window, "DataGrid2"); }
    QString field(const char* name) const { return control<QLabel>(*window, name)->text(); }
    // TransNo, ItemCode, Description, Size, quantity and supplier as the fields show them.
    QStringList fields() const {
        return {field("Label1"), field("Label2"),    field("Label3"),
                field("Label4"), quantity()->text(), suppliers()->currentText()};
    }

    // A supplier chosen by keyboard: arrow keys through the list until it shows the name.
    void chooseSupplier(const QString& name) const {
        suppliers()->setFocus();
        const int wanted = suppliers()->findText(name);
        for (int i = 0; i <= suppliers()->count() && suppliers()->currentText() != name; ++i)
            QTest::keyClick(suppliers(),
                            suppliers()->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(suppliers()->currentText(), name);
    }

    // Enter in the supplier list, then down the item grid to the row and Enter on it.
    void pickItem(int row) const {
        QTest::keyClick(suppliers(), Qt::Key_Return);
        QVERIFY(items()->hasFocus());
        for (int i = 0; i < row; ++i)
            QTest::keyClick(items(), Qt::Key_Down);
        QTest::keyClick(items(), Qt::Key_Return);
    }

    // The quantity typed into the box and checked with Enter.
    void enterQuantity(const QString& typed) const {
        QTest::mouseClick(quantity(), Qt::LeftButton);
        QTest::keyClicks(quantity(), typed);
        QTest::keyClick(quantity(), Qt::Key_Return);
    }

    // A whole receipt by keyboard: supplier, item, quantity, then Enter on Save.
    void receive(const QString& supplier, int itemRow, const QString& typed) const {
        chooseSupplier(supplier);
        pickItem(itemRow);
        enterQuantity(typed);
        QVERIFY(save()->hasFocus());
        QTest::keyClick(save(), Qt::Key_Return);
    }

    // Enter on a receipt of the log, answered in the record-options window by `choice`
    // (its Command1 Edit or Command3 Back).
    void loadReceipt(int row, const char* choice) {
        modals.handlers.enqueue([this, choice](QDialog& options) {
            optionsCaption = options.windowTitle();
            deleteEnabled = button(options, "Command2")->isEnabled();
            QTest::mouseClick(button(options, choice), Qt::LeftButton);
        });
        const QModelIndex cell = log()->model()->index(row, 0);
        QTest::mouseClick(log()->viewport(), Qt::LeftButton, {}, log()->visualRect(cell).center());
        QTest::keyClick(log(), Qt::Key_Return);
    }

    // Loads a receipt, chooses Edit, and saves the new quantity.
    void correct(int row, const QString& typed) {
        loadReceipt(row, "Command1");
        enterQuantity(typed);
        QTest::mouseClick(save(), Qt::LeftButton);
    }

    QStringList shown() const {
        QStringList lines;
        for (const platform::Message& message : messages.messages)
            lines << described(message);
        return lines;
    }

    TestFolder folder;
    MessageRecorder messages;
    ModalScript modals;
    data::SignInState state;
    std::unique_ptr<frmReceive> window;
    QString optionsCaption;
    bool deleteEnabled = true;
};

// Every stored receipt: TransNo, Supplier, ItemCode, Description, Size, Qty, DateReceived,
// RecievedBy, as text.
QList<QStringList> receiptsOf(const TestFolder& folder) {
    QList<QStringList> receipts;
    for (const QVariantList& row : folder.rows("SELECT * FROM Receive ORDER BY TransNo")) {
        QStringList texts;
        for (const QVariant& value : row)
            texts << value.toString();
        receipts << texts;
    }
    return receipts;
}

QStringList receipt(int transNo, const QString& supplier, const QString& code,
                    const QString& description, const QString& size, const QString& qty) {
    return {QString::number(transNo), supplier, code, description, size, qty, workDate, receiver};
}

const QString complete = described(Icon::Information, "Successfull", "Transaction Complete");
const QString updated = described(Icon::Information, "Successfull", "Transaction is Updated");

} // namespace

class ReceiveTest : public QObject {
    Q_OBJECT

private slots:
    void opening();
    void supplierChoiceShowsItsItems();
    void quantityCheck_data();
    void quantityCheck();
    void receiptsAndCorrectionsKeepTheBalance();
    void correctionInPlace_data();
    void correctionInPlace();
    void backEmptiesTheFields();
    void correctionHiddenBySearch();
    void newReceiptAfterPickingAnotherItem();
    void saveNeedsEveryField();
    void refusedWriteLeavesNeitherRow_data();
    void refusedWriteLeavesNeitherRow();
    void correctionWithoutStockRow();
    void correctionOfAReceiptGone();
    void correctionRefusedAfterAFailedRead();
    void saveRefusedBelowAdministrator();
    void onlyTheFirstRowOfACode();
    void keyboardChoices();
    void tabOrder();
    void tabOrderBackwards();
    void nextEntryAfterSave_data();
    void nextEntryAfterSave();
};

// At opening Save is disabled, the supplier list's prompt is selected so that typing replaces
// it, the item grid is empty, and the log lists every receipt by its date.
void ReceiveTest::opening() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive (Supplier, ItemCode, Qty, DateReceived) VALUES "
                    "('ACME TRADING', 'IC-0000', 4, '1/3/2027'), "
                    "('ACME TRADING', 'IC-0001', 2, '1/2/2027')");
    run.open();
    QVERIFY(!run.save()->isEnabled());
    QCOMPARE(run.suppliers()->currentText(), QString("Select Supplier here"));
    QVERIFY(run.suppliers()->hasFocus());
    QCOMPARE(run.suppliers()->lineEdit()->selectedText(), QString("Select Supplier here"));
    QCOMPARE(run.suppliers()->count(), 3);
    QCOMPARE(run.items()->model()->rowCount(), 0);
    QCOMPARE(run.log()->model()->rowCount(), 2);
    QCOMPARE(run.log()->model()->index(0, 6).data().toString(), QString("1/2/2027"));
    QCOMPARE(run.window->Label6->text(), QString("R E C E I V E  S T O C K  E N T R Y"));
    QCOMPARE(run.search()->text(), QString("Search here"));
    QVERIFY(run.messages.messages.isEmpty());
}

// A supplier clicked or chosen by keyboard shows its items; one with none shows an empty
// grid; Enter before any choice shows nothing; a typed name is not looked up by Enter.
void ReceiveTest::supplierChoiceShowsItsItems() {
    ReceiveRun run;
    run.open();
    QTest::keyClick(run.suppliers(), Qt::Key_Return);
    QCOMPARE(run.items()->model()->rowCount(), 0);
    QVERIFY(run.items()->hasFocus());

    run.chooseSupplier("ACME TRADING");
    QCOMPARE(run.items()->model()->rowCount(), 2);
    run.chooseSupplier("EMPTY CO");
    QCOMPARE(run.items()->model()->rowCount(), 0);

    // Typed and left with Tab: not looked up.
    run.suppliers()->setFocus();
    run.suppliers()->lineEdit()->selectAll();
    QTest::keyClicks(run.suppliers()->lineEdit(), "BRIGHT SUPPLY");
    QTest::keyClick(run.suppliers(), Qt::Key_Tab);
    QCOMPARE(run.items()->model()->rowCount(), 0);
    QCOMPARE(run.suppliers()->currentText(), QString("BRIGHT SUPPLY"));

    // Typed and clicked: the click looks the text up.
    run.suppliers()->lineEdit()->selectAll();
    QTest::keyClicks(run.suppliers()->lineEdit(), "BRIGHT SUPPLY");
    QTest::mouseClick(run.suppliers()->lineEdit(), Qt::LeftButton);
    QCOMPARE(run.items()->model()->rowCount(), 1);
    QCOMPARE(run.items()->model()->index(0, 0).data().toString(), QString("IC-0002"));

    // A name that is no supplier leaves the choice as it was.
    run.suppliers()->lineEdit()->selectAll();
    QTest::keyClicks(run.suppliers()->lineEdit(), "NOBODY");
    QTest::mouseClick(run.suppliers()->lineEdit(), Qt::LeftButton);
    QTest::keyClick(run.suppliers(), Qt::Key_Return);
    QCOMPARE(run.items()->model()->rowCount(), 1);

    // Enter on an item fills the item fields and moves to the quantity.
    QTest::keyClick(run.items(), Qt::Key_Return);
    QCOMPARE(run.field("Label2"), QString("IC-0002"));
    QCOMPARE(run.field("Label3"), QString("CHALK"));
    QCOMPARE(run.field("Label4"), QString("PACK"));
    QVERIFY(run.quantity()->hasFocus());
    QVERIFY(run.messages.messages.isEmpty());
}

void ReceiveTest::quantityCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("stored");  // Qty of the receipt a save then adds

    const QString numbersOnly = described(Icon::Critical, "Invalid Input", "Input numbers only.!");
    const QString zero = described(Icon::Critical, "Invalid Input", "Invalid input.!");
    QTest::newRow("letters") << "abc" << numbersOnly << "";
    QTest::newRow("empty") << "" << numbersOnly << "";
    QTest::newRow("zero") << "0" << zero << "";
    QTest::newRow("zero written 00") << "00"
                                     << ""
                                     << "0";
    QTest::newRow("negative") << "-5"
                              << ""
                              << "-5";
    QTest::newRow("fraction") << "2.5"
                              << ""
                              << "2.5";
    QTest::newRow("blanks around") << " 7 "
                                   << ""
                                   << "7";
    QTest::newRow("decimal comma") << "2,5" << numbersOnly << "";
    QTest::newRow("exponent") << "1e3" << numbersOnly << "";
    QTest::newRow("point alone") << "." << numbersOnly << "";
}

// Enter in the quantity box: a refused quantity is told, the box emptied, the focus kept and
// Save disabled; an accepted one enables Save and gives it the focus, and a save stores and
// posts that same number.
void ReceiveTest::quantityCheck() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);

    ReceiveRun run;
    run.open();
    run.chooseSupplier("ACME TRADING");
    run.pickItem(0);
    run.enterQuantity(typed);
    if (!message.isEmpty()) {
        QCOMPARE(run.shown(), QStringList{message});
        QCOMPARE(run.quantity()->text(), QString());
        QVERIFY(run.quantity()->hasFocus());
        QVERIFY(!run.save()->isEnabled());
        QVERIFY(receiptsOf(run.folder).isEmpty());
        return;
    }
    QVERIFY(run.messages.messages.isEmpty());
    QVERIFY(run.save()->isEnabled());
    QVERIFY(run.save()->hasFocus());
    QTest::keyClick(run.save(), Qt::Key_Return);
    QCOMPARE(run.shown(), QStringList{complete});
    QCOMPARE(receiptsOf(run.folder),
             QList<QStringList>{receipt(1, "ACME TRADING", "IC-0000", "PENCIL", "BOX", stored)});
    const double value = stored.toDouble();
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{value, 0, 0, value}}));
    // After the save the fields are empty and Save is disabled.
    QCOMPARE(run.fields(), QStringList(6));
    QVERIFY(!run.save()->isEnabled());
}

// 10 received, 5 more, 3 issued and 2 returned, then the second and the first receipt
// corrected through the log, each through its window by keyboard: the balance after each step.
void ReceiveTest::receiptsAndCorrectionsKeepTheBalance() {
    ReceiveRun run;
    run.open();
    run.receive("ACME TRADING", 0, "10");
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 0, 0, 10}}));
    run.receive("ACME TRADING", 0, "5");
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 5, 0, 15}}));
    QCOMPARE(run.log()->model()->rowCount(), 2);

    run.window.reset();

    // The issuing and the returns windows, opened afresh as the menu opens them.
    run.folder.exec("INSERT INTO Emp (EmpID, Lastname) VALUES ('KVA-0000', 'REYES')");
    const auto moveByKeyboard = [](auto& window, const QString& quantity) {
        QVERIFY(showActive(window));
        pickItem(window, "PENCIL");
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        pressEnter();
        typeEnter(quantity);
        QVERIFY(window.Command2->hasFocus());
        pressEnter();
    };
    {
        stock::frmOut issuing(run.state);
        moveByKeyboard(issuing, "3");
    }
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 5, 3, 12}}));
    {
        stock::frmReturn returns(run.state);
        moveByKeyboard(returns, "2");
    }
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 5, 1, 14}}));

    run.open();
    run.correct(1, "7");
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 7, 1, 16}}));
    run.correct(0, "8");
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 5, 1, 14}}));

    QCOMPARE(receiptsOf(run.folder),
             (QList<QStringList>{receipt(1, "ACME TRADING", "IC-0000", "PENCIL", "BOX", "8"),
                                 receipt(2, "ACME TRADING", "IC-0000", "PENCIL", "BOX", "7")}));
    QCOMPARE(run.shown(), (QStringList{complete, complete, complete, complete, updated, updated}));
}

void ReceiveTest::correctionInPlace_data() {
    QTest::addColumn<QString>("stored"); // the receipt's quantity
    QTest::addColumn<QString>("shown");  // as the log and the quantity box show it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("kept"); // the receipt's quantity after the save
    QTest::addColumn<Balances>("after");

    QTest::newRow("10 corrected to 12") << "10"
                                        << "10"
                                        << "12" << 12.0 << Balances{{12, 0, 0, 12}};
    QTest::newRow("quantity unchanged") << "10"
                                        << "10"
                                        << "10" << 10.0 << Balances{{10, 0, 0, 10}};
    // Stored by an older run with more decimals than a quantity keeps: shown and saved
    // unchanged, the receipt and its balance keep the number shown.
    QTest::newRow("unchanged, more digits stored than shown")
        << "0.1234567890123456"
        << "0.1235"
        << "0.1235" << 0.1235 << Balances{{0.1235, 0, 0, 0.1235}};
    QTest::newRow("corrected to more decimals than kept")
        << "1"
        << "1"
        << "0.00005" << 0.0001 << Balances{{0.0001, 0, 0, 0.0001}};
}

// A receipt loaded from the log and edited is changed in place: quantity and item fields
// rewritten, date and receiver kept, the correction posted, the supplier list disabled for
// the rest of the window's life.
void ReceiveTest::correctionInPlace() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, kept);
    QFETCH(Balances, after);

    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive VALUES (7, 'ACME TRADING', 'IC-0000', 'PENCIL', "
                    "'BOX', ?, '12/30/2026', 'CRUZ, JO  P.')",
                    {stored.toDouble()});
    run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', ?, 0, 0, ?)",
                    {stored.toDouble(), stored.toDouble()});
    run.open();
    run.loadReceipt(0, "Command1");
    QCOMPARE(run.optionsCaption, QString("R E C E I V E  S T O C K  E N T R Y"));
    QVERIFY(!run.deleteEnabled);
    QCOMPARE(run.fields(), (QStringList{"7", "IC-0000", "PENCIL", "BOX", shown, "ACME TRADING"}));
    QCOMPARE(run.window->Label15->text(), shown);
    QVERIFY(!run.suppliers()->isEnabled());

    run.enterQuantity(typed);
    QTest::keyClick(run.save(), Qt::Key_Return);
    QCOMPARE(run.shown(), QStringList{updated});
    QCOMPARE(run.folder.scalar("SELECT Qty FROM Receive").toDouble(), kept);
    QCOMPARE(receiptsOf(run.folder)[0].mid(6), (QStringList{"12/30/2026", "CRUZ, JO  P."}));
    QCOMPARE(balancesOf(run.folder, "IC-0000"), after);
    QCOMPARE(run.fields(), QStringList(6));
    QVERIFY(!run.suppliers()->isEnabled());
    QVERIFY(!run.save()->isEnabled());
}

// Back in the record-options window empties the fields, transaction number included.
void ReceiveTest::backEmptiesTheFields() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive (Supplier, ItemCode, Description, Size, Qty) VALUES "
                    "('ACME TRADING', 'IC-0000', 'PENCIL', 'BOX', 10)");
    run.open();
    run.loadReceipt(0, "Command3");
    QCOMPARE(run.fields(), QStringList(6));
    QVERIFY(run.suppliers()->isEnabled());
    QVERIFY(run.messages.messages.isEmpty());
}

// A search that hides the loaded receipt from the log does not turn its correction into a
// second receipt: it is found over the whole table, and the log keeps the search.
void ReceiveTest::correctionHiddenBySearch() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive (Supplier, ItemCode, Description, Size, Qty, "
                    "DateReceived, RecievedBy) VALUES "
                    "('ACME TRADING', 'IC-0000', 'PENCIL', 'BOX', 10, '1/1/2027', 'X'), "
                    "('BRIGHT SUPPLY', 'IC-0002', 'CHALK', 'PACK', 3, '1/1/2027', 'X')");
    run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10), "
                    "('IC-0002', 'CHALK', 'PACK', 3, 0, 0, 3)");
    run.open();
    run.loadReceipt(0, "Command1");
    QTest::mouseClick(run.search(), Qt::LeftButton);
    QTest::keyClicks(run.search(), "chalk");
    QCOMPARE(run.log()->model()->rowCount(), 1);

    run.enterQuantity("12");
    QTest::mouseClick(run.save(), Qt::LeftButton);
    QCOMPARE(run.shown(), QStringList{updated});
    QCOMPARE(run.folder.scalar("SELECT count(*) FROM Receive").toInt(), 2);
    QCOMPARE(run.folder.scalar("SELECT Qty FROM Receive WHERE TransNo = 1").toDouble(), 12.0);
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{12, 0, 0, 12}}));
    QCOMPARE(run.log()->model()->rowCount(), 1);
    QCOMPARE(run.log()->model()->index(0, 2).data().toString(), QString("IC-0002"));
}

// A loaded receipt whose item is replaced by another pick is not corrected: the save adds a
// receipt of the picked item.
void ReceiveTest::newReceiptAfterPickingAnotherItem() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive (Supplier, ItemCode, Description, Size, Qty) VALUES "
                    "('ACME TRADING', 'IC-0000', 'PENCIL', 'BOX', 10)");
    run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10)");
    run.open();
    run.chooseSupplier("ACME TRADING");
    run.loadReceipt(0, "Command1");
    // The supplier list is disabled now; the item grid still shows the supplier's items.
    QCOMPARE(run.items()->model()->rowCount(), 2);
    run.items()->setFocus();
    QTest::keyClick(run.items(), Qt::Key_Down);
    QTest::keyClick(run.items(), Qt::Key_Return);
    run.enterQuantity("4");
    QTest::mouseClick(run.save(), Qt::LeftButton);
    QCOMPARE(run.shown(), QStringList{complete});
    QCOMPARE(receiptsOf(run.folder).size(), 2);
    QCOMPARE(receiptsOf(run.folder)[0][5], QString("10"));
    QCOMPARE(receiptsOf(run.folder)[1],
             receipt(2, "ACME TRADING", "IC-0001", "PAPER", "REAM", "4"));
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 0, 0, 10}}));
    QCOMPARE(balancesOf(run.folder, "IC-0001"), (Balances{{4, 0, 0, 4}}));
}

// After a save the supplier list is empty: the next save without a supplier chosen again
// is refused, writes nothing and disables Save; a quantity edited after its check is checked
// again by Save.
void ReceiveTest::saveNeedsEveryField() {
    ReceiveRun run;
    run.open();
    run.receive("ACME TRADING", 0, "3");
    run.items()->setFocus();
    QTest::keyClick(run.items(), Qt::Key_Return);
    run.enterQuantity("2");
    QVERIFY(run.save()->isEnabled());
    QTest::mouseClick(run.save(), Qt::LeftButton);
    const QString incomplete =
        described(Icon::Critical, "Save Data Failed", "Please complete the fields.!");
    QCOMPARE(run.shown(), (QStringList{complete, incomplete}));
    QVERIFY(!run.save()->isEnabled());
    QCOMPARE(receiptsOf(run.folder).size(), 1);

    run.chooseSupplier("ACME TRADING");
    run.enterQuantity("2");
    run.quantity()->setText("2x");
    QTest::mouseClick(run.save(), Qt::LeftButton);
    QCOMPARE(run.shown().last(),
             described(Icon::Critical, "Invalid Input", "Input numbers only.!"));
    QCOMPARE(receiptsOf(run.folder).size(), 1);
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{3, 0, 0, 3}}));
}

void ReceiveTest::refusedWriteLeavesNeitherRow_data() {
    QTest::addColumn<bool>("correction");
    QTest::addColumn<QString>("refused"); // the statement the database refuses

    QTest::newRow("new receipt, posting refused") << false << "INSERT ON Inventory";
    QTest::newRow("later receipt, posting refused") << false << "UPDATE ON Inventory";
    QTest::newRow("correction, posting refused") << true << "UPDATE ON Inventory";
}

// The database refuses the posting after the movement row was written: neither is kept,
// the failure is told and no success message follows.
void ReceiveTest::refusedWriteLeavesNeitherRow() {
    QFETCH(bool, correction);
    QFETCH(QString, refused);

    ReceiveRun run;
    if (correction || refused.startsWith("UPDATE")) {
        run.folder.exec("INSERT INTO Receive VALUES (1, 'ACME TRADING', 'IC-0000', 'PENCIL', "
                        "'BOX', 10, '1/1/2027', 'X')");
        run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10)");
    }
    run.folder.exec(QString("CREATE TRIGGER refused BEFORE %1 BEGIN "
                            "SELECT RAISE(ABORT, 'disk I/O error'); END")
                        .arg(refused));
    const QList<QStringList> receiptsBefore = receiptsOf(run.folder);
    const Balances balancesBefore = balancesOf(run.folder, "IC-0000");
    run.open();
    bool writable = false;
    run.messages.onMessage = [&](const platform::Message&) {
        writable = run.folder.writableElsewhere();
    };
    if (correction)
        run.correct(0, "12");
    else
        run.receive("ACME TRADING", 0, "5");

    QCOMPARE(receiptsOf(run.folder), receiptsBefore);
    QCOMPARE(balancesOf(run.folder, "IC-0000"), balancesBefore);
    // Told once, after the transaction has ended.
    const QStringList told = run.shown();
    QCOMPARE(told.size(), 1);
    QVERIFY(told[0].startsWith("critical | Database Error | "));
    QVERIFY(told[0].endsWith("disk I/O error\nNone of the changes was kept."));
    QVERIFY(writable);
    // The fields stay for another try, which a new quantity check starts.
    QCOMPARE(run.field("Label2"), QString("IC-0000"));
    QVERIFY(!run.save()->isEnabled());
}

// A correction whose log failed a read after the receipt was loaded is refused: the loaded
// quantity it corrects from may not be the one stored.
void ReceiveTest::correctionRefusedAfterAFailedRead() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive VALUES (1, 'ACME TRADING', 'IC-0000', 'PENCIL', "
                    "'BOX', 10, '1/1/2027', 'X')");
    run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10)");
    const QList<QStringList> before = receiptsOf(run.folder);
    run.open();
    run.loadReceipt(0, "Command1");
    run.enterQuantity("12");
    {
        // The log searched while another program holds the database.
        ExclusiveLock other;
        QTest::keyClicks(run.search(), "1");
    }
    QCOMPARE(run.shown().size(), 1);
    QVERIFY(run.shown().last().startsWith("critical | Database Error | "));
    QTest::mouseClick(run.save(), Qt::LeftButton);
    QCOMPARE(run.shown().last(), unreadRefusal);
    QCOMPARE(receiptsOf(run.folder), before);
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 0, 0, 10}}));
}

// A correction of a receipt whose item has no stock row to post to is not saved: the
// receipt keeps its quantity and the user is told why.
void ReceiveTest::correctionWithoutStockRow() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive VALUES (1, 'ACME TRADING', 'IC-0000', 'PENCIL', "
                    "'BOX', 10, '1/1/2027', 'X')");
    const QList<QStringList> before = receiptsOf(run.folder);
    run.open();
    run.correct(0, "12");
    QCOMPARE(run.shown(),
             QStringList{described(Icon::Critical, "Save Data Failed",
                                   "The receipt could not be corrected.\n"
                                   "The item has no row in the Inventory.\n"
                                   "Nothing was saved: the stock balance is unchanged.")});
    QCOMPARE(receiptsOf(run.folder), before);
    QVERIFY(balancesOf(run.folder, "IC-0000").isEmpty());
}

// A receipt that no longer matches a row when it is rewritten (removed since the save
// found it) is not corrected: the user is told, the posting does not follow and no success
// message is shown.
void ReceiveTest::correctionOfAReceiptGone() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive VALUES (1, 'ACME TRADING', 'IC-0000', 'PENCIL', "
                    "'BOX', 10, '1/1/2027', 'X')");
    run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10)");
    // The rewrite finds no row to change, as when the row went after the search.
    run.folder.exec("CREATE TRIGGER gone BEFORE UPDATE ON Receive BEGIN SELECT RAISE(IGNORE); "
                    "END");
    const QList<QStringList> before = receiptsOf(run.folder);
    run.open();
    run.correct(0, "12");
    QCOMPARE(run.shown(), QStringList{described(Icon::Critical, "Database Error",
                                                "The receipt 1 could not be changed.\n"
                                                "It is no longer in the database.\n"
                                                "None of the changes was kept.")});
    QCOMPARE(receiptsOf(run.folder), before);
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 0, 0, 10}}));
    QCOMPARE(run.field("Label2"), QString("IC-0000"));
}

// A save by a user who is not an administrator, reached however, is refused at the write:
// nothing is stored.
void ReceiveTest::saveRefusedBelowAdministrator() {
    ReceiveRun run(data::limitedLevel);
    frmReceive& window = run.open();
    window.Label2->setText("IC-0000");
    window.Label3->setText("PENCIL");
    window.Label4->setText("BOX");
    run.quantity()->setText("5");
    run.suppliers()->setEditText("ACME TRADING");
    window.SaveTransaction();
    QCOMPARE(run.messages.messages.size(), 1);
    QCOMPARE(run.messages.last().title, QString("Request Denied"));
    QVERIFY(run.messages.last().text.endsWith(
        "Please contact the ADMINISTRATOR of this system.\nYou are a LIMITED User."));
    QVERIFY(receiptsOf(run.folder).isEmpty());
    QVERIFY(balancesOf(run.folder, "IC-0000").isEmpty());
}

// Only the first Inventory row of an item changes, for a receipt and for a correction.
void ReceiveTest::onlyTheFirstRowOfACode() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive VALUES (1, 'ACME TRADING', 'IC-0000', 'PENCIL', "
                    "'BOX', 10, '1/1/2027', 'X')");
    run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10), "
                    "('IC-0000', 'PENCIL', 'BOX', 10, 0, 0, 10)");
    run.open();
    run.receive("ACME TRADING", 0, "5");
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 5, 0, 15}, {10, 0, 0, 10}}));
    // The second row's Additional is 0, but the entry correction never looks at it.
    run.correct(1, "7");
    QCOMPARE(balancesOf(run.folder, "IC-0000"), (Balances{{10, 7, 0, 17}, {10, 0, 0, 10}}));
}

// The list's popup by keyboard: F4, the arrow keys and Enter choose a supplier as a click does;
// Enter in the search box moves into the log; a click in the quantity box empties it and
// disables Save.
void ReceiveTest::keyboardChoices() {
    ReceiveRun run;
    run.folder.exec("INSERT INTO Receive (Supplier, ItemCode, Qty) VALUES ('ACME TRADING', "
                    "'IC-0000', 1)");
    run.open();
    QTest::keyClick(run.suppliers(), Qt::Key_F4);
    QAbstractItemView* popup = run.suppliers()->view();
    QTRY_VERIFY(popup->isVisible());
    for (int i = 0; i < 3 && popup->currentIndex().data().toString() != "BRIGHT SUPPLY"; ++i)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(run.suppliers()->currentText(), QString("BRIGHT SUPPLY"));
    QCOMPARE(run.items()->model()->rowCount(), 1);

    run.pickItem(0);
    run.enterQuantity("3");
    QVERIFY(run.save()->isEnabled());
    QTest::mouseClick(run.quantity(), Qt::LeftButton);
    QCOMPARE(run.quantity()->text(), QString());
    QVERIFY(!run.save()->isEnabled());

    QTest::mouseClick(run.search(), Qt::LeftButton);
    QTest::keyClick(run.search(), Qt::Key_Return);
    QVERIFY(run.log()->hasFocus());
    QVERIFY(run.messages.messages.isEmpty());
}

// Tab moves through the controls in reading order.
void ReceiveTest::tabOrder() {
    ReceiveRun run;
    frmReceive& window = run.open();
    run.save()->setEnabled(true);
    const QList<QWidget*> order{
        run.suppliers(), run.items(), run.quantity(), run.save(), button(window, "Command3"),
        run.search(),    run.log()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(order[i]->hasFocus() || order[i]->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(order[i]->objectName()));
    }
}

// Shift+Tab goes back the same way, past a disabled Save.
void ReceiveTest::tabOrderBackwards() {
    ReceiveRun run;
    frmReceive& window = run.open();
    button(window, "Command3")->setFocus();
    const QList<QWidget*> order{run.quantity(), run.items(), run.suppliers()};
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY2(expected->hasFocus() || expected->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(expected->objectName()));
    }
}

// After a save, stored or refused, the focus is back on the supplier list, where the next
// receipt starts: a further Enter moves on to the item grid and never closes the window.
void ReceiveTest::nextEntryAfterSave_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<bool>("refused");
    QTest::newRow("Enter on Save") << false << false;
    QTest::newRow("click on Save") << true << false;
    QTest::newRow("refused write") << false << true;
}

void ReceiveTest::nextEntryAfterSave() {
    QFETCH(bool, byMouse);
    QFETCH(bool, refused);
    ReceiveRun run;
    if (refused)
        run.folder.exec("CREATE TRIGGER refuse BEFORE INSERT ON Receive BEGIN "
                        "SELECT RAISE(ABORT, 'disk I/O error'); END");
    frmReceive& window = run.open();
    run.chooseSupplier("ACME TRADING");
    run.pickItem(0);
    run.enterQuantity("100");
    QVERIFY(run.save()->hasFocus());
    if (byMouse)
        QTest::mouseClick(run.save(), Qt::LeftButton);
    else
        QTest::keyClick(run.save(), Qt::Key_Return);

    QCOMPARE(run.messages.texts().size(), 1);
    QCOMPARE(run.shown().last().contains("Transaction Complete"), !refused);
    QVERIFY(!run.save()->isEnabled());
    QVERIFY(run.suppliers()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(window.isVisible());
    QVERIFY(run.items()->hasFocus());
}

QTEST_MAIN(ReceiveTest)
#include "tst_receive.moc"
