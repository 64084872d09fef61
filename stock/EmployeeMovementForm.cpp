/*
 * Adds an item search, a current stock display and an employee list to a stock window, and passes
 * Enter and click events on to steps that derived windows supply. Picking an item copies its row
 * into the labels and then calls QtySearch; Save calls SaveTransaction and then blanks the stock
 * display. Both the display and the number behind it go through showCurrentStock.
 */
#include "stock/EmployeeMovementForm.h"

#include "data/BoundGrid.h"
#include "data/BoundParts.h"
#include "data/Names.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "stock/Quantity.h"

#include <QLabel>
#include <QLineEdit>

namespace stock {

namespace {

namespace Items = data::column::Items;

// Widths go by position: widths[0] belongs to ItemCode, widths[1] to ItemDescription, widths[2] to
// Size. The empty last part of the source means that no order is asked for.
GridSource picker(const std::array<int, 3>& widths) {
    return {{data::table::Items, {Items::ItemCode, Items::ItemDescription, Items::Size}, {}},
            {{Items::ItemCode, "ItemCode", widths[0]},
             {Items::ItemDescription, "ItemDescription", widths[1]},
             {Items::Size, "Size", widths[2]}}};
}

} // namespace

EmployeeMovementForm::EmployeeMovementForm(const data::SignInState& state, const QString& title,
                                           const QString& employeeCaption,
                                           const EmployeeMovementLayout& layout, MovementLog log,
                                           QWidget* parent)
    : MovementForm(state, title, layout.shared, picker(layout.pickerWidths),
                   {data::RecordSource::of(data::query::EmpQuery), data::column::Emp::Lastname,
                    employeeCaption},
                   std::move(log), parent) {
    // Behind the labels.
    Image6 = platform::addPicture(this, layout.Image6, platform::picture("background"));
    Image6->setObjectName("Image6");
    // The base constructor has already made its labels, and Qt stacks a newer sibling above older
    // ones, so without this the picture would cover them.
    Image6->lower();
    Text3 = platform::addTextBox(this, layout.Text3, platform::verdana(9.75),
                                 Qt::AlignRight | Qt::AlignVCenter);
    Text3->setObjectName("Text3");
    Label15 = addCaption(layout.Label15, "Current Stock", Qt::AlignHCenter | Qt::AlignTop);
    Label15->setObjectName("Label15");
    Label14 = addDisplay(layout.Label14, platform::verdana(27.75, true), Qt::AlignCenter, Qt::red);
    Label14->setObjectName("Label14");
    // Agrees with currentStock_, which also starts at 0.
    Label14->setText("0");

    // Reading order: the item search and its picker, the employee, the quantity, Save and
    // Back, then the log search and the log.
    setTabOrder({Text3, DataGrid1, DataCombo1, Text1, Command2, Command3, Text2, DataGrid2});
    data::bindLiveSearch(Text3, Adodc1, data::query::ItemsQuery, {Items::ItemDescription});
    platform::onEnter(Text3, [] {});
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    platform::onEnter(DataCombo1, [this] { DataCombo1_Enter(); });
    platform::onEnter(Text1, [this] { Text1_Enter(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    platform::onEnter(DataGrid2, [] {});

    platform::placeWindow(this, {3240, 2000, 10725, 8895});
    // Save starts disabled, and neither this class nor MovementForm enables it.
    disableSave();
}

void EmployeeMovementForm::showSearchPrompt(const QString& prompt) {
    Text3->setText(prompt);
    Text3->setFocus();
    // Selected last, because setText drops any selection.
    Text3->selectAll();
    Adodc3.Refresh();
}

void EmployeeMovementForm::DataGrid1_Enter() {
    // Without a current row, as after a search that finds nothing, the labels keep the item picked
    // before.
    if (!Adodc1.hasCurrent())
        return;
    Label2->setText(Adodc1.text(Items::ItemCode));
    Label3->setText(Adodc1.text(Items::ItemDescription));
    Label4->setText(Adodc1.text(Items::Size));
    // Called last, so that the override finds the new item's code already in Label2.
    QtySearch();
}

void EmployeeMovementForm::Command2_Click() {
    SaveTransaction();
    // Runs whatever the outcome of the save, since SaveTransaction returns nothing to tell by.
    showCurrentStock(QString());
}

void EmployeeMovementForm::showCurrentStock(const QString& text) {
    Label14->setText(text);
    currentStock_ = shownQuantity(text);
}

void EmployeeMovementForm::showNextCode(const data::KeyCodeRule& rule) {
    if (!Adodc2.Refresh()) {
        // Cleared because Label1 may still show the number of an earlier movement, which
        // fieldsComplete would accept.
        Label1->clear();
        return;
    }
    const data::NextCode next = data::nextKeyCode(rule, Adodc2.connection());
    Adodc2.MoveLast();
    Label1->setText(next.readOk ? next.code.value_or(QString()) : QString());
}

bool EmployeeMovementForm::fieldsComplete() const {
    return !Label1->text().isEmpty() && itemFieldsComplete();
}

} // namespace stock
