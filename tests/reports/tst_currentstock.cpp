/*
 * Drives the current-stock window with keys and clicks over three stock rows and checks the grid,
 * the questions asked, the messages and the reports opened. Each test builds a Fixture and then a
 * window from its caller(); the report filter lives in the fixture's environment, so it outlasts
 * any one window. Input answers and preview handlers are queued before the key or click that uses
 * them, because that event runs the whole dialogue before it returns. The results are then read
 * back from the fixture's recorders.
 */
#include "Recorder.h"
#include "ShownReports.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/BoundGrid.h"
#include "platform/PictureButton.h"
#include "reports/frmInventory.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>

using platform::Icon;
using reports::Report;

namespace {

// Three stock rows, one holding an apostrophe in its code and one a quantity in the
// thousands; the user signed in at the given level.
struct Fixture : ReportWindowRun {
    explicit Fixture(const QString& level = data::administratorLevel) {
        // The columns run ItemCode, Description, Size, StockEntry, Additional, StockIssue,
        // StockOnHand, and the last is entry plus additional minus issue: 10 + 5 - 2 = 13 for
        // IC-0002. One description is the beginning of another, which tells a prefix match ("bond"
        // finds two rows) from a whole-text match ("BOND PAPER" finds one).
        const QVariantList rows[] = {
            {"IC-0001", "BOND PAPER", "A4", 12500.0, 0.0, 100.0, 12400.0},
            {"IC-0002", "INK", "", 10.0, 5.0, 2.0, 13.0},
            {"IC-'03", "BOND PAPER LONG", "LONG", 1.0, 0.0, 0.0, 1.0},
        };
        // The statement names no columns, so each row must hold one value for every column in
        // table order. Binding the values lets the apostrophe code go in unescaped.
        for (const QVariantList& row : rows)
            folder.exec("INSERT INTO Inventory VALUES (?, ?, ?, ?, ?, ?, ?)", row);
        // The base has already filled `state` for an administrator; only the level changes, so the
        // signatories' names remain for every level.
        state.UserLevel = level;
    }
};

// Reads column 0 straight from the model, in the model's row order. A grid narrowed to nothing
// gives an empty list, which the searches without a match expect.
QStringList gridCodes(const reports::frmInventory& window) {
    QStringList codes;
    const QAbstractItemModel* model = window.DataGrid1->model();
    for (int row = 0; row < model->rowCount(); ++row)
        codes << model->index(row, 0).data().toString();
    return codes;
}

// The grid's cells of one row as the user sees them.
QStringList shownRow(const reports::frmInventory& window, int row) {
    QStringList cells;
    const QAbstractItemModel* model = window.DataGrid1->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex index = model->index(row, column);
        // The raw model value is a plain number; the thousands separators and decimals appear only
        // in the delegate's displayText, which is given the grid's own locale. The cast is
        // unchecked, so every column's delegate must derive from QStyledItemDelegate.
        const auto* delegate =
            static_cast<QStyledItemDelegate*>(window.DataGrid1->itemDelegateForIndex(index));
        cells << delegate->displayText(index.data(), window.DataGrid1->locale());
    }
    return cells;
}

// Returns after the dialogue and any preview have finished, so callers queue every answer and
// handler first and can check results on the next line.
void pressEnterOnGrid(reports::frmInventory& window) {
    window.DataGrid1->setFocus();
    QTest::keyClick(window.DataGrid1, Qt::Key_Return);
}

// Must be spelled exactly as filterOf writes a command without a filter.
const QString allItems = "all rows";

} // namespace

class CurrentStockTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithEveryStockRow();
    void quantitiesInTheNumberFormat_data();
    void quantitiesInTheNumberFormat();
    void searchNarrowsTheGrid_data();
    void searchNarrowsTheGrid();
    void clickInTheSearchBoxShowsEveryRow();
    void gridDialogue_data();
    void gridDialogue();
    void viewAllAfterAnItemCode();
    void viewPrintableKeepsTheLastFilter();
    void gridSearchAndReportFilterAreIndependent();
    void limitedUser();
    void keyboardOrder();
};

void CurrentStockTest::opensWithEveryStockRow() {
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    QCOMPARE(window.Label2->text(), QString("C U R R E N T  S T O C K S"));
    QCOMPARE(window.Label3->text(), QString("Search here for ItemCode or Description"));
    QCOMPARE(window.Text1->text(), QString("Search here"));
    // 710 by 551 pixels; both divisions come out whole.
    QCOMPARE(window.size(), QSize(10650 / 15, 8265 / 15));
    QCOMPARE(window.Command2->toolTip(), QString("View Printable"));
    QCOMPARE(window.Command1->toolTip(), QString("Back to Main"));
    // The rows keep the order of insertion. Sorted by character code, IC-'03 would come first,
    // because the apostrophe precedes the digit 0.
    QCOMPARE(gridCodes(window), (QStringList{"IC-0001", "IC-0002", "IC-'03"}));
    QStringList headings;
    for (int column = 0; column < window.DataGrid1->model()->columnCount(); ++column)
        headings << window.DataGrid1->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headings, (QStringList{"ItemCode", "Description", "Size", "StockEntry", "Additional",
                                    "StockIssue", "StockOnHand"}));
    QVERIFY(f.messages.messages.isEmpty());
}

// Quantities with thousands separated, in the system's number format; a fractional quantity
// keeps its decimals (up to four), and a binary residue or minus zero shows as 0.
void CurrentStockTest::quantitiesInTheNumberFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("C") << QLocale::c()
                       << QStringList{"IC-0001", "BOND PAPER", "A4", "12,500", "0", "100", "12,400"}
                       << QStringList{"IC-0002", "INK", "", "10", "4.6", "0.3", "0"};
    // The same numbers with the separators swapped: 12,500 becomes 12.500 and 4.6 becomes 4,6.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << QStringList{"IC-0001", "BOND PAPER", "A4",    "12.500",
                                           "0",       "100",        "12.400"}
                            << QStringList{"IC-0002", "INK", "", "10", "4,6", "0,3", "0"};
}

void CurrentStockTest::quantitiesInTheNumberFormat() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    Fixture f;
    // Replaces the second row's last three quantities before the window is built. Rounded to four
    // decimals, 0.30000000000000004 shows as 0.3, and -5.55e-17 becomes a zero that must lose its
    // minus sign.
    f.folder.exec("UPDATE Inventory SET Additional = 4.6, StockIssue = 0.30000000000000004, "
                  "StockOnHand = -5.551115123125783e-17 WHERE ItemCode = ?",
                  {"IC-0002"});
    reports::frmInventory window(f.caller());
    // Set on the grid alone, so the expected texts do not depend on the locale of the machine
    // running the test.
    window.DataGrid1->setLocale(locale);
    QCOMPARE(shownRow(window, 0), first);
    QCOMPARE(shownRow(window, 1), second);
}

// The grid keeps the rows whose code or description begins with the typed text, letter case
// ignored; quotes and wildcards are plain text.
void CurrentStockTest::searchNarrowsTheGrid_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("code") << "IC-0002" << QStringList{"IC-0002"};
    QTest::newRow("description, lower case") << "bond" << QStringList{"IC-0001", "IC-'03"};
    QTest::newRow("apostrophe") << "IC-'" << QStringList{"IC-'03"};
    // As a wildcard this would keep all three rows, since every code begins with "IC-".
    QTest::newRow("wildcard is text") << "IC-%" << QStringList{};
    // Two descriptions contain PAPER, but neither begins with it.
    QTest::newRow("middle of a word") << "PAPER" << QStringList{};
}

void CurrentStockTest::searchNarrowsTheGrid() {
    QFETCH(QString, typed);
    QFETCH(QStringList, codes);
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    QCOMPARE(QApplication::focusWidget(), window.Text1);
    // The opening text is selected, so typing replaces it.
    QTest::keyClicks(window.Text1, typed);
    QCOMPARE(window.Text1->text(), typed);
    QCOMPARE(gridCodes(window), codes);
    QVERIFY(f.messages.messages.isEmpty());
}

void CurrentStockTest::clickInTheSearchBoxShowsEveryRow() {
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    QTest::keyClicks(window.Text1, "INK");
    QCOMPARE(gridCodes(window), QStringList{"IC-0002"});
    // The search box already holds the focus from the opening, so it is the click itself, not a
    // change of focus, that must empty the box and bring the rows back.
    QTest::mouseClick(window.Text1, Qt::LeftButton);
    QCOMPARE(window.Text1->text(), QString());
    QCOMPARE(gridCodes(window), (QStringList{"IC-0001", "IC-0002", "IC-'03"}));
}

// Enter on the grid: the Current Stocks option dialogue, with its own item-code box and an
// empty title for its refusal.
void CurrentStockTest::gridDialogue_data() {
    // The first answer picks the option, the second fills the code or description box.
    // std::nullopt stands for a cancelled box, an empty string for one confirmed without text.
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::addColumn<QStringList>("asked"); // each box as "title: prompt"
    QTest::addColumn<QString>("message");   // described, or empty
    QTest::addColumn<QString>("filter");    // of the report shown, or empty: none shown
    QTest::addColumn<QStringList>("rows");

    using Answers = QList<std::optional<QString>>;
    const QString options = "Search Option: Type (1). View by Item Code.\nType (2). View by Item "
                            "Description.\nType (3). View All.";
    const QString byCode = "Search by Item Code: Enter Item Code :";
    const QString byDescription = "Search by Item Description: Enter Item Description :";
    const QString refused = described(Icon::Critical, "", "No record to view.!");

    // Cancelling and confirming an empty box are treated alike: both bring the refusal.
    QTest::newRow("cancel") << Answers{std::nullopt} << QStringList{options} << refused << ""
                            << QStringList{};
    QTest::newRow("empty") << Answers{""} << QStringList{options} << refused << "" << QStringList{};
    // From here to "blank", an entry that is neither empty nor one of the three options ends the
    // dialogue silently, with no message and no report.
    QTest::newRow("0") << Answers{"0"} << QStringList{options} << ""
                       << "" << QStringList{};
    QTest::newRow("4") << Answers{"4"} << QStringList{options} << ""
                       << "" << QStringList{};
    QTest::newRow("letter") << Answers{"a"} << QStringList{options} << ""
                            << "" << QStringList{};
    QTest::newRow("blank") << Answers{" "} << QStringList{options} << ""
                           << "" << QStringList{};
    QTest::newRow("1, code") << Answers{"1", "IC-0001"} << QStringList{options, byCode} << ""
                             << "ItemCode=IC-0001" << QStringList{"IC-0001"};
    // The option is compared as a number, so "01" counts as 1. The apostrophe in the code must
    // reach the filter unchanged.
    QTest::newRow("01, apostrophe") << Answers{"01", "IC-'03"} << QStringList{options, byCode} << ""
                                    << "ItemCode=IC-'03" << QStringList{"IC-'03"};
    // Cancelling the second box does not stop the report: it opens with an empty item code as its
    // filter, and as no stock row has an empty code, it prints no rows.
    QTest::newRow("1, cancelled code")
        << Answers{"1", std::nullopt} << QStringList{options, byCode} << ""
        << "ItemCode=" << QStringList{};
    // The description must match as a whole, so BOND PAPER LONG stays out, although the search box
    // would keep it for the same text.
    QTest::newRow("2, description")
        << Answers{"2", "BOND PAPER"} << QStringList{options, byDescription} << ""
        << "Description=BOND PAPER" << QStringList{"IC-0001"};
    QTest::newRow("3") << Answers{"3"} << QStringList{options} << "" << allItems
                       << QStringList{"IC-0001", "IC-0002", "IC-'03"};
}

void CurrentStockTest::gridDialogue() {
    QFETCH(QList<std::optional<QString>>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, message);
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    for (const auto& answer : answers)
        f.messages.inputs.enqueue(answer);
    // Queued even for the rows that expect no report; for those, the count of opened windows must
    // stay 0.
    f.expectReport();
    pressEnterOnGrid(window);

    QStringList boxes;
    for (const platform::InputRequest& request : f.messages.inputRequests)
        boxes << request.title + ": " + request.prompt;
    QCOMPARE(boxes, asked);
    QStringList shownMessages;
    for (const platform::Message& shown : f.messages.messages)
        shownMessages << described(shown);
    QCOMPARE(shownMessages, message.isEmpty() ? QStringList{} : QStringList{message});
    if (filter.isEmpty()) {
        QCOMPARE(f.modals.opened, 0);
        // Nothing was recorded in `shown` in this case, so the indexing below must not be reached.
        return;
    }
    // A failed QCOMPARE leaves the test function, so this size check also protects the access to
    // shown[0].
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].report, QString("Inventory"));
    QCOMPARE(filterOf(f.environment, Report::Inventory), filter);
    QCOMPARE(f.shown[0].firstColumn, rows);
    // The stock window stays open after its report has been closed.
    QVERIFY(window.isVisible());
}

void CurrentStockTest::viewAllAfterAnItemCode() {
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    // One queue serves both key presses: the first takes "1" and "IC-0002", the second takes "3".
    f.messages.inputs << QString("1") << QString("IC-0002") << QString("3");
    f.expectReport();
    f.expectReport();
    pressEnterOnGrid(window);
    pressEnterOnGrid(window);
    QCOMPARE(f.shown.size(), 2);
    QCOMPARE(f.shown[0].firstColumn, QStringList{"IC-0002"});
    QCOMPARE(f.shown[1].firstColumn, (QStringList{"IC-0001", "IC-0002", "IC-'03"}));
    // Option 3 has to clear the filter left by the first report; if it were kept, the second would
    // again print IC-0002 alone.
    QCOMPARE(filterOf(f.environment, Report::Inventory), allItems);
}

// "View Printable" prints every item at first, and the last report's item afterwards, in
// this window or a later one of the same run.
void CurrentStockTest::viewPrintableKeepsTheLastFilter() {
    Fixture f;
    {
        // This window is closed and destroyed at the end of the block. Only the fixture's
        // environment carries the filter over to the window built after it.
        reports::frmInventory window(f.caller());
        QVERIFY(showActive(window));
        f.expectReport();
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        f.messages.inputs << QString("1") << QString("IC-0001");
        f.expectReport();
        pressEnterOnGrid(window);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    f.expectReport();
    QTest::mouseClick(window.Command2, Qt::LeftButton);

    // The three reports are the unfiltered printout, the one for IC-0001 from the dialogue, and
    // the second window's printout, which must repeat IC-0001 without asking.
    QCOMPARE(f.shown.size(), 3);
    QCOMPARE(f.shown[0].firstColumn, (QStringList{"IC-0001", "IC-0002", "IC-'03"}));
    QCOMPARE(f.shown[2].report, QString("Inventory"));
    QCOMPARE(f.shown[2].firstColumn, QStringList{"IC-0001"});
    QCOMPARE(f.shown[2].signatories, administratorSignatories);
    QVERIFY(f.messages.messages.isEmpty());
}

void CurrentStockTest::gridSearchAndReportFilterAreIndependent() {
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    QTest::keyClicks(window.Text1, "INK");
    f.expectReport();
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    QCOMPARE(f.shown.size(), 1);
    // The grid shows one row at this point, yet the report prints all three.
    QCOMPARE(f.shown[0].firstColumn.size(), 3);

    // Widens the grid to every row first, so that the final count of 3 proves the report's INK
    // filter did not narrow it.
    QTest::mouseClick(window.Text1, Qt::LeftButton);
    f.messages.inputs << QString("2") << QString("INK");
    f.expectReport();
    pressEnterOnGrid(window);
    QCOMPARE(f.shown.size(), 2);
    QCOMPARE(f.shown[1].firstColumn, QStringList{"IC-0002"});
    QCOMPARE(gridCodes(window).size(), 3);
}

// The window a limited user gets: the grid disabled by the opener, "View Printable" refusing.
void CurrentStockTest::limitedUser() {
    Fixture f(data::limitedLevel);
    reports::frmInventory window(f.caller());
    // The test plays the opener's part here. Searching must still narrow a disabled grid, as the
    // next steps check.
    window.DataGrid1->setEnabled(false);
    QVERIFY(showActive(window));
    QTest::keyClicks(window.Text1, "IC-0001");
    QCOMPARE(gridCodes(window), QStringList{"IC-0001"});
    QTest::mouseClick(window.Command2, Qt::LeftButton);
    // No preview handler is queued, because the refusal has to come before any report window
    // opens.
    QCOMPARE(f.modals.opened, 0);
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(described(f.messages.last()),
             described(Icon::Critical, "Request Denied",
                       "You cannot view the Report.!\nPlease contact the ADMINISTRATOR of this "
                       "system.\n \nYou are a LIMITED User."));
    QCOMPARE(filterOf(f.environment, Report::Inventory), allItems);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

// Tab runs search box, grid, "View Printable", "Back to Main"; Enter in the search box
// presses no button.
void CurrentStockTest::keyboardOrder() {
    Fixture f;
    reports::frmInventory window(f.caller());
    QVERIFY(showActive(window));
    // In a dialog, Enter can press a default button. An unopened preview rules out "View
    // Printable", and a visible window rules out "Back to Main".
    QTest::keyClick(window.Text1, Qt::Key_Return);
    QCOMPARE(f.modals.opened, 0);
    QVERIFY(window.isVisible());
    // The list starts with the widget focused at the outset; four Tabs then make five entries that
    // end where they began, which shows there is no further stop in the cycle.
    QList<QWidget*> order{QApplication::focusWidget()};
    for (int step = 0; step < 4; ++step) {
        // Each Tab goes to whichever widget has the focus by then, so the grid must pass it on
        // instead of moving between its cells.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{window.Text1, window.DataGrid1, window.Command2, window.Command1,
                                   window.Text1};
    QCOMPARE(order, expected);
}

QTEST_MAIN(CurrentStockTest)
#include "tst_currentstock.moc"
