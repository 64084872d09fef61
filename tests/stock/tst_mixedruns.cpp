#include "Balances.h"
#include "MovementSteps.h"

#include "data/Quantities.h"
#include "stock/Quantity.h"
#include "stock/frmOut.h"
#include "stock/frmReceive.h"
#include "stock/frmReturn.h"

#include <QComboBox>
#include <QDialog>
#include <QSet>

#include <cstdint>
#include <map>
#include <memory>

using platform::Icon;

namespace {

const QString complete = described(Icon::Information, "Successfull", "Transaction Complete");
const QString updated = described(Icon::Information, "Successfull", "Transaction is Updated");

QString invalidInput(const QString& text) {
    return described(Icon::Critical, "Invalid Input", text);
}

// Fails the test from a step that tells whether it stored a movement.
bool failed(const char* reason) {
    QTest::qFail(reason, __FILE__, __LINE__);
    return false;
}

// A quantity kept as the database keeps it: rounded to the decimals of a quantity.
double kept(double value) {
    return data::quantityText(value).toDouble();
}

// Numbers compared exactly, and shown in full when they differ: QCOMPARE of two doubles would
// allow a residue, and a list of doubles shows them rounded. Minus zero is zero.
QStringList exactly(const QList<double>& values) {
    QStringList texts;
    for (double value : values)
        texts << QString::number(value == 0 ? 0.0 : value, 'g', QLocale::FloatingPointShortest);
    return texts;
}
QStringList exactly(double value) {
    return exactly(QList<double>{value});
}
QStringList exactly(const Balances& rows) {
    QStringList texts;
    for (const QList<double>& row : rows)
        texts << exactly(row).join(' ');
    return texts;
}

// The same steps for the same seed on every platform.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    // 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    template <typename T> T oneOf(const QList<T>& choices) {
        return choices[below(static_cast<int>(choices.size()))];
    }

private:
    std::uint64_t next() { // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

struct Item {
    QString code;
    QString description;
    int row; // in the receiving window's item grid
};
const QList<Item> items{{"IC-0000", "PENCIL", 0}, {"IC-0001", "PAPER", 1}, {"IC-0002", "GLUE", 2}};

// An item's Inventory row as the posting rules build it, step by step.
struct Ledger {
    double entry = 0, additional = 0, issue = 0, onHand = 0;
    // False once an entry correction set StockEntry to the quantity of a receipt other than
    // the only one: StockEntry + Additional is then no longer the sum of the receipts.
    bool receiptsSum = true;
};

// One long run of receipts, corrections, issues and returns through the windows, driven by
// keyboard, with refused steps among them. A window stays open for a few steps of its kind,
// as a clerk enters several movements at one opening, and is closed by Back to Main.
struct MixedRun : MovementFixture {
    MixedRun() {
        folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES ('SUP-0000', "
                    "'ACME'), ('SUP-0001', 'BRIGHT')");
    }
    ~MixedRun() { closeWindow(); }

    // The window of the step's kind: the one open, or now and then a new one.
    template <typename Window> Window& windowFor(Dice& dice) {
        auto* open = dynamic_cast<Window*>(window_.get());
        if (open && dice.below(4) != 0)
            return *open;
        closeWindow();
        auto made = std::make_unique<Window>(state);
        Window& window = *made;
        window_ = std::move(made);
        if (!showActive(window))
            qFatal("the window did not become active");
        return window;
    }
    void closeWindow() {
        if (window_)
            QTest::mouseClick(button(*window_, "Command3"), Qt::LeftButton);
        window_.reset();
    }

    // Every row of the movement logs and of Inventory, as text.
    QStringList snapshot() const {
        QStringList all;
        for (const char* table : {"Receive", "ItemOut", "Return", "Inventory"})
            for (const QVariantList& row :
                 folder.rows(QString("SELECT rowid, * FROM \"%1\" ORDER BY rowid").arg(table))) {
                QStringList cells{table};
                for (const QVariant& cell : row)
                    cells << cell.toString();
                all << cells.join('|');
            }
        return all;
    }

    QStringList shownSince(qsizetype before) const {
        QStringList shown;
        for (qsizetype i = before; i < messages.messages.size(); ++i)
            shown << described(messages.messages[i]);
        return shown;
    }

    // One step chosen by the dice; its description is added to `done`. A refused step must
    // leave the database as it was.
    void step(Dice& dice) {
        const QStringList before = snapshot();
        const qsizetype shownBefore = messages.messages.size();
        const Item& item = items[dice.below(static_cast<int>(items.size()))];
        QStringList expected;
        bool stored = false;
        const int kind = dice.below(20);
        if (kind < 6)
            stored = receive(dice, item, expected);
        else if (kind < 8)
            stored = correct(dice, expected);
        else if (kind < 15)
            stored = issue(dice, item, expected);
        else
            stored = giveBack(dice, item, expected);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shownSince(shownBefore), expected);
        if (!stored)
            QCOMPARE(snapshot(), before);
        compareWithLedger();
    }

    bool receive(Dice& dice, const Item& item, QStringList& expected) {
        const QString typed =
            dice.oneOf<QString>({"0.1", "0.25", "2.5", "1500", "3", "0.3", "0.2", "7.75", "-2.5",
                                 "-0.1", "+2.5", ".5", "0.12345", "00", "0", "abc"});
        done << "receive " + typed + " " + item.description;
        auto* open = dynamic_cast<stock::frmReceive*>(window_.get());
        // After an Edit the supplier list stays disabled for the window's life.
        if (open && !open->DataCombo1->isEnabled())
            closeWindow();
        auto& window = windowFor<stock::frmReceive>(dice);
        chooseSupplier(window);
        for (int i = 0; i < item.row; ++i)
            QTest::keyClick(window.DataGrid1, Qt::Key_Down);
        pressEnter();
        [&] { QCOMPARE(window.Label2->text(), item.code); }();
        typeEnter(typed);
        const std::optional<double> quantity = stock::parseQuantity(typed);
        if (!quantity || typed == "0") {
            expected << invalidInput(quantity ? "Invalid input.!" : "Input numbers only.!");
            return false;
        }
        const QVariant lastBefore = folder.scalar("SELECT max(TransNo) FROM Receive");
        if (!window.Command2->hasFocus())
            return failed("Save did not take the focus");
        pressEnter();
        expected << complete;
        const auto added = folder.rows("SELECT ItemCode, Qty FROM Receive WHERE TransNo > "
                                       "coalesce(?, -1)",
                                       {lastBefore});
        [&] {
            QCOMPARE(added.size(), 1);
            QCOMPARE(added[0][0].toString(), item.code);
            QCOMPARE(exactly(added[0][1].toDouble()), exactly(*quantity));
        }();
        postReceipt(item.code, *quantity);
        return true;
    }

    // The supplier chosen by arrow keys (down, then up until it shows), then Enter, which
    // focuses the item grid.
    static void chooseSupplier(stock::frmReceive& window) {
        window.DataCombo1->setFocus();
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        for (int i = 0; i < 2 && window.DataCombo1->currentText() != "ACME"; ++i)
            QTest::keyClick(window.DataCombo1, Qt::Key_Up);
        pressEnter();
    }

    void postReceipt(const QString& code, double quantity) {
        auto found = ledger.find(code);
        if (found == ledger.end()) {
            ledger[code] = {quantity, 0, 0, quantity};
        } else {
            found->second.additional = kept(found->second.additional + quantity);
            found->second.onHand = kept(found->second.onHand + quantity);
        }
    }

    // A receipt of the log loaded, then Edit and a new quantity (or the one loaded) saved,
    // or Back. Now and then another item is picked after the Edit: the save is then a new
    // receipt of that item, and the loaded one stays as it was.
    bool correct(Dice& dice, QStringList& expected) {
        const int receipts = count("Receive");
        if (receipts == 0) {
            done << "no receipt to correct";
            return false;
        }
        const int logRow = dice.below(receipts);
        const bool back = dice.below(8) == 0;
        const bool otherItem = dice.below(3) == 0;
        QString typed =
            dice.oneOf<QString>({"", "", "0.1", "2.5", "1500", "0.25", "-2.5", "4", "0.3"});
        done << QString("correct log row %1 %2%3")
                    .arg(logRow)
                    .arg(back ? "back" : typed, otherItem ? " other item" : "");
        auto& window = windowFor<stock::frmReceive>(dice);
        // The grid then shows the supplier's items to pick from after the Edit.
        if (otherItem && window.DataCombo1->isEnabled())
            chooseSupplier(window);
        const int opened = modals.opened;
        modals.handlers.enqueue([back](QDialog& options) {
            if (back)
                QTest::mouseClick(button(options, "Command3"), Qt::LeftButton);
            else
                QTest::keyClick(button(options, "Command1"), Qt::Key_Return);
        });
        const QModelIndex cell = window.DataGrid2->model()->index(logRow, 0);
        QTest::mouseClick(window.DataGrid2->viewport(), Qt::LeftButton, {},
                          window.DataGrid2->visualRect(cell).center());
        QTest::keyClick(window.DataGrid2, Qt::Key_Return);
        if (modals.opened != opened + 1)
            return failed("the record-options window did not open");
        if (back) {
            [&] { QCOMPARE(window.Label1->text(), QString()); }();
            return false;
        }
        const QString transNo = window.Label1->text();
        const auto loaded =
            folder.rows("SELECT ItemCode, Qty FROM Receive WHERE TransNo = ?", {transNo});
        if (loaded.size() != 1)
            return failed(qPrintable("no receipt " + transNo + " was loaded"));
        const QString code = loaded[0][0].toString();
        const double oldQuantity = loaded[0][1].toDouble();
        [&] {
            QCOMPARE(window.Label2->text(), code);
            QCOMPARE(window.Text1->text(), data::quantityText(oldQuantity));
        }();
        if (otherItem) {
            window.DataGrid1->setFocus();
            QTest::keyClick(window.DataGrid1, Qt::Key_Home, Qt::ControlModifier);
            for (int i = dice.below(3); i > 0; --i)
                QTest::keyClick(window.DataGrid1, Qt::Key_Down);
            pressEnter();
            if (typed.isEmpty())
                typed = data::quantityText(oldQuantity);
        }
        const QString picked = window.Label2->text();
        if (typed.isEmpty()) {
            window.Text1->setFocus();
            pressEnter();
        } else {
            QTest::mouseClick(window.Text1, Qt::LeftButton);
            typeEnter(typed);
        }
        // A receipt stored as 0 ("00") loads as "0", which the quantity check refuses.
        if ((typed.isEmpty() ? data::quantityText(oldQuantity) : typed) == "0") {
            expected << invalidInput("Invalid input.!");
            return false;
        }
        if (!window.Command2->hasFocus())
            return failed("Save did not take the focus");
        pressEnter();
        const double newQuantity = typed.isEmpty() ? oldQuantity : *stock::parseQuantity(typed);
        if (picked != code) {
            expected << complete;
            [&] {
                QCOMPARE(
                    exactly(folder.scalar("SELECT Qty FROM Receive WHERE TransNo = ?", {transNo})
                                .toDouble()),
                    exactly(oldQuantity));
                QCOMPARE(
                    folder.scalar("SELECT ItemCode FROM Receive ORDER BY TransNo DESC").toString(),
                    picked);
            }();
            postReceipt(picked, newQuantity);
            return true;
        }
        expected << updated;
        [&] {
            QCOMPARE(exactly(folder.scalar("SELECT Qty FROM Receive WHERE TransNo = ?", {transNo})
                                 .toDouble()),
                     exactly(newQuantity));
        }();
        Ledger& row = ledger[code];
        const double difference = newQuantity - oldQuantity;
        if (row.additional == 0) {
            if (folder.scalar("SELECT count(*) FROM Receive WHERE ItemCode = ?", {code}).toInt() >
                1)
                row.receiptsSum = false;
            row.onHand = kept(row.onHand + difference);
            row.entry = newQuantity;
        } else if (newQuantity != oldQuantity) {
            row.onHand = kept(row.onHand + difference);
            row.additional = kept(row.additional + difference);
        }
        return true;
    }

    // The quantity an issue or a return types: a fixed one, or one at or just over a limit.
    static QString movedQuantity(Dice& dice, double limit, double over) {
        switch (dice.below(10)) {
        case 0:
            return data::quantityText(limit);
        case 1:
            return data::quantityText(kept(limit + over));
        case 2:
            return dice.oneOf<QString>({"0", "abc", "-0.5", "00", "0.12345"});
        default:
            return dice.oneOf<QString>({"0.1", "0.25", "0.2", "0.3", "1", "2.5", "1500"});
        }
    }

    bool issue(Dice& dice, const Item& item, QStringList& expected) {
        auto& window = windowFor<stock::frmOut>(dice);
        const auto found = ledger.find(item.code);
        const double onHand = found == ledger.end() ? 0 : found->second.onHand;
        const QString typed = movedQuantity(dice, onHand, 0.1);
        // After an accepted quantity, a larger one typed over it and Save clicked.
        const bool raised = dice.below(12) == 0;
        done << QString("issue %1%2 %3").arg(typed, raised ? " raised" : "", item.description);
        pickItem(window, item.description);
        if (found == ledger.end()) {
            expected << described(Icon::Critical, "Invalid Choice",
                                  "You can't Issue this Item.\nItem not Found in the Receive "
                                  "Section.!\nPlease check your Stocks.");
            return false;
        }
        [&] { QCOMPARE(window.Label14->text(), data::quantityText(onHand)); }();
        chooseEmployee(window);
        typeEnter(typed);
        const std::optional<double> quantity = stock::parseQuantity(typed);
        const QString insufficient =
            invalidInput("Insufficient Stock.!\nQuantity.field cannot be greater than the "
                         "Current Stock.");
        if (!quantity || typed == "0" || *quantity > onHand) {
            expected << (!quantity      ? invalidInput("Numbers only.!")
                         : typed == "0" ? invalidInput("Invalid input.!")
                                        : insufficient);
            return false;
        }
        if (raised) {
            window.Text1->setFocus();
            window.Text1->selectAll();
            QTest::keyClicks(window.Text1, data::quantityText(kept(onHand + 1)));
            QTest::mouseClick(window.Command2, Qt::LeftButton);
            expected << insufficient;
            return false;
        }
        return saveNumbered(window, "ItemOut", expected, [&] {
            found->second.issue = kept(found->second.issue + *quantity);
            found->second.onHand = kept(found->second.onHand - *quantity);
        });
    }

    bool giveBack(Dice& dice, const Item& item, QStringList& expected) {
        auto& window = windowFor<stock::frmReturn>(dice);
        const auto found = ledger.find(item.code);
        const Ledger row = found == ledger.end() ? Ledger{} : found->second;
        // At or over either limit.
        const bool byIssued = dice.below(2) == 0;
        const QString typed = movedQuantity(dice, byIssued ? row.issue : row.onHand, 0.25);
        done << "return " + typed + " " + item.description;
        pickItem(window, item.description);
        if (found == ledger.end() || row.issue == 0) {
            expected << described(Icon::Critical, "Invalid Choice",
                                  "You cannot return this Item,\n Item not Found in the Issue "
                                  "Section.!");
            return false;
        }
        [&] {
            QCOMPARE(window.Label14->text(), data::quantityText(row.onHand));
            QCOMPARE(window.Label16->text(), data::quantityText(row.issue));
        }();
        chooseEmployee(window);
        typeEnter(typed);
        const std::optional<double> quantity = stock::parseQuantity(typed);
        const auto cannotReturn = [](const QString& limit) {
            return invalidInput("Cannot return.!\nQuantity.field cannot be greater than the " +
                                limit + ".");
        };
        if (typed == "0") {
            expected << described(Icon::Critical, "Empty", "Quantity.Field cannot be null.!");
            return false;
        }
        if (!quantity || *quantity > row.onHand || *quantity > row.issue) {
            expected << (!quantity                ? invalidInput("Numbers only.!")
                         : *quantity > row.onHand ? cannotReturn("Current Stock")
                                                  : cannotReturn("Issue Stock"));
            return false;
        }
        [&] {
            QCOMPARE(window.Label16->text(), data::quantityText(row.issue - *quantity));
            QCOMPARE(window.Label17->text(), data::quantityText(row.onHand + *quantity));
        }();
        return saveNumbered(window, "Return", expected, [&] {
            found->second.onHand = kept(row.onHand + *quantity);
            found->second.issue = kept(row.issue - *quantity);
        });
    }

    // An employee chosen in the list, which the pick focused, by arrow keys; then Enter.
    template <typename Window> static void chooseEmployee(Window& window) {
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        if (window.DataCombo1->currentText().isEmpty())
            QTest::keyClick(window.DataCombo1, Qt::Key_Up);
        QVERIFY(!window.DataCombo1->currentText().isEmpty());
        pressEnter();
    }

    // Enter on Save, which the accepted quantity focused: the movement is stored under the
    // number the window showed, which no movement of the table had before.
    template <typename Window>
    bool saveNumbered(Window& window, const QString& table, QStringList& expected,
                      const std::function<void()>& post) {
        const QString number = window.Label1->text();
        if (!window.Command2->hasFocus())
            return failed("Save did not take the focus");
        QSet<QString>& used = numbersUsed[table];
        [&] { QVERIFY2(!used.contains(number), qPrintable(number + " shown again")); }();
        used << number;
        pressEnter();
        expected << complete;
        [&] {
            QCOMPARE(folder
                         .scalar(QString("SELECT TransNo FROM \"%1\" ORDER BY rowid DESC "
                                         "LIMIT 1")
                                     .arg(table))
                         .toString(),
                     number);
        }();
        post();
        return true;
    }

    // Every item's Inventory row is the one the rules built.
    void compareWithLedger() const {
        for (const Item& item : items) {
            const auto found = ledger.find(item.code);
            Balances expected;
            if (found != ledger.end())
                expected << QList<double>{found->second.entry, found->second.additional,
                                          found->second.issue, found->second.onHand};
            QCOMPARE(exactly(balancesOf(folder, item.code)), exactly(expected));
        }
    }

    // Every item's balances worked out from the three logs alone, rounded as a quantity: on
    // hand is received less issued plus returned, issued is issued less returned, and the
    // first receipt and the later ones make up what was received.
    void compareWithLogs() const {
        const auto sum = [this](const char* table, const QString& code) {
            return folder
                .scalar(QString("SELECT coalesce(sum(Qty), 0) FROM \"%1\" WHERE ItemCode = ?")
                            .arg(table),
                        {code})
                .toDouble();
        };
        for (const Item& item : items) {
            const Balances stored = balancesOf(folder, item.code);
            const int receipts =
                folder.scalar("SELECT count(*) FROM Receive WHERE ItemCode = ?", {item.code})
                    .toInt();
            if (receipts == 0) {
                QCOMPARE(stored, Balances{});
                continue;
            }
            QCOMPARE(stored.size(), 1);
            const QList<double>& row = stored[0];
            // No binary residue.
            QCOMPARE(exactly(row), exactly(QList<double>{kept(row[0]), kept(row[1]), kept(row[2]),
                                                         kept(row[3])}));
            const double received = sum("Receive", item.code);
            const double issued = sum("ItemOut", item.code);
            const double returned = sum("Return", item.code);
            QCOMPARE(exactly(row.mid(2)),
                     exactly(QList<double>{kept(issued - returned),
                                           kept(received - issued + returned)}));
            if (ledger.at(item.code).receiptsSum)
                QCOMPARE(exactly(kept(row[0] + row[1])), exactly(kept(received)));
            if (receipts == 1)
                QCOMPARE(exactly(row.mid(0, 2)), exactly(QList<double>{received, 0}));
        }
        for (const char* table : {"ItemOut", "Return"})
            QCOMPARE(folder.rows(QString("SELECT TransNo FROM \"%1\" GROUP BY TransNo HAVING "
                                         "count(*) > 1")
                                     .arg(table)),
                     QList<QVariantList>{});
    }

    ModalScript modals;
    std::unique_ptr<QDialog> window_;
    std::map<QString, Ledger> ledger;
    std::map<QString, QSet<QString>> numbersUsed;
    QStringList done;
};

} // namespace

class MixedRunsTest : public QObject {
    Q_OBJECT

private slots:
    // A long run of mixed movements, refused ones among them: after every step each item's
    // Inventory row is the one the posting rules build, and after the run the balances agree
    // with the logs, no issue or return number was given twice, and every refusal left the
    // database as it was.
    void balancesFollowTheLogs_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("steps");
        // Issue and return numbers stored before the run, of another item; -1: none.
        QTest::addColumn<int>("numberedBefore");
        QTest::newRow("seed 1") << quint64(1) << 150 << -1;
        QTest::newRow("seed 2") << quint64(2) << 150 << -1;
        QTest::newRow("seed 3") << quint64(3) << 150 << -1;
        QTest::newRow("numbers past 9999") << quint64(4) << 120 << 9995;
    }
    void balancesFollowTheLogs() {
        QFETCH(quint64, seed);
        QFETCH(int, steps);
        QFETCH(int, numberedBefore);
        MixedRun run;
        if (numberedBefore >= 0)
            for (const char* prefix : {"ItemOut|INO-", "Return|RNO-"}) {
                const QStringList parts = QString(prefix).split('|');
                run.folder.exec(QString("INSERT INTO \"%1\" (TransNo, ItemCode, Qty) VALUES (?, "
                                        "'IC-0099', 1)")
                                    .arg(parts[0]),
                                {parts[1] + QString::number(numberedBefore)});
            }
        Dice dice(seed);
        for (int i = 0; i < steps; ++i) {
            run.step(dice);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(
                    QString("at step %1: %2; before it: %3")
                        .arg(i)
                        .arg(run.done.last())
                        .arg(run.done.mid(qMax(0, run.done.size() - 8), 7).join(" / "))));
        }
        run.compareWithLogs();
        QVERIFY(run.numbersUsed["ItemOut"].size() > 1);
        QVERIFY(run.numbersUsed["Return"].size() > 1);
        if (numberedBefore >= 0)
            QVERIFY(run.numbersUsed["ItemOut"].contains("INO-10000") &&
                    run.numbersUsed["Return"].contains("RNO-10000"));
    }
};

QTEST_MAIN(MixedRunsTest)
#include "tst_mixedruns.moc"
