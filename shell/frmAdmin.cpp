/*
 * Saves administrator accounts with the boxes and record source inherited from AccountForm. The
 * save looks up the typed last name, first name and middle initial, and that one result picks both
 * the write, update or append, and the wording of the message. The second button fills the boxes
 * from the signed-in person's row, ready for the same save.
 */
#include "shell/frmAdmin.h"

#include "data/RequestDenied.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"

#include <QLineEdit>

namespace shell {

// Keeps a reference to the sign-in state, so the caller's object has to outlive the window.
frmAdmin::frmAdmin(const data::SignInState& state, QWidget* parent)
    : AccountForm("A D M I N I S T R A T O R", {"Retrieve Info.", "retrieve", 855}, parent),
      state_(state) {
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmAdmin::refuseLimitedUser() {
    data::denyRequest({"You cannot access the ADMINISTRATOR Account.!",
                       "Please contact the ADMINISTRATOR of this system.",
                       "You are a LIMITED User."});
}

void frmAdmin::nameTripleEntered() {
    Text1->setFocus();
}

void frmAdmin::passwordEntered() {
    Text3->setFocus();
}

void frmAdmin::Command1_Click() {
    if (anyBoxEmpty() || !boxesStorable())
        return;
    // The level as it is now, not only as it was when the window opened.
    if (!data::isAdministrator(state_)) {
        refuseLimitedUser();
        return;
    }
    if (!Adodc1.Refresh())
        return;
    // A match leaves the found row current, and Update then writes to that row. With Cruz, Ana, B
    // stored, typing those three updates the row, while Cruz, Ana, C is appended as a new one.
    const bool existing = Adodc1.scan({data::Condition::equals(0, Text4->text()),
                                       data::Condition::equals(1, Text5->text()),
                                       data::Condition::equals(2, Text6->text())});
    const auto stored = storedForm(Text2->text());
    if (!stored)
        return;
    const auto row = accountRow(data::administratorLevel, *stored);
    if (!(existing ? Adodc1.Update(row) : Adodc1.AddNew(row)))
        return;
    const QString username = Text1->text().toUpper();
    if (existing)
        completeSave({username + " Account is Update."});
    else
        completeSave({username + " is Added as ", "ADMINISTRATOR of the System"});
}

void frmAdmin::Command2_Click() {
    if (!Adodc1.Refresh())
        return;
    if (!Adodc1.scan({data::Condition::equals(0, state_.Lastname),
                      data::Condition::equals(1, state_.Firstname)})) {
        platform::msgBox("No Data to Change.!", platform::Icon::Critical, "ERROR");
        return;
    }
    Text4->setText(Adodc1.text("Lastname"));
    Text5->setText(Adodc1.text("Firstname"));
    Text6->setText(Adodc1.text("MI"));
    Text1->setText(Adodc1.text("username"));
    // A stored password is never shown.
    Text2->clear();
}

} // namespace shell
