/*
 * Runs the window that takes stock in from suppliers and corrects earlier receipts. Choosing a
 * supplier puts its code in Label14 and narrows the item grid to it; picking an item fills Label2
 * to Label4, and Enter in Text1 tests the quantity and opens the save button. Picking a row of the
 * log instead loads that receipt, with its quantity kept in both Label15 and oldQuantity_.
 * storeReceipt then decides between the two uses by looking for the number in Label1 together with
 * the item code in Label2. The sources are Adodc1 for items, Adodc2 for receipts and Adodc3 for
 * suppliers.
 */
#include "stock/frmReceive.h"

#include "data/Names.h"
#include "platform/ClickAction.h"
#include "platform/EnterKey.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "stock/Quantity.h"
#include "stock/Receipts.h"

#include <QLabel>
#include <QLineEdit>

namespace stock {

namespace {

namespace Items = data::column::Items;
namespace Receive = data::column::Receive;
namespace Supplier = data::column::Supplier;

// Both ways of saving share this refusal; just the first line of the message differs.
NoInventoryRowRefusal unsavedReceipt(const QString& unsaved) {
    return {{unsaved, "The item has no row in the Inventory."},
            platform::Icon::Critical,
            "Save Data Failed"};
}

const MovementLayout receiveLayout{
    .Label5 = {0, 0, 10695, 495},
    .Label7 = {120, 1440, 1575, 255},
    .Label1 = {120, 1680, 1575, 375},
    .Label8 = {1800, 1440, 1575, 255},
    .Label2 = {1800, 1680, 1575, 375},
    .Label10 = {3480, 1440, 1215, 255},
    .Label4 = {3480, 1680, 1215, 375},
    .Label9 = {120, 2160, 4575, 255},
    .Label3 = {120, 2400, 4575, 375},
    .Label11 = {120, 720, 1935, 255},
    .DataCombo1 = {120, 960, 4575, 360},
    .Text1 = {120, 2880, 1335, 735},
    .Label12 = {1560, 2880, 1095, 735},
    .Command2 = {2760, 2880, 975, 975},
    .Command3 = {3720, 2880, 975, 975},
    .Label13 = {120, 3720, 4575, 615},
    .Text2 = {120, 3960, 4575, 375},
    .Picture1 = {4800, 960, 5840, 3370},
    .DataGrid1 = {-360, 0, 6170, 3340},
    .Picture2 = {120, 4440, 10500, 4335},
    .DataGrid2 = {-360, 0, 10830, 4305},
};

GridSource items() {
    return {data::RecordSource::of(data::query::ItemsQuery),
            {{Items::ItemCode, "ItemCode", 1100},
             {Items::ItemDescription, "ItemDescription", 2200},
             {Items::Size, "Size", 700},
             {Items::SupplierCode, "SupplierCode", 1400}}};
}

// The combo lists company names while items carry supplier codes, so DataCombo1_Click has to
// translate the one into the other.
ListSource suppliers() {
    return {data::RecordSource::of(data::query::SupplierQuery), Supplier::CompanyName, "Supplier"};
}

MovementLog receipts() {
    return {.table = data::table::Receive,
            .columns = {Receive::TransNo, Receive::Supplier, Receive::ItemCode,
                        Receive::Description, Receive::Size, Receive::Qty, Receive::DateReceived,
                        Receive::RecievedBy},
            .widths = {900, 1800, 1100, 2000, 700, 600, 1400, 1600},
            .orderBy = Receive::DateReceived,
            .storedQuery = data::query::receivequery,
            .searchColumns = {Receive::DateReceived, Receive::ItemCode, Receive::Description,
                              Receive::Supplier}};
}

} // namespace

frmReceive::frmReceive(const data::SignInState& state, QWidget* parent)
    : MovementForm(state, catalogues::receiveHeading, receiveLayout, items(), suppliers(),
                   receipts(), parent) {
    // The two hidden labels only hold values between events. The window is their parent and
    // deletes them.
    Label14 = new QLabel(this);
    Label14->setObjectName("Label14");
    Label14->hide();
    Label15 = new QLabel(this);
    Label15->setObjectName("Label15");
    Label15->hide();

    setTabOrder({DataCombo1, DataGrid1, Text1, Command2, Command3, Text2, DataGrid2});
    connect(DataCombo1, &data::BoundCombo::chosen, this, [this] { DataCombo1_Click(); });
    // Its button, its text or an entry.
    for (QWidget* part : std::initializer_list<QWidget*>{DataCombo1, DataCombo1->lineEdit()})
        platform::onClick(part, [this] { DataCombo1_Click(); });
    platform::onEnter(DataCombo1, [this] { DataCombo1_Enter(); });
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    platform::onClick(Text1, [this] { Text1_Click(); });
    platform::onEnter(Text1, [this] { Text1_Enter(); });
    connect(Command2, &QPushButton::clicked, this, [this] { SaveTransaction(); });
    platform::onEnter(DataGrid2, [this] { DataGrid2_Enter(); });

    Form_Load();
}

void frmReceive::Form_Load() {
    platform::placeWindow(this, {3240, 2000, 10710, 8895});
    disableSave();
    Adodc3.Refresh();
    Adodc2.Refresh();
    DataCombo1->setEditText("Select Supplier here");
    DataCombo1->setFocus();
    // With the prompt selected, the first key typed replaces it.
    DataCombo1->lineEdit()->selectAll();
    // The item grid shows nothing until a supplier is chosen.
    Adodc1.empty();
}

QString frmReceive::headingText() const {
    return Label6->text();
}

// Turns the company name in the combo into a supplier code. A text that names no supplier, such as
// the opening prompt, leaves Label14 and the item grid as they were.
void frmReceive::DataCombo1_Click() {
    if (!Adodc3.Refresh() || Adodc3.RecordCount() == 0)
        return;
    if (!Adodc3.scan({data::Condition::equals(Supplier::CompanyName, DataCombo1->currentText())}))
        return;
    // Display filters on this label, not on the combo's text, so the code has to be set before the
    // call.
    Label14->setText(Adodc3.text(Supplier::SupplierCode));
    Display();
}

void frmReceive::Display() {
    if (!Adodc1.Refresh() || Adodc1.RecordCount() == 0)
        return;
    // The scan decides between narrowing and emptying: a supplier without items gets an empty grid
    // rather than the items of another one.
    if (Adodc1.scan({data::Condition::equals(Items::SupplierCode, Label14->text())}))
        Adodc1.narrow(Items::SupplierCode, Label14->text());
    else
        Adodc1.empty();
}

void frmReceive::DataCombo1_Enter() {
    DataGrid1->setFocus();
    Display();
}

void frmReceive::DataGrid1_Enter() {
    if (!Adodc1.hasCurrent())
        return;
    // Label1 is not touched, so a receipt number loaded from the log stays there while the item
    // changes. storeReceipt searches with both.
    Label2->setText(Adodc1.text(Items::ItemCode));
    Label3->setText(Adodc1.text(Items::ItemDescription));
    Label4->setText(Adodc1.text(Items::Size));
    Text1->setFocus();
}

// A click starts the quantity over, and saving stays closed until Enter has passed the new one.
void frmReceive::Text1_Click() {
    Text1->clear();
    disableSave();
}

void frmReceive::refuseQuantity(const QString& message) {
    platform::msgBox(message, platform::Icon::Critical, "Invalid Input");
    Text1->clear();
    Text1->setFocus();
    disableSave();
}

// Used by Enter in Text1 and again by the save. There is no upper limit to test, as there is when
// issuing, because a receipt does not draw on the stock.
std::optional<double> frmReceive::quantityCheck() {
    const std::optional<double> quantity = parseQuantity(Text1->text());
    if (!quantity) {
        refuseQuantity("Input numbers only.!");
        return std::nullopt;
    }
    if (Text1->text() == "0") {
        refuseQuantity("Invalid input.!");
        return std::nullopt;
    }
    return quantity;
}

void frmReceive::Text1_Enter() {
    if (!quantityCheck())
        return;
    Command2->setEnabled(true);
    Command2->setFocus();
}

ReceivedItem frmReceive::item() const {
    return {Label2->text(), Label3->text(), Label4->text()};
}

// Second half of a correction; storeReceipt calls it after EditInventoryEntry. Both take the old
// quantity from oldQuantity_, so they are meaningful only for a receipt loaded by DataGrid2_Enter.
Posting frmReceive::EditInventoryAdditional(double newQuantity) {
    return postAdditionalCorrection(Adodc4.connection(), item(), oldQuantity_, newQuantity);
}

Posting frmReceive::EditInventoryEntry(double newQuantity) {
    return postEntryCorrection(Adodc4.connection(), item(), oldQuantity_, newQuantity);
}

Posting frmReceive::SaveInventory(double quantity) {
    return postReceipt(Adodc4.connection(), item(), quantity);
}

// Emptying Label1 also ends a correction: with no number there, findReceipt finds nothing and the
// next save adds a receipt.
void frmReceive::clearFields() {
    for (QLabel* field : {Label1, Label2, Label3, Label4})
        field->clear();
    Text1->clear();
    DataCombo1->setListText({});
}

void frmReceive::SaveTransaction() {
    saveTransaction({.fieldsComplete = [this] { return itemFieldsComplete(); },
                     .refusedIncomplete = {},
                     .quantityTests = [this] { return quantityCheck(); },
                     .store = [this](double quantity) { return storeReceipt(quantity); },
                     .beforeMessage = [this] { clearFields(); },
                     .afterMessage = {}});
}

std::optional<QString> frmReceive::storeReceipt(double quantity) {
    const QString supplier = DataCombo1->currentText();
    // Number and item code must both match. With receipt 12 loaded for one item and another item
    // then picked, the search finds nothing and the save adds a new receipt.
    const ReceiptSearch loaded = findReceipt(Adodc2.connection(), Label1->text(), Label2->text());
    // A failed search must stop the save: going on would treat a receipt that may exist as a new
    // one. inputsRead is asked only when there is a receipt to correct.
    if (!loaded.readOk || (loaded.transNo && !inputsRead(Adodc2)))
        return std::nullopt;
    bool saved = false;
    if (loaded.transNo) {
        // A quantity left as it was loaded is the stored number itself, which its text may
        // show rounded.
        const double corrected = Text1->text() == Label15->text() ? oldQuantity_ : quantity;
        saved = saveMovement(
            [&] {
                // The receipt is rewritten with the same corrected number that the two postings
                // below use.
                return rewriteReceipt(Adodc2.connection(), *loaded.transNo, supplier, item(),
                                      corrected);
            },
            [&] {
                const Posting entry = EditInventoryEntry(corrected);
                // A failure in the first half skips the second and is passed on as it is.
                if (entry == Posting::Failed)
                    return entry;
                const Posting additional = EditInventoryAdditional(corrected);
                if (additional == Posting::Failed)
                    return additional;
                // One half finding its row is enough. The missing-row refusal is for the case
                // where neither did.
                return entry == Posting::Posted || additional == Posting::Posted
                           ? Posting::Posted
                           : Posting::NoInventoryRow;
            },
            unsavedReceipt("The receipt could not be corrected."));
    } else {
        // No TransNo is among the values, whereas the issue and return windows pass their own.
        saved = saveMovement(
            {{Receive::Supplier, supplier},
             {Receive::ItemCode, Label2->text()},
             {Receive::Description, Label3->text()},
             {Receive::Size, Label4->text()},
             {Receive::Qty, quantity},
             {Receive::DateReceived, state_.WorkDate},
             {Receive::RecievedBy, state_.FullName}},
            [&] { return SaveInventory(quantity); },
            unsavedReceipt("The receipt could not be saved."));
    }
    if (!saved)
        return std::nullopt;
    // The search result still tells which way was taken, so the message matches it.
    return loaded.transNo ? "Transaction is Updated" : "Transaction Complete";
}

void frmReceive::DataGrid2_Enter() {
    if (!Adodc2.hasCurrent())
        return;
    Label1->setText(Adodc2.text(Receive::TransNo));
    DataCombo1->setEditText(Adodc2.text(Receive::Supplier));
    Label2->setText(Adodc2.text(Receive::ItemCode));
    Label3->setText(Adodc2.text(Receive::Description));
    Label4->setText(Adodc2.text(Receive::Size));
    Text1->setText(Adodc2.text(Receive::Qty));
    // Text1 and Label15 start with the same text, which is how storeReceipt later sees whether the
    // quantity was changed.
    Label15->setText(Adodc2.text(Receive::Qty));
    oldQuantity_ = Adodc2.number(Receive::Qty);
    // Comes last: the options window works on this object, where editRecord opens the loaded
    // receipt for change and backToRecord clears it.
    catalogues::showRecordOptions(*this, state_, this);
}

void frmReceive::editRecord() {
    // The supplier is locked for a correction, yet storeReceipt still writes the combo's text,
    // which is the one loaded from the log.
    DataCombo1->setEnabled(false);
    Text1->setReadOnly(false);
}

void frmReceive::backToRecord() {
    clearFields();
}

} // namespace stock
