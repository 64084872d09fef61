/*
 * Adds accounts at the limited level through the boxes and record source inherited from
 * AccountForm. One search looks for the typed name, another for the user name with its password,
 * and each moves the focus on or back by its outcome. The save checks the boxes, reloads the rows
 * and appends one.
 */
#include "shell/frmLimited.h"

#include "data/SignInState.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"

#include <QLineEdit>

namespace shell {

frmLimited::frmLimited(QWidget* parent)
    : AccountForm("L I M I T E D  U S E R", {"Cancel", "cancel", 735}, parent) {
    connect(Command2, &QPushButton::clicked, this, [this] { emptyBoxes(); });
}

void frmLimited::SearchDuplicate() {
    if (!Adodc1.Refresh())
        return;
    // All three parts must match. With Cruz, Ana, B stored, Cruz, Ana, C goes on to the user name.
    if (!Adodc1.scan({data::Condition::equals("Lastname", Text4->text()),
                      data::Condition::equals("Firstname", Text5->text()),
                      data::Condition::equals("MI", Text6->text())})) {
        Text1->setFocus();
        return;
    }
    platform::msgBox({Text4->text() + ", " + Text5->text() + " " + Text6->text() + ".",
                      "is already exist in the List.!", "Duplicate Data."},
                     platform::Icon::Critical, "Invalid Input");
    emptyBoxes();
    Text4->setFocus();
}

void frmLimited::SearchUserExist() {
    // Here NotFound is the welcome outcome: the pair is free and the focus moves on. Found empties
    // both boxes, and a failed lookup changes nothing.
    switch (findAccount(Text1->text(), Text2->text())) {
    case AccountLookup::Failed:
        return;
    case AccountLookup::Found:
        platform::msgBox({"Username and Password already Exist.!", "Choose another Account."},
                         platform::Icon::Exclamation, "Warning");
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
        return;
    case AccountLookup::NotFound:
        platform::msgBox("Available Account.", platform::Icon::Information, "Proceed");
        Text3->setFocus();
        return;
    }
}

void frmLimited::Command1_Click() {
    if (anyBoxEmpty() || !boxesStorable())
        return;
    if (!Adodc1.Refresh())
        return;
    const auto stored = storedForm(Text2->text());
    // Without a stored form nothing is appended.
    if (!stored || !Adodc1.AddNew(accountRow(data::limitedLevel, *stored)))
        return;
    completeSave({Text1->text().toUpper() + " is added as ", "LIMITED user of the System"});
}

} // namespace shell
