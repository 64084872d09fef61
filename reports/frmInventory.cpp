/*
 * Shows the stock rows in a grid, filters them as the search text changes and opens the stock
 * report in two ways. One column list feeds both the query and the grid, so the two stay in step.
 * Adodc1 holds the rows: the constructor binds the grid to it and loads it, and later changes of
 * the search text go back through it. Enter in the grid runs an option dialogue, while the print
 * button checks the user's level and then shows the report directly.
 */
#include "reports/frmInventory.h"

#include "data/BoundGrid.h"
#include "data/Names.h"
#include "data/Quantities.h"
#include "data/RequestDenied.h"
#include "platform/ClickAction.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "reports/ShowReport.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyledItemDelegate>

namespace reports {

namespace {

namespace inventory = data::column::Inventory;

// The grid's columns, in table order, and their widths.
const std::vector<data::GridColumn>& gridColumns() {
    // Built on the first call and kept, so the returned reference stays valid. Position counts:
    // the constructor formats the columns from index 3 on as quantities, so a text column added
    // before StockEntry means raising that index too.
    static const std::vector<data::GridColumn> columns{
        {inventory::ItemCode, inventory::ItemCode, 1455},
        {inventory::Description, inventory::Description, 3000},
        {inventory::Size, inventory::Size, 1200},
        {inventory::StockEntry, inventory::StockEntry, 1185},
        {inventory::Additional, inventory::Additional, 1095},
        {inventory::StockIssue, inventory::StockIssue, 1200},
        {inventory::StockOnHand, inventory::StockOnHand, 1395}};
    return columns;
}

QStringList stockColumns() {
    QStringList names;
    for (const data::GridColumn& column : gridColumns())
        names << column.column;
    return names;
}

// A quantity in the system's number format "#,##0", thousands separated, with the decimals a
// fractional quantity keeps (up to four), so that 0.3 in stock is not shown as 0.
class QuantityDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        bool isNumber = false;
        // Parsed in the C locale, whose decimal sign is a point whatever the user's settings. Text
        // that is no number, an empty one included, is shown as it came.
        const double number = QLocale::c().toDouble(value.toString(), &isNumber);
        if (!isNumber)
            return value.toString();
        QLocale grouped = locale;
        // Grouping is switched on in a copy, since the locale handed in may leave the separators
        // out.
        grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        // Through the shown quantity, so that a residue or minus zero shows as 0.
        const double shown = QLocale::c().toDouble(data::quantityText(number));
        QString text = grouped.toString(shown, 'f', data::quantityDecimals);
        const QString point = grouped.decimalPoint();
        // Trims the padded decimals from the right: with four decimals and English signs,
        // 1,234.5000 becomes 1,234.5, and 1,200.0000 loses its zeros and then its point. Without a
        // decimal point nothing may be trimmed, or 1,200 would shrink to 1,2.
        if (text.contains(point)) {
            while (text.endsWith(grouped.zeroDigit()))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(point.size());
        }
        return text;
    }
};

// The grid's Enter runs the Current Stocks dialogue; its item-code box has no example line.
const OptionDialogue& gridOptions() {
    // The prompt is changed in a local copy of the options, made once on first use. The copy must
    // hold at least one option, as index 0 is written unchecked.
    static const OptionDialogue dialogue = [] {
        OptionDialogue options = currentStocksOptions();
        options.options[0].prompt = QStringList{"Enter Item Code :"};
        return options;
    }();
    return dialogue;
}

} // namespace

frmInventory::frmInventory(const ReportCaller& caller)
    : platform::FormWindow(platform::TitleBar::None, caller.window), caller_(caller),
      Adodc1(data::RecordSource{data::table::Inventory, stockColumns(), {}}) {
    const platform::IconHeading band = platform::addIconHeading(
        this, {0, 0, 10695, 735}, "C U R R E N T  S T O C K S", platform::verdana(14.25, true));
    Image3 = band.icon;
    Label2 = band.title;

    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    platform::setBackColour(Picture1, platform::workspaceColour());
    platform::place(Picture1, {0, 840, 10575, 6735});
    Label3 = platform::addLabel(Picture1, {120, 165, 4455, 255},
                                "Search here for ItemCode or Description", platform::verdana(9.75));
    platform::setForeColour(Label3, Qt::white);
    Text1 = platform::addTextBox(Picture1, {4680, 105, 5775, 375}, platform::verdana(9.75, true),
                                 Qt::AlignRight | Qt::AlignVCenter);
    Text1->setObjectName("Text1");
    // Set before textChanged is connected further down, so this hint starts no search.
    Text1->setText("Search here");

    DataGrid1 = new data::BoundGrid(Picture1, Adodc1, gridColumns());
    DataGrid1->setObjectName("DataGrid1");
    DataGrid1->setFont(platform::verdana(8.25));
    DataGrid1->verticalHeader()->hide();
    // The grid is the delegate's parent and so deletes it; setItemDelegateForColumn takes no
    // ownership. One delegate serves columns 3 to 6, StockEntry to StockOnHand.
    auto* quantities = new QuantityDelegate(DataGrid1);
    for (int column = 3; column < static_cast<int>(gridColumns().size()); ++column)
        DataGrid1->setItemDelegateForColumn(column, quantities);
    platform::place(DataGrid1, {0, 600, 10575, 6135});

    Image6 = platform::addPicture(this, {0, 7620, 1215, 615}, platform::picture("background"));
    Command2 = new platform::PictureButton(this, {9240, 7620, 615, 615}, platform::picture("print"),
                                           "View Printable");
    Command2->setObjectName("Command2");
    Command1 = new platform::PictureButton(this, {9855, 7620, 615, 615}, platform::picture("back"),
                                           "Back to Main");
    Command1->setObjectName("Command1");

    platform::placeWindow(this, {3240, 2300, 10650, 8265});
    Adodc1.Refresh();

    // textChanged also reports changes made by code, so the clear() on a click runs Text1_Change
    // too when the box held text.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    platform::onClick(Text1, [this] { Text1->clear(); });
    // Enter in the search box has no action: it presses no button either.
    platform::onEnter(Text1, [] {});
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    // With the hint selected, the first key typed replaces it instead of adding to it.
    Text1->selectAll();
    Text1->setFocus();
}

void frmInventory::Text1_Change() {
    Adodc1.search(data::query::InventoryQuery, {inventory::ItemCode, inventory::Description},
                  Text1->text());
}

// No level test here: the grid is disabled for a user who is not an administrator.
void frmInventory::DataGrid1_Enter() {
    runOptionDialogue(gridOptions(), {caller_.environment, caller_.state, this},
                      [] { return QString(""); });
}

void frmInventory::Command2_Click() {
    // A refused user leaves here, before the report is opened.
    if (!data::administratorOrDenied(caller_.state,
                                     {"You cannot view the Report.!",
                                      "Please contact the ADMINISTRATOR of this system.", " ",
                                      "You are a LIMITED User."}))
        return;
    // Neither a filter clause nor a title goes along, unlike the department picker, which passes
    // both.
    ShowReport(caller_.environment, caller_.state, Report::Inventory, FilterChoice::unchanged(),
               std::nullopt, this);
}

} // namespace reports
