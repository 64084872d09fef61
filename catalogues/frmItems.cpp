/*
 * Runs the item entry window, where typed fields become a row of Items in two stages. Enter moves
 * the focus through description, size and supplier, and Enter in the supplier list looks up the
 * supplier's code and runs the duplicate check, whose success is what enables Save. Save then
 * checks fields, supplier, code and user before it adds the row and shows the next code. The item
 * list, the supplier list and the numbering share one connection, and the hidden Label10 carries
 * the supplier code between lookup, duplicate check and grid.
 */
#include "catalogues/frmItems.h"

#include "catalogues/CatalogueParts.h"
#include "data/BoundParts.h"
#include "data/KeyCode.h"
#include "data/Names.h"
#include "data/Statement.h"
#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/FormParts.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>

namespace catalogues {

namespace {

namespace items = data::column::Items;
namespace suppliers = data::column::Supplier;

const QString heading = "I T E M  D A T A B A S E";

// The sort on ItemCode matters to ItemCode_Autonum, whose closing MoveLast lands on the last code
// in that order.
data::RecordSource itemList() {
    return {data::table::Items,
            {items::ItemCode, items::ItemDescription, items::Size, items::SupplierCode},
            items::ItemCode};
}

} // namespace

frmItems::frmItems(const data::SignInState& state, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), Adodc1(itemList()),
      // The supplier list reads the two columns it uses.
      Adodc2({data::query::SupplierQuery, {suppliers::SupplierCode, suppliers::CompanyName}, {}}),
      state_(state), connection_(std::make_shared<data::Connection>()) {
    // The data controls are declared before connection_ and so are built before it; they receive
    // it here, ahead of the first Refresh in Form_Load.
    Adodc1.shareConnection(connection_);
    Adodc2.shareConnection(connection_);
    Image6 = platform::addPicture(this, {-360, 4560, 2985, 2745}, platform::picture("background"));
    Label5 = platform::addHeadingBand(this, {0, 0, 5775, 735});
    Image3 = platform::addPicture(this, {120, 120, 480, 480}, platform::picture("heading"));
    Label6 = platform::addHeadingTitle(this, {720, 120, 4815, 375}, heading,
                                       platform::verdana(14.25, true));
    Label7 = platform::addHeadingTitle(this, {720, 480, 4695, 255},
                                       "This form contains all the list of items.",
                                       platform::verdana(8.25));

    const QFont captionFont = platform::verdana(9.75, true);
    Label2 = platform::addLabel(this, {120, 960, 1300, 255}, "Item Code", captionFont);
    Label3 = platform::addLabel(this, {120, 1440, 1300, 255}, "Description", captionFont);
    Label4 = platform::addLabel(this, {120, 1920, 1300, 255}, "Size", captionFont);
    Label8 = platform::addLabel(this, {120, 2400, 1300, 255}, "Supplier", captionFont);
    Label1 = platform::addCodeDisplay(this, {1440, 840, 4215, 375}, Qt::AlignRight);

    // Created in reading order, which is the order Tab moves in.
    Text1 = platform::addEntryBox(this, {1440, 1320, 4215, 375}, "Text1");
    Text2 = platform::addEntryBox(this, {1440, 1800, 4215, 375}, "Text2");
    // Holds the code that belongs to the supplier name in the list: the user sees names, while
    // Items stores codes.
    Label10 = new QLabel(this);
    Label10->setObjectName("Label10");
    Label10->hide();
    DataCombo1 = new data::BoundCombo(this, Adodc2, suppliers::CompanyName);
    DataCombo1->setObjectName("DataCombo1");
    DataCombo1->setFont(platform::verdana(9.75));
    platform::place(DataCombo1, {1440, 2280, 4215, 360});

    const data::FramedGrid grid =
        data::addFramedGrid(this, {120, 2880, 5535, 2895}, 5835, 2850, Adodc1,
                            {{items::ItemCode, "ItemCode", 1000},
                             {items::ItemDescription, "ItemDescription", 2000},
                             {items::Size, "Size", 900},
                             {items::SupplierCode, "SupplierCode", 1300}});
    Picture1 = grid.frame;
    DataGrid1 = grid.grid;

    Command1 =
        new platform::PictureButton(this, {120, 5880, 855, 735}, platform::picture("save"), "Save");
    Command1->setObjectName("Command1");
    Command2 = new platform::PictureButton(this, {960, 5880, 855, 735}, platform::picture("cancel"),
                                           "Cancel");
    Command2->setObjectName("Command2");
    const platform::SearchBand search = platform::addSearchBand(
        this, {1800, 5880, 3135, 735}, {1920, 5910, 2895, 225},
        "Search for ItemCode or Description", 8.25, {1920, 6120, 2895, 360}, "Search Here");
    Label9 = search.band;
    Label11 = search.caption;
    Text3 = search.box;
    Text3->setObjectName("Text3");
    Command3 = new platform::PictureButton(this, {4920, 5880, 735, 735}, platform::picture("back"),
                                           "Back to Main");
    Command3->setObjectName("Command3");

    // The text is upper-cased before the focus moves on, so that "bolt" is compared and saved as
    // "BOLT".
    platform::onEnter(Text1, [this] {
        platform::upperCase(Text1);
        Text2->setFocus();
    });
    platform::onEnter(Text2, [this] {
        platform::upperCase(Text2);
        DataCombo1->setFocus();
    });
    // The lookup must come first, because SearchDuplicate compares the code that it leaves in
    // Label10.
    platform::onEnter(DataCombo1, [this] {
        DataCombo1_Click();
        SearchDuplicate();
    });
    // Picking a name from the list only fetches its code; the duplicate check, and with it Save,
    // still waits for Enter.
    connect(DataCombo1, &QComboBox::activated, this, [this] { DataCombo1_Click(); });
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    data::bindLiveSearch(Text3, Adodc1, "itemsquery", {"itemdescription", "itemcode"});

    Form_Load();
}

// Runs last in the constructor, since it uses the widgets and needs both data controls to have
// their connection.
void frmItems::Form_Load() {
    platform::placeWindow(this, {5400, 2200, 5745, 6690});
    // Save starts disabled and is enabled in one place only, at the end of SearchDuplicate.
    Command1->setEnabled(false);
    Adodc2.Refresh();
    ItemCode_Autonum();
    Text1->setFocus();
}

// Re-reads the item list and then asks for the next code on the same connection. It runs at
// opening, after a save, on Cancel and after a refused duplicate or held code, so the display
// returns to a new code each time.
void frmItems::ItemCode_Autonum() {
    Adodc1.Refresh();
    const data::NextCode next = data::nextKeyCode(data::itemCodes, *connection_);
    // Without a code that is free, the display stays empty and a save is refused.
    Label1->setText(next.readOk && next.code ? *next.code : QString());
    // Leaves the last listed item as the current row rather than the one Refresh made current.
    Adodc1.MoveLast();
}

// Label1 and Label10 are left alone, so each caller follows this with ItemCode_Autonum to renew
// the shown code.
void frmItems::clearFields() {
    Text1->clear();
    Text2->clear();
    DataCombo1->setListText({});
    Text1->setFocus();
}

// Turns the company name in the list into its supplier code. Label10 changes only when the name is
// found; the save does not depend on it, as namedSupplier looks the name up again.
void frmItems::DataCombo1_Click() {
    if (Adodc2.Refresh() &&
        Adodc2.scan({data::Condition::equals(suppliers::CompanyName, DataCombo1->currentText())}))
        Label10->setText(Adodc2.text(suppliers::SupplierCode));
}

// Decides whether the typed item may go on to Save. A match empties the entry and renumbers; no
// match enables Save and moves the focus there.
void frmItems::SearchDuplicate() {
    // If the list can't be read there is nothing to compare with, so Save is not enabled.
    if (!Adodc1.Refresh())
        return;
    // All three values must match in one row. With BOLT, 10MM, S1 listed, the same description and
    // size under S2 still passes.
    if (Adodc1.scan({data::Condition::equals(items::ItemDescription, Text1->text()),
                     data::Condition::equals(items::Size, Text2->text()),
                     data::Condition::equals(items::SupplierCode, Label10->text())})) {
        platform::msgBox(
            {Text1->text() + "-" + Text2->text() + " is already Exist with the same Supplier.!",
             "You cannot Save the item."},
            platform::Icon::Critical, "Invalid Input");
        clearFields();
        ItemCode_Autonum();
        return;
    }
    Command1->setEnabled(true);
    Command1->setFocus();
}

// The checks run before anything is written, and each refusal returns with the typed fields still
// in place.
void frmItems::Command1_Click() {
    if (Text1->text().isEmpty() || Text2->text().isEmpty() || DataCombo1->currentText().isEmpty()) {
        platform::msgBox("Fields cannot contain null value.!", platform::Icon::Exclamation,
                         "Saving Data Failed");
        return;
    }
    // Each text is paired with the caption of its box, which tells the two values apart.
    if (!data::storableOrRefused(
            {{Label3->text(), Text1->text()}, {Label4->text(), Text2->text()}}))
        return;
    const std::optional<QString> supplierCode = namedSupplier();
    // The order counts: evaluation stops at the first failure, so a missing supplier or a held
    // code is reported before the user's right to write is looked at.
    if (!supplierCode || !freeItemCode() || !administratorMayWrite(state_))
        return;
    // The row gets the code namedSupplier returned, not the text of Label10.
    if (!Adodc1.Refresh() || !Adodc1.AddNew({{items::ItemCode, Label1->text()},
                                             {items::ItemDescription, Text1->text()},
                                             {items::Size, Text2->text()},
                                             {items::SupplierCode, *supplierCode}}))
        return;
    Adodc1.Refresh();
    platform::msgBox("New item Added.", platform::Icon::Information, "Save Complete");
    // The next item must pass the duplicate check before Save can be used again.
    Command1->setEnabled(false);
    clearFields();
    ItemCode_Autonum();
}

// The supplier whose company name is the list's text exactly, picked or typed: its code
// becomes the held one. Without such a supplier the save is refused.
std::optional<QString> frmItems::namedSupplier() {
    const QString name = DataCombo1->currentText();
    // The first supplier of that name in table order, as a scan of the supplier list finds it.
    data::Statement named(*connection_,
                          "SELECT SupplierCode FROM Supplier WHERE CompanyName = ?1 "
                          "ORDER BY rowid LIMIT 1",
                          data::Statement::Reuse::Kept);
    named.bind(1, name);
    // A false result means either no such supplier or a failed read; ok() below tells the two
    // apart, so it has to be tested before the empty code is.
    const bool found = named.next();
    const QString code = found ? named.text(0) : QString();
    if (!named.ok()) {
        platform::msgBox({"The suppliers could not be read.", named.error()},
                         platform::Icon::Critical, "Database Error");
        return std::nullopt;
    }
    // Covers both an unknown name and a supplier row whose code is empty, since neither gives a
    // code to store.
    if (code.isEmpty()) {
        platform::msgBox({"No supplier with a supplier code has the name " + name + ".!",
                          "Choose the supplier from the list."},
                         platform::Icon::Critical, "Saving Data Failed");
        DataCombo1->setFocus();
        return std::nullopt;
    }
    // Keeps the hidden code in step with the name being saved, whatever an earlier pick or grid
    // row left there.
    Label10->setText(code);
    return code;
}

// The shown code must be one that no item holds, over the whole table. A code in use (shown
// after Enter on the grid) is refused and the next code shown, the typed fields kept; Save
// waits for the duplicate check again, so a loaded item is never added a second time.
bool frmItems::freeItemCode() {
    // The display is empty when ItemCode_Autonum got no code, and an item must not be stored
    // without one.
    if (Label1->text().isEmpty()) {
        platform::msgBox({"No item code is shown.!", "The item cannot be saved."},
                         platform::Icon::Critical, "Saving Data Failed");
        return false;
    }
    const std::optional<bool> held =
        codeHeld(*connection_, data::table::Items, items::ItemCode, Label1->text());
    // No value means that the lookup gave no answer, which is not taken to mean that the code is
    // free.
    if (!held)
        return false;
    if (*held) {
        platform::msgBox({Label1->text() + " is already the code of an item.!",
                          "Nothing was saved; items are not changed here. To add a new item, "
                          "press Enter in the Supplier list to check it first."},
                         platform::Icon::Critical, "Saving Data Failed");
        Command1->setEnabled(false);
        ItemCode_Autonum();
        DataCombo1->setFocus();
        return false;
    }
    return true;
}

// Renumbering also replaces the code of an item loaded from the grid, so the next entry starts
// under a new code.
void frmItems::Command2_Click() {
    clearFields();
    ItemCode_Autonum();
}

// Copies the current row into the entry fields, its held code included; freeItemCode refuses to
// save under that code.
void frmItems::DataGrid1_Enter() {
    if (!Adodc1.hasCurrent())
        return;
    Label1->setText(Adodc1.text(items::ItemCode));
    Text1->setText(Adodc1.text(items::ItemDescription));
    Text2->setText(Adodc1.text(items::Size));
    Label10->setText(Adodc1.text(items::SupplierCode));
    // Must follow the line that fills Label10, because the supplier's name is looked up from it.
    DisplaySupplier();
}

// The reverse of DataCombo1_Click: from code to name. If the code is not found, the list's text
// stays as it was.
void frmItems::DisplaySupplier() {
    // Columns go by position here: 0 is SupplierCode and 1 is CompanyName, in the order the
    // constructor gives Adodc2. Reordering them there would break this lookup.
    if (Adodc2.Refresh() && Adodc2.scan({data::Condition::equals(0, Label10->text())}))
        DataCombo1->setListText(Adodc2.text(1));
}

} // namespace catalogues
