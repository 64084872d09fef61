/*
 * Runs the window that hands stock out to an employee. QtySearch looks the picked item up in
 * Adodc4 and shows its stock, Enter in Text1 tests the quantity and opens the save button, and
 * SaveTransaction tests it again before storeIssue adds the log row and posts the Inventory. The
 * labels Label1 to Label4 carry the issue's number, item code, description and size between these
 * steps. After a save or a failed search the fields are cleared first and a new number is shown
 * afterwards.
 */
#include "stock/frmOut.h"

#include "data/BoundGrid.h"
#include "data/Names.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "stock/Inventory.h"
#include "stock/Quantity.h"

#include <QLabel>
#include <QLineEdit>

namespace stock {

namespace {

namespace ItemOut = data::column::ItemOut;

const EmployeeMovementLayout issueLayout{
    .shared =
        {
            .Label5 = {0, 0, 10815, 495},
            .Label7 = {120, 720, 1935, 375},
            .Label1 = {120, 960, 1575, 375},
            .Label8 = {1800, 720, 1935, 375},
            .Label2 = {1800, 960, 1575, 375},
            .Label10 = {3480, 720, 1335, 375},
            .Label4 = {3480, 960, 1215, 375},
            .Label9 = {120, 1440, 1935, 375},
            .Label3 = {120, 1680, 2535, 375},
            .Label11 = {120, 2160, 2295, 255},
            .DataCombo1 = {120, 2400, 2535, 360},
            .Text1 = {120, 2880, 1335, 735},
            .Label12 = {1560, 2880, 1095, 735},
            .Command2 = {2760, 2880, 975, 975},
            .Command3 = {3720, 2880, 975, 975},
            .Label13 = {120, 3720, 4575, 615},
            .Text2 = {120, 3960, 4575, 375},
            .Picture1 = {4800, 960, 5840, 3380},
            .DataGrid1 = {-360, 0, 6135, 3315},
            .Picture2 = {120, 4440, 10500, 4335},
            .DataGrid2 = {-360, 0, 10800, 4260},
        },
    .Label15 = {2760, 1560, 1935, 375},
    .Label14 = {2760, 1920, 1935, 855},
    .Text3 = {6360, 600, 4215, 360},
    .Image6 = {1800, 1440, 2985, 2745},
    .pickerWidths = {1300, 3000, 1200},
};

// Columns and widths go together by position, eight of each, so a column added or moved needs its
// width changed alongside.
MovementLog issueLog() {
    return {.table = data::table::ItemOut,
            .columns = {ItemOut::TransNo, ItemOut::ItemCode, ItemOut::Description, ItemOut::Size,
                        ItemOut::Qty, ItemOut::DateIssue, ItemOut::ReceivedBy, ItemOut::ReleasedBy},
            .widths = {1100, 1100, 2000, 900, 700, 1200, 1400, 1700},
            .orderBy = {},
            .storedQuery = data::query::itemoutquery,
            .searchColumns = {ItemOut::TransNo, ItemOut::ItemCode, ItemOut::Description,
                              ItemOut::DateIssue, ItemOut::ReceivedBy, ItemOut::ReleasedBy}};
}

} // namespace

frmOut::frmOut(const data::SignInState& state, QWidget* parent)
    : EmployeeMovementForm(state, " S T O C K   O U T   F O R M", "Received by : ", issueLayout,
                           issueLog(), parent) {
    showSearchPrompt("Search Here ItemDescription to Issue");
    TransID_Autonum();
}

void frmOut::QtySearch() {
    // A failed read and an item that is not there end the same way: the message, zero stock and an
    // emptied window.
    if (Adodc4.Refresh() &&
        Adodc4.scan({data::Condition::equals(data::column::Inventory::ItemCode, Label2->text())})) {
        showCurrentStock(Adodc4.text(data::column::Inventory::StockOnHand));
        DataCombo1->setFocus();
        return;
    }
    platform::msgBox({"You can't Issue this Item.", "Item not Found in the Receive Section.!",
                      "Please check your Stocks."},
                     platform::Icon::Critical, "Invalid Choice");
    showCurrentStockZero();
    // The number comes last because clearFields also empties Label1, whose text storeIssue saves
    // as the TransNo.
    clearFields();
    TransID_Autonum();
}

Posting frmOut::SaveInventory(double quantity) {
    return postIssue(Adodc4.connection(), Label2->text(), quantity);
}

// Leaves the stock display alone; callers that want it at zero call showCurrentStockZero
// themselves.
void frmOut::clearFields() {
    for (QLabel* field : {Label1, Label2, Label3, Label4})
        field->clear();
    Text1->clear();
    DataCombo1->setListText({});
}

void frmOut::TransID_Autonum() {
    showNextCode(data::issueCodes);
}

void frmOut::DataCombo1_Enter() {
    Text1->setFocus();
}

// Shared ending of the failed quantity tests. Saving is disabled again, so a quantity has to pass
// through Text1_Enter before Command2 opens.
void frmOut::refuseQuantity(const QStringList& message) {
    platform::msgBox(message, platform::Icon::Critical, "Invalid Input");
    Text1->clear();
    showCurrentStockZero();
    disableSave();
    Text1->setFocus();
}

std::optional<double> frmOut::quantityTests() {
    const QString text = Text1->text();
    const std::optional<double> quantity = parseQuantity(text);
    if (!quantity) {
        refuseQuantity({"Numbers only.!"});
        return std::nullopt;
    }
    if (text == "0") {
        refuseQuantity({"Invalid input.!"});
        return std::nullopt;
    }
    // Compared after rounding: with 10 in stock, 10 passes and 10.5 is refused, while 10.00004
    // reads as 10 at four decimals and passes. The rounded number is also the one returned for
    // storing.
    if (*quantity > currentStock()) {
        refuseQuantity(
            {"Insufficient Stock.!", "Quantity.field cannot be greater than the Current Stock."});
        return std::nullopt;
    }
    return quantity;
}

void frmOut::Text1_Enter() {
    // The number itself is not kept. SaveTransaction reads Text1 afresh, so a text edited after
    // Enter is tested as it then stands.
    if (!quantityTests())
        return;
    Command2->setEnabled(true);
    Command2->setFocus();
}

// Hands saveTransaction the steps that are particular to issuing; the lambdas work on this
// window's own fields. The clearing belongs after the message here, whereas frmReceive clears
// before it.
void frmOut::SaveTransaction() {
    saveTransaction({.readFrom = &Adodc4,
                     .fieldsComplete = [this] { return fieldsComplete(); },
                     .refusedIncomplete = [this] { showCurrentStockZero(); },
                     .quantityTests = [this] { return quantityTests(); },
                     .store = [this](double quantity) { return storeIssue(quantity); },
                     .beforeMessage = {},
                     .afterMessage =
                         [this] {
                             clearFields();
                             TransID_Autonum();
                         }});
}

std::optional<QString> frmOut::storeIssue(double quantity) {
    // The same quantity goes into the log row and into the posting, so the log and the Inventory
    // move by one number. SaveInventory runs as a callback of saveMovement, and its Posting
    // decides whether the refusal for a missing Inventory row applies.
    const bool saved = saveMovement(
        {{ItemOut::TransNo, Label1->text()},
         {ItemOut::ItemCode, Label2->text()},
         {ItemOut::Description, Label3->text()},
         {ItemOut::Size, Label4->text()},
         {ItemOut::Qty, quantity},
         {ItemOut::DateIssue, state_.WorkDate},
         {ItemOut::ReceivedBy, DataCombo1->currentText()},
         {ItemOut::ReleasedBy, state_.FullName}},
        [&] { return SaveInventory(quantity); },
        {{"No item to Deduct.!", "The issue could not be saved: the item has no row in the "
                                 "Inventory."},
         platform::Icon::Exclamation,
         "Deduction Failed"});
    // No text means nothing was stored, which keeps the success message from being given.
    if (!saved)
        return std::nullopt;
    return "Transaction Complete";
}

} // namespace stock
