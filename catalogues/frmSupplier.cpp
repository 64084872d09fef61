/*
 * Builds the supplier window and handles its entries. Enter leads from the company name through
 * contact number and address to the web site box, with duplicate checks at the first and last box,
 * and ends in a save. Enter in the supplier grid instead loads a row into the same boxes and opens
 * the record-options window, which answers through editRecord, recordDeleted and backToRecord.
 * Adodc1 feeds the grid, the combo and the search, Adodc2 the supplies panel, and suppliers_ finds
 * the row that an update writes to; the three share one connection. Label1 holds the code to be
 * stored, and loadedCode_ tells whether that code came from the grid.
 */
#include "catalogues/frmSupplier.h"

#include "catalogues/CatalogueParts.h"
#include "catalogues/frmOption.h"
#include "data/BoundParts.h"
#include "data/KeyCode.h"
#include "data/Names.h"
#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/FormParts.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace catalogues {

namespace {

namespace suppliers = data::column::Supplier;
namespace items = data::column::Items;

data::RecordSource supplierList() {
    return {data::table::Supplier,
            {suppliers::SupplierCode, suppliers::CompanyName, suppliers::ContactNo,
             suppliers::Address, suppliers::WebSite},
            suppliers::SupplierCode};
}

// Supplier codes that items still hold count as used.
const data::KeyCodeRule itemSupplierCodes{data::supplierCodes.prefix, data::table::Items,
                                          items::SupplierCode,
                                          data::KeyCodeRule::Last::HighestCode};

// The next supplier code: after the highest code in Supplier and in Items.SupplierCode
// together. Either part steps past the codes of its own table and lies above every code of
// the other one when it is the larger, so the larger is free in both.
std::optional<QString> nextSupplierCode(data::Connection& connection) {
    const data::NextCode suppliers = data::nextKeyCode(data::supplierCodes, connection);
    // Both tables must give a code. Going on with one table's answer alone could offer a code that
    // the other table already holds.
    if (!suppliers.readOk || !suppliers.code)
        return std::nullopt;
    const data::NextCode items = data::nextKeyCode(itemSupplierCodes, connection);
    if (!items.readOk || !items.code)
        return std::nullopt;
    // QString compares as text, so the larger text is the higher code as long as both have the
    // same prefix and number of digits.
    return std::max(*suppliers.code, *items.code);
}

} // namespace

frmSupplier::frmSupplier(const data::SignInState& state, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), Adodc1(supplierList()),
      Adodc2(data::RecordSource::of(data::query::ItemsQuery)), state_(state),
      connection_(std::make_shared<data::Connection>()),
      suppliers_(data::RecordSource::of(data::table::Supplier)) {
    // The connection is handed over here and not in the initialiser list because Adodc1 and Adodc2
    // are declared, and so constructed, before connection_. It has to happen before Form_Load,
    // which makes the first reads.
    for (data::Adodc* adodc : {&Adodc1, &Adodc2, &suppliers_})
        adodc->shareConnection(connection_);
    Image6 = platform::addPicture(this, {-360, 6000, 2985, 2745}, platform::picture("background"));
    Label2 = platform::addHeadingBand(this, {0, 0, 9135, 615});
    Image3 = platform::addPicture(this, {120, 120, 480, 480}, platform::picture("heading"));
    Label3 = platform::addHeadingTitle(this, {720, 120, 8175, 495}, supplierHeading,
                                       platform::verdana(14.25, true));

    const QFont captionFont = platform::verdana(9.75);
    Label7 = platform::addLabel(this, {120, 840, 2055, 255}, "SupplierCode", captionFont);
    Label6 = platform::addLabel(this, {2280, 840, 3855, 255}, "Company Name", captionFont);
    Label5 = platform::addLabel(this, {6360, 840, 2655, 255}, "Contact Number", captionFont);
    Label4 = platform::addLabel(this, {120, 1680, 4695, 255}, "Address", captionFont);
    Label8 =
        platform::addLabel(this, {4920, 1680, 4095, 255}, "WebSite/Email Address", captionFont);
    Label1 = platform::addCodeDisplay(this, {120, 1080, 2055, 375}, Qt::AlignHCenter);

    // Created in reading order, which is the order Tab moves in.
    Text1 = platform::addEntryBox(this, {2280, 1080, 3855, 375}, "Text1");
    Text2 = platform::addEntryBox(this, {6360, 1080, 2655, 375}, "Text2");
    Text3 = platform::addEntryBox(this, {120, 1920, 4695, 375}, "Text3");
    Text4 = platform::addEntryBox(this, {4920, 1920, 4095, 375}, "Text4");

    const std::vector<data::GridColumn> supplierColumns{
        {suppliers::SupplierCode, "SupplierCode", 1400},
        {suppliers::CompanyName, "CompanyName", 2200},
        {suppliers::ContactNo, "ContactNo", 1400},
        {suppliers::Address, "Address", 1800},
        {suppliers::WebSite, "WebSite", 1750}};
    const data::FramedGrid grid =
        data::addFramedGrid(this, {120, 2400, 8895, 5055}, 9200, 5000, Adodc1, supplierColumns);
    Picture1 = grid.frame;
    DataGrid1 = grid.grid;

    Frame1 = new QGroupBox("View Supplies", this);
    Frame1->setObjectName("Frame1");
    Frame1->setFont(platform::verdana(9.75));
    Frame1->setAutoFillBackground(true);
    // The panel takes exactly the rectangle of the supplier grid's frame, so the two must not be
    // visible together; showSupplies switches between them.
    platform::place(Frame1, {120, 2400, 8895, 5055});
    Label10 = new QLabel(Frame1);
    Label10->setObjectName("Label10");
    Label10->hide();
    DataCombo1 = new data::BoundCombo(Frame1, Adodc1, suppliers::CompanyName);
    DataCombo1->setObjectName("DataCombo1");
    // This prompt is ordinary edit text. If Enter is pressed on it, DataCombo1_Click looks it up
    // as a company name, normally finds none and leaves the panel as it is.
    DataCombo1->setEditText("Select Supplier");
    platform::place(DataCombo1, {120, 360, 4215, 360});
    const data::FramedGrid supplies =
        data::addFramedGrid(Frame1, {120, 720, 8655, 4215}, 8950, 4150, Adodc2,
                            {{items::ItemCode, "ItemCode", 1300},
                             {items::ItemDescription, "ItemDescription", 3600},
                             {items::Size, "Size", 1600},
                             {items::SupplierCode, "SupplierCode", 1500}});
    Picture2 = supplies.frame;
    Picture2->setObjectName("Picture2");
    DataGrid2 = supplies.grid;
    DataGrid2->setObjectName("DataGrid2");
    Frame1->hide();

    Command1 =
        new platform::PictureButton(this, {120, 7560, 615, 735}, platform::picture("save"), "Save");
    Command1->setObjectName("Command1");
    Command2 = new platform::PictureButton(this, {720, 7560, 615, 735}, platform::picture("edit"),
                                           "Update Changes");
    Command2->setObjectName("Command2");
    Command4 = new platform::PictureButton(this, {3120, 7560, 615, 735}, platform::picture("view"),
                                           "View Supplies");
    Command4->setObjectName("Command4");
    // Shares its place with Command4. It starts hidden to match the hidden panel, and from then on
    // showSupplies shows one of the two.
    Command5 = new platform::PictureButton(this, {3120, 7560, 615, 735}, platform::picture("hide"),
                                           "Hide Supplies");
    Command5->setObjectName("Command5");
    Command5->hide();
    const platform::SearchBand search = platform::addSearchBand(
        this, {3840, 7560, 4455, 735}, {3960, 7600, 4215, 255},
        "Search for SupplierCode or Company Name", 8.25, {3840, 7920, 4455, 375}, "Search here");
    Label9 = search.band;
    Label11 = search.caption;
    Text5 = search.box;
    Text5->setObjectName("Text5");
    Command3 = new platform::PictureButton(this, {8400, 7560, 615, 735}, platform::picture("back"),
                                           "Back to Main");
    Command3->setObjectName("Command3");

    // The text is put in upper case before the lookup, so the duplicate check compares the name in
    // the form in which it stays in the box. The focus is left to SearchDuplicateSupplier, as it
    // depends on the outcome.
    platform::onEnter(Text1, [this] {
        platform::upperCase(Text1);
        SearchDuplicateSupplier();
    });
    platform::onEnter(Text2, [this] {
        platform::upperCase(Text2);
        Text3->setFocus();
    });
    platform::onEnter(Text3, [this] {
        platform::upperCase(Text3);
        Text4->setFocus();
    });
    // Unlike the three boxes above, this one keeps its text as typed, and Enter here also starts
    // the save when no duplicate is found.
    platform::onEnter(Text4, [this] { SearchDuplicateWebSite(); });
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    // Enter covers a name typed into the combo, and the activated signal below covers one picked
    // from its list.
    platform::onEnter(DataCombo1, [this] { DataCombo1_Click(); });
    connect(DataCombo1, &QComboBox::activated, this, [this] { DataCombo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { SaveSupplier(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command4, &QPushButton::clicked, this, [this] { showSupplies(true); });
    connect(Command5, &QPushButton::clicked, this, [this] { showSupplies(false); });
    data::bindLiveSearch(Text5, Adodc1, "supplierquery", {"suppliercode", "companyname"});

    // Comes last because it uses the code display, the boxes and the buttons created above.
    Form_Load();
}

// Sets the starting state: a proposed code is shown and both writing buttons are off. Save is
// switched on by SearchDuplicateWebSite, Update Changes by editRecord.
void frmSupplier::Form_Load() {
    platform::placeWindow(this, {3900, 2200, 9120, 8430});
    SupCode_Autonum();
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    // The supplies grid stays without rows until a supplier is chosen; DisplaySupplier refreshes
    // Adodc2, which ends this state.
    Adodc2.empty();
    Text1->setFocus();
}

// The record-options window tells its callers apart by this text, so a changed heading must also
// be known there.
QString frmSupplier::headingText() const {
    return Label3->text();
}

// Proposes a code without reserving it. Another window or user may store the same code before the
// save, which is why freeSupplierCode looks it up again. Refresh puts the current row on the first
// one, so the move to the last row has to follow it.
void frmSupplier::SupCode_Autonum() {
    Adodc1.Refresh();
    // Without a code that is free, the display stays empty and a save is refused.
    Label1->setText(nextSupplierCode(*connection_).value_or(QString()));
    Adodc1.MoveLast();
}

// loadedCode_ goes together with the boxes, since freeSupplierCode would otherwise still take a
// later code for the loaded one. The code display is left empty, and SaveSupplier refuses an empty
// code, so callers follow this with SupCode_Autonum.
void frmSupplier::clearFields() {
    loadedCode_.clear();
    Label1->clear();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
}

// A name already in use discards the whole entry, including a loaded supplier, and shows the next
// code. When the list cannot be read, the text and the focus stay as they are.
void frmSupplier::SearchDuplicateSupplier() {
    if (!Adodc1.Refresh())
        return;
    if (Adodc1.scan({data::Condition::equals(suppliers::CompanyName, Text1->text())})) {
        platform::msgBox(
            {Text1->text() + " - is already exist in the List.!", " ", "Duplicate Data."},
            platform::Icon::Critical, "Invalid Input");
        // The message above quotes Text1, so the boxes may be cleared only after it.
        clearFields();
        SupCode_Autonum();
        Text1->setFocus();
        return;
    }
    Text2->setFocus();
}

// A duplicate costs the user just this box, as the other entries are still usable.
void frmSupplier::SearchDuplicateWebSite() {
    if (!Adodc1.Refresh())
        return;
    if (Adodc1.scan({data::Condition::equals(suppliers::WebSite, Text4->text())})) {
        platform::msgBox({Text4->text(), "is already exist in the List.!", " ", "Duplicate Data."},
                         platform::Icon::Critical, "Invalid Input");
        Text4->clear();
        Text4->setFocus();
        return;
    }
    // Save is switched on before the attempt. If SaveSupplier refuses, the user can correct the
    // entry and press the button without going through this box again.
    Command1->setEnabled(true);
    SaveSupplier();
}

// The checks come first and the insert last, so a refusal at any step leaves the table untouched
// and the typed fields in place. An empty Label1 means that no free code could be found.
void frmSupplier::SaveSupplier() {
    if (Text1->text().isEmpty() || Text2->text().isEmpty() || Text3->text().isEmpty() ||
        Text4->text().isEmpty() || Label1->text().isEmpty()) {
        platform::msgBox("Fields cannot contain null value.!", platform::Icon::Critical,
                         "ProcessFailed");
        return;
    }
    // Evaluated from left to right, stopping at the first refusal. freeSupplierCode can replace
    // the shown code, so it runs after the typed texts have been accepted.
    if (!typedFieldsStorable() || !freeSupplierCode() || !administratorMayWrite(state_))
        return;
    if (!Adodc1.Refresh() || !Adodc1.AddNew({{suppliers::SupplierCode, Label1->text()},
                                             {suppliers::CompanyName, Text1->text()},
                                             {suppliers::Address, Text3->text()},
                                             {suppliers::ContactNo, Text2->text()},
                                             {suppliers::WebSite, Text4->text()}}))
        return;
    Adodc1.Refresh();
    // Has to precede clearFields, because the message names the supplier from Text1.
    platform::msgBox(Text1->text() + "  is added in the Supplier's List.",
                     platform::Icon::Information, "Save Complete");
    clearFields();
    SupCode_Autonum();
    Text1->setFocus();
}

// The shown code must be one that no supplier and no item holds. The loaded supplier's code
// is refused and stays shown, so that "Update Changes" still stores the change on its row;
// another code in use is refused and the next code shown. The typed fields are kept.
bool frmSupplier::freeSupplierCode() {
    const QString code = Label1->text();
    // Three outcomes: true when the code is in use, false when it is free, and no value when the
    // lookup failed. Items is asked only if Supplier does not hold the code.
    std::optional<bool> held =
        codeHeld(*connection_, data::table::Supplier, suppliers::SupplierCode, code);
    if (held && !*held)
        held = codeHeld(*connection_, data::table::Items, items::SupplierCode, code);
    if (!held)
        return false;
    // Equality with loadedCode_ means the user pressed Save on a supplier taken from the grid.
    // Numbering again here would break the link to that row, which Command2_Click finds by the
    // shown code.
    if (*held && code == loadedCode_) {
        platform::msgBox(
            {code + " is already the code of a supplier.!",
             "The change was not saved: press Update Changes to store it on " + code + "."},
            platform::Icon::Critical, "ProcessFailed");
        return false;
    }
    if (*held) {
        platform::msgBox({code + " is already the code of a supplier.!",
                          "The next supplier code is shown: save again to add the supplier "
                          "under it."},
                         platform::Icon::Critical, "ProcessFailed");
        SupCode_Autonum();
        return false;
    }
    return true;
}

// Pairs each text with the caption of its box, so a refusal can refer to the field by the name the
// user sees. Both the save and the update go through this check.
bool frmSupplier::typedFieldsStorable() const {
    return data::storableOrRefused({{Label6->text(), Text1->text()},
                                    {Label5->text(), Text2->text()},
                                    {Label4->text(), Text3->text()},
                                    {Label8->text(), Text4->text()}});
}

// Without a current row there is nothing to load, and the fields keep what they hold.
void frmSupplier::DataGrid1_Enter() {
    if (!Adodc1.hasCurrent())
        return;
    Label1->setText(Adodc1.text(suppliers::SupplierCode));
    Text1->setText(Adodc1.text(suppliers::CompanyName));
    Text2->setText(Adodc1.text(suppliers::ContactNo));
    Text3->setText(Adodc1.text(suppliers::Address));
    Text4->setText(Adodc1.text(suppliers::WebSite));
    // Set before the options window opens: recordDeleted and backToRecord clear it, and an
    // assignment after the call could bring back the code of a supplier that has been let go.
    loadedCode_ = Label1->text();
    showRecordOptions(*this, state_, this);
}

// The fields were filled by DataGrid1_Enter, so allowing the update is all that is left to do.
void frmSupplier::editRecord() {
    Command2->setEnabled(true);
}

// The boxes still show the deleted supplier at this point. SupCode_Autonum also refreshes the
// list, which drops the row from the grid.
void frmSupplier::recordDeleted() {
    clearFields();
    SupCode_Autonum();
}

// Lets the loaded supplier go, so the next entry counts as a new one under a new code.
void frmSupplier::backToRecord() {
    clearFields();
    SupCode_Autonum();
}

// Stores the boxes in the row that has the shown code. The code itself is not among the updated
// columns, so items that refer to the supplier keep their link.
void frmSupplier::Command2_Click() {
    if (!typedFieldsStorable() || !administratorMayWrite(state_))
        return;
    // The row of the loaded code, over the whole table; the typed fields stay when the change
    // cannot be written. Without such a row (the loaded supplier was let go, as a refused
    // company name does) nothing is written, and the user is told so.
    if (!suppliers_.Refresh())
        return;
    if (!suppliers_.scan({data::Condition::equals(suppliers::SupplierCode, Label1->text())})) {
        // scan returns false both for no match and for a failed read. A failed read has been
        // reported already, so the message below is kept for the missing row.
        if (suppliers_.readFailed())
            return;
        platform::msgBox(
            {"No supplier has the code " + Label1->text() + ": the change was not saved.",
             "Choose the supplier in the list again, change it and press Update "
             "Changes."},
            platform::Icon::Critical, "ProcessFailed");
    } else if (!suppliers_.Update({{suppliers::CompanyName, Text1->text()},
                                   {suppliers::Address, Text3->text()},
                                   {suppliers::ContactNo, Text2->text()},
                                   {suppliers::WebSite, Text4->text()}}))
        return;
    // Reached after a stored change and also after the message about a missing row. In both cases
    // the entry is over and the supplier must be loaded again for a further change.
    Adodc1.Refresh();
    clearFields();
    SupCode_Autonum();
    Command2->setEnabled(false);
}

// The focus goes where the user works next: into the panel's list, or back to the button that
// shows the panel again.
void frmSupplier::showSupplies(bool shown) {
    Frame1->setVisible(shown);
    Picture1->setVisible(!shown);
    Command4->setVisible(!shown);
    Command5->setVisible(shown);
    // The focus moves after the visibility has changed, because a hidden Qt widget does not take
    // the keyboard focus at once.
    if (shown)
        DataCombo1->setFocus();
    else
        Command4->setFocus();
}

// If the list cannot be read or no supplier has this name, the panel keeps the items it showed
// before.
void frmSupplier::DataCombo1_Click() {
    if (Adodc1.Refresh() &&
        Adodc1.scan({data::Condition::equals(suppliers::CompanyName, DataCombo1->currentText())})) {
        // Label10 passes the code on to DisplaySupplier, so it must be set before that call.
        Label10->setText(Adodc1.text(suppliers::SupplierCode));
        DisplaySupplier();
    }
}

// Shows the items of the supplier in Label10. Refresh ends the narrowing to the previous supplier:
// with A's items showing and B chosen, a scan without it would search A's rows, find no B and
// empty the grid.
void frmSupplier::DisplaySupplier() {
    if (!Adodc2.Refresh() || Adodc2.RecordCount() == 0)
        return;
    if (Adodc2.scan({data::Condition::equals(items::SupplierCode, Label10->text())}))
        Adodc2.narrow(items::SupplierCode, Label10->text());
    else
        Adodc2.empty();
}

} // namespace catalogues
