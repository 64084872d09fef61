/*
 * Runs the window that takes issued stock back from an employee. QtySearch finds the item's
 * Inventory row with something issued and shows its stock on hand and its issued quantity;
 * issuedAtPick_ keeps the latter as a number. Enter in Text1 tests the quantity against both
 * figures and previews the result in Label16 and Label17. SaveTransaction tests again, and
 * storeReturn adds the log row and posts the new figures. The preview changes Label16 but not
 * issuedAtPick_, and the tests and the posting depend on that.
 */
#include "stock/frmReturn.h"

#include "data/BoundGrid.h"
#include "data/Names.h"
#include "data/Quantities.h"
#include "platform/ClickAction.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "stock/Inventory.h"
#include "stock/Quantity.h"

#include <QLabel>
#include <QLineEdit>

namespace stock {

namespace {

namespace Return = data::column::Return;
namespace Inventory = data::column::Inventory;

// The picker starts further right than in the issue window, at 6720, to make room for the displays
// the constructor adds: they start at 4800 and are 1815 wide, so they end at 6615.
const EmployeeMovementLayout returnLayout{
    .shared =
        {
            .Label5 = {0, 0, 10815, 495},
            .Label7 = {120, 600, 1935, 375},
            .Label1 = {120, 840, 1575, 375},
            .Label8 = {1800, 600, 1935, 375},
            .Label2 = {1800, 840, 1575, 375},
            .Label10 = {3480, 600, 1335, 375},
            .Label4 = {3480, 840, 1215, 375},
            .Label9 = {120, 1320, 1935, 255},
            .Label3 = {120, 1560, 2535, 375},
            .Label11 = {120, 2040, 2295, 255},
            .DataCombo1 = {120, 2280, 2535, 360},
            .Text1 = {120, 2760, 1335, 735},
            .Label12 = {1560, 2760, 1095, 735},
            .Command2 = {2760, 2760, 975, 975},
            .Command3 = {3720, 2760, 975, 975},
            .Label13 = {120, 3600, 4575, 615},
            .Text2 = {120, 3840, 4575, 375},
            .Picture1 = {6720, 960, 3880, 3380},
            .DataGrid1 = {-360, 0, 4185, 3315},
            .Picture2 = {120, 4320, 10500, 4455},
            .DataGrid2 = {-360, 0, 10800, 4380},
        },
    .Label15 = {2760, 1440, 1935, 375},
    .Label14 = {2760, 1800, 1935, 855},
    .Text3 = {6720, 600, 3880, 375},
    .Image6 = {3720, 1560, 2985, 2745},
    .pickerWidths = {1000, 1900, 800},
};

// Widths match columns by position, eight of each.
MovementLog returnLog() {
    return {.table = data::table::Return,
            .columns = {Return::TransNo, Return::ItemCode, Return::Description, Return::Size,
                        Return::Qty, Return::DateReturned, Return::RecievedBy, Return::ReturnedBy},
            .widths = {1100, 1100, 1800, 900, 700, 1500, 1700, 1400},
            .orderBy = {},
            .storedQuery = data::query::returnquery,
            .searchColumns = {Return::Description, Return::DateReturned, Return::ReturnedBy,
                              Return::RecievedBy}};
}

} // namespace

frmReturn::frmReturn(const data::SignInState& state, QWidget* parent)
    : EmployeeMovementForm(state, "R E T U R N E D  I T E M S  I N F O R M A T I O N",
                           "Returned by : ", returnLayout, returnLog(), parent) {
    const QFont large = platform::verdana(27.75, true);
    Label18 = addCaption({4800, 1440, 1815, 375}, "Issued", Qt::AlignHCenter | Qt::AlignTop);
    Label18->setObjectName("Label18");
    Label16 = addDisplay({4800, 1800, 1815, 855}, large, Qt::AlignCenter, Qt::yellow);
    Label16->setObjectName("Label16");
    Label19 = platform::addLabel(this, {4800, 2760, 1815, 255}, "New OnHand",
                                 platform::formFont("MS Sans Serif", 9.75, true));
    Label19->setAlignment(Qt::AlignCenter);
    Label19->setObjectName("Label19");
    Label17 = addDisplay({4800, 3120, 1815, 855}, large, Qt::AlignCenter, Qt::green);
    Label17->setObjectName("Label17");
    Label16->setText("0");
    Label17->setText("0");
    platform::onClick(Text1, [this] { Text1_Click(); });

    // The widgets above must exist by now, since the clearing and resetting methods of this window
    // write to Label16 and Label17 without a null test.
    RetID_Autonum();
    showSearchPrompt("Search for Item description");
}

// Sets the label and the number together, so they agree at the moment of the pick. The number is
// read from the shown text, which makes an empty text 0.
void frmReturn::showIssuedAtPick(const QString& text) {
    Label16->setText(text);
    issuedAtPick_ = shownQuantity(text);
}

void frmReturn::resetStockDisplays() {
    showCurrentStockZero();
    showIssuedAtPick("0");
    Label17->setText("0");
}

// Passes the resulting figures, not the difference: with 20 on hand and 5 issued, a return of 2
// posts 22 and 3. It subtracts from issuedAtPick_ because Label16 may already show the 3 of the
// preview, and subtracting from that would post 1.
Posting frmReturn::SaveInventory(double quantity) {
    return postReturn(Adodc4.connection(), Label2->text(), currentStock() + quantity,
                      issuedAtPick_ - quantity);
}

void frmReturn::SaveTransaction() {
    saveTransaction({.readFrom = &Adodc4,
                     .fieldsComplete = [this] { return fieldsComplete(); },
                     .refusedIncomplete = [this] { resetStockDisplays(); },
                     .quantityTests = [this] { return quantityTests(); },
                     .store = [this](double quantity) { return storeReturn(quantity); },
                     .beforeMessage = {},
                     .afterMessage =
                         [this] {
                             // Clearing empties Label1, so the next number has to be fetched after
                             // it.
                             clearFields();
                             RetID_Autonum();
                         }});
}

std::optional<QString> frmReturn::storeReturn(double quantity) {
    // saveMovement answers only yes or no, so the posting's own result is caught here. It starts
    // as Failed so that a save that ends before the posting runs is not taken for a missing row.
    Posting posting = Posting::Failed;
    const bool saved = saveMovement(
        {{Return::TransNo, Label1->text()},
         {Return::ItemCode, Label2->text()},
         {Return::Description, Label3->text()},
         {Return::Size, Label4->text()},
         {Return::Qty, quantity},
         {Return::DateReturned, state_.WorkDate},
         {Return::RecievedBy, state_.FullName},
         {Return::ReturnedBy, DataCombo1->currentText()}},
        [&] { return posting = SaveInventory(quantity); },
        {{"No Item found in the Inventory.", "Out of Stock.!", "The return could not be saved."},
         platform::Icon::Exclamation,
         "Search Quantity"});
    if (saved)
        return "Transaction Complete";
    // An item without a row starts the window again, as a refused pick does.
    if (posting == Posting::NoInventoryRow) {
        clearFields();
        RetID_Autonum();
        // Must follow clearFields, which blanks Label16 and Label17; this puts the zeros back.
        resetStockDisplays();
    }
    return std::nullopt;
}

void frmReturn::QtySearch() {
    if (Adodc4.Refresh()) {
        // The item's rows in stored order; the first with something out is the one.
        Adodc4.narrow(Inventory::ItemCode, Label2->text());
        // An item may have several rows. With issued quantities of 0, 0 and 4 the third is taken,
        // and it stays the current row of Adodc4 on return.
        for (int row = 0; row < Adodc4.RecordCount(); ++row) {
            Adodc4.setCurrentRow(row);
            // Compared as it is shown: a residue of an older run shown as 0 is nothing out.
            if (shownQuantity(Adodc4.text(Inventory::StockIssue)) == 0)
                continue;
            showCurrentStock(Adodc4.text(Inventory::StockOnHand));
            showIssuedAtPick(Adodc4.text(Inventory::StockIssue));
            DataCombo1->setFocus();
            return;
        }
    }
    // Reached when the read failed, when the item has no row, or when each of its rows shows
    // nothing issued.
    platform::msgBox({"You cannot return this Item,", " Item not Found in the Issue Section.!"},
                     platform::Icon::Critical, "Invalid Choice");
    clearFields();
    RetID_Autonum();
    resetStockDisplays();
}

void frmReturn::RetID_Autonum() {
    showNextCode(data::returnCodes);
}

void frmReturn::clearFields() {
    for (QLabel* field : {Label1, Label2, Label3, Label4})
        field->clear();
    Text1->clear();
    DataCombo1->setListText({});
    // Goes through showIssuedAtPick rather than clearing the label alone, so issuedAtPick_ drops
    // to 0 with it.
    showIssuedAtPick(QString());
    Label17->clear();
}

void frmReturn::DataCombo1_Enter() {
    if (DataCombo1->currentText().isEmpty()) {
        platform::msgBox("Returner.Field cannot be null.!", platform::Icon::Critical, "Empty");
        return;
    }
    Text1->setFocus();
}

// A click discards the typed quantity along with its previewed stock, and saving waits for the
// next Enter.
void frmReturn::Text1_Click() {
    Text1->clear();
    Label17->setText("0");
    disableSave();
}

// For a text that gives no quantity to work with. The New OnHand preview goes back to 0 because it
// belonged to an earlier entry.
void frmReturn::refuseEmptyOrNotNumber(const QString& message, const QString& title) {
    platform::msgBox(message, platform::Icon::Critical, title);
    Text1->clear();
    Label17->setText("0");
    disableSave();
    Text1->setFocus();
}

void frmReturn::refuseOverLimit(const QString& limit) {
    platform::msgBox(
        {"Cannot return.!", QString("Quantity.field cannot be greater than the %1.").arg(limit)},
        platform::Icon::Critical, "Invalid Input");
    Text1->clear();
    Text1->setFocus();
}

std::optional<double> frmReturn::quantityTests() {
    const QString text = Text1->text();
    // Tested before parsing: an empty text is no number either, and would otherwise get the
    // "Numbers only" message.
    if (text.isEmpty() || text == "0") {
        refuseEmptyOrNotNumber("Quantity.Field cannot be null.!", "Empty");
        return std::nullopt;
    }
    const std::optional<double> quantity = parseQuantity(text);
    if (!quantity) {
        refuseEmptyOrNotNumber("Numbers only.!", "Invalid Input");
        return std::nullopt;
    }
    if (*quantity > currentStock()) {
        refuseOverLimit("Current Stock");
        return std::nullopt;
    }
    // With 5 issued, 5 may come back and leaves 0, while 6 is refused. The figure is the one from
    // the pick, so testing again at the save gives the same answer after the preview has lowered
    // Label16.
    if (*quantity > issuedAtPick_) {
        refuseOverLimit("Issue Stock");
        return std::nullopt;
    }
    return quantity;
}

void frmReturn::Text1_Enter() {
    const std::optional<double> quantity = quantityTests();
    if (!quantity)
        return;
    // A preview only. As it is worked out from the figures of the pick, pressing Enter twice with
    // 2 of 5 shows 3 both times, not 3 and then 1.
    Label16->setText(data::quantityText(issuedAtPick_ - *quantity));
    Label17->setText(data::quantityText(currentStock() + *quantity));
    Command2->setEnabled(true);
    Command2->setFocus();
}

} // namespace stock
