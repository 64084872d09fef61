/*
 * Replaces an account's password once its user name and old password have been found together.
 * Enter leads through the four boxes: the old password is looked up on the way, and the
 * verification is handed the save to run. The save repeats both tests itself, because the boxes
 * can be edited between Enter and a click. Update names no account, so it depends on findAccount
 * having left the matching row current.
 */
#include "shell/frmChangePass.h"

#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MaskedBox.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

constexpr int boxLeft = 2160;
// The boxes run from 2160 to 4935 in a window 5085 wide, so a wider box needs a wider window too.
constexpr int boxWidth = 2775;
constexpr int boxHeight = 375;
constexpr int buttonTop = 3240;
constexpr int buttonHeight = 615;

QLabel* addNote(QWidget* parent, int top, const QString& text) {
    return platform::addLabel(parent, {120, top, 4935, 240}, text,
                              platform::formFont("Tahoma", 9.75));
}

} // namespace

frmChangePass::frmChangePass(QWidget* parent) : AccountWindow({5640, 3000, 5085, 3990}, parent) {
    Label7 = addHeading({0, 0, 5175, 615}, "Change Password");
    platform::addRectangle(this, {0, 600, 2055, 2055});
    platform::addRectangle(this, {2040, 600, 3015, 2055});

    // The label starts at 120 and is 2160 - 240 = 1920 wide, so it ends at 2040, 120 short of the
    // box beside it.
    const auto addRow = [this](int top, const QString& label, const QFont& font) {
        addBoxLabel({120, top, boxLeft - 240, boxHeight}, label);
        return addBox({boxLeft, top, boxWidth, boxHeight}, font, Qt::AlignCenter);
    };
    Text1 = addRow(720, "Username", platform::verdana(8.25, true));
    Text2 = addRow(1200, "Old password", platform::verdana(12, true));
    Text3 = addRow(1680, "New password", platform::verdana(12, true));
    Text4 = addRow(2160, "Verify password", platform::verdana(12, true));
    for (QLineEdit* box : {Text2, Text3, Text4})
        platform::maskAsSecret(box);

    // Created before the two notes, because later siblings are stacked above earlier ones in Qt;
    // made after them, the band would cover their text.
    auto* band = new QLabel(this);
    platform::setBackColour(band, platform::workspaceColour());
    platform::place(band, {0, 2640, 5175, 495});
    Label5 = addNote(this, 2655, "Warning: User current account password will be replaced!");
    Label6 = addNote(this, 2880, "Make sure you have an account to modify!");

    Command2 = new platform::PictureButton(this, {120, buttonTop, 855, buttonHeight},
                                           platform::picture("save"), "Save");
    Command3 = new platform::PictureButton(this, {960, buttonTop, 855, buttonHeight},
                                           platform::picture("cancel"), "Cancel");
    Command4 = new platform::PictureButton(this, {4320, buttonTop, 615, buttonHeight},
                                           platform::picture("back"), "Back to Main");
    Command2->setEnabled(false);
    addDecoration({0, 3135, 2055, 855});

    platform::onEnter(Text1, [this] { Text2->setFocus(); });
    platform::onEnter(Text2, [this] { SearchPass(); });
    platform::onEnter(Text3, [this] { Text4->setFocus(); });
    platform::onEnter(Text4, [this] { PasswordMatch(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { cleartextarea(); });
    connect(Command4, &QPushButton::clicked, this, &QWidget::close);
}

void frmChangePass::SearchPass() {
    // A failed lookup ends without a message from this window and without moving the focus. A
    // wrong pair is reported but stays in the boxes for correction.
    switch (findAccount(Text1->text(), Text2->text())) {
    case AccountLookup::Failed:
        return;
    case AccountLookup::Found:
        Text3->setFocus();
        return;
    case AccountLookup::NotFound:
        platform::msgBox("Password not match in the said Username.!", platform::Icon::Critical,
                         QString(""));
        return;
    }
}

void frmChangePass::PasswordMatch() {
    // The save goes along as a callback, so Enter in the last box and a click on Save run the same
    // Command2_Click with all its tests.
    verifyThenSave(Text3, Text4, Command2, {"Type mismatch..!Please retype you password."},
                   "Critical Error", [this] { Command2_Click(); });
}

void frmChangePass::cleartextarea() {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    Text1->setFocus();
}

void frmChangePass::Command2_Click() {
    // The first empty box ends the save, before any lookup or write.
    for (const QLineEdit* box : {Text1, Text2, Text3, Text4})
        if (box->text().isEmpty()) {
            platform::msgBox("Please complete the fields!!!", platform::Icon::Critical, "Error!");
            return;
        }
    if (!data::storableOrRefused({{"New password", Text3->text()}}))
        return;
    // The verification and the old password are both tested again.
    const AccountLookup lookup = Text3->text() == Text4->text()
                                     ? findAccount(Text1->text(), Text2->text())
                                     : AccountLookup::NotFound;
    // A failed lookup is kept apart from a wrong password: the typed text stays, so the save can
    // simply be tried again.
    if (lookup == AccountLookup::Failed)
        return;
    // Also reached when the two new passwords differ. With "abc1" and "abc2" the lookup is skipped
    // and NotFound is used directly, so both cases share this message. The user name is kept and
    // the three password boxes are emptied.
    if (lookup == AccountLookup::NotFound) {
        platform::msgBox("Access denied!!! File did not match!!!", platform::Icon::Information);
        for (QLineEdit* box : {Text2, Text3, Text4})
            box->clear();
        Text2->setFocus();
        return;
    }
    const auto stored = storedForm(Text3->text());
    // The update runs only with a stored form at hand, and the success message only after both the
    // write and the reload have worked.
    if (!stored || !Adodc1.Update({{"password", *stored}}) || !Adodc1.Refresh())
        return;
    platform::msgBox("File Was Successfully Change", platform::Icon::Information);
    // close() merely hides a widget that is not set to be deleted on closing, so the typed
    // passwords are emptied and Save is disabled first.
    cleartextarea();
    Command2->setEnabled(false);
    close();
}

} // namespace shell
