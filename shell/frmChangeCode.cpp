/*
 * Replaces the code that unlocks the system after checking the current one. Enter leads from the
 * current code through the new one to its repetition, and a matching repetition enables Save. The
 * save asks again for the administrator level and the current code, because the sign-in state is
 * held by reference and the boxes can change after the first checks. Both the check and the write
 * go through the same record source.
 */
#include "shell/frmChangeCode.h"

#include "data/Credential.h"
#include "data/Names.h"
#include "data/RequestDenied.h"
#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MaskedBox.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "shell/UnlockCode.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

constexpr int boxLeft = 120;

} // namespace

// The sign-in test comes first and stops the chain when it fails, so the limited-user refusal is
// reached only by someone who is signed in.
bool frmChangeCode::allows(const data::SignInState& state) {
    return data::signedInOrDenied(state) &&
           data::administratorOrDenied(state, {"You cannot change the Code to unlocked.!",
                                               "Please contact the ADMINISTRATOR of this system.",
                                               "You are a LIMITED User."});
}

frmChangeCode::frmChangeCode(const data::SignInState& state, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), state_(state),
      Adodc1(data::RecordSource::of(data::table::UnlockerCode)) {
    Image6 = platform::addPicture(this, {0, 2760, 1215, 1125}, platform::picture("background"));
    platform::addHeadingBand(this, {0, 0, 3255, 615});
    Image3 = platform::addPicture(this, {120, 60, 495, 495}, platform::picture("heading"));
    Label2 = platform::addHeadingTitle(this, {720, 60, 2400, 495}, "Edit Current Unlocked Code.",
                                       platform::verdana(8.25));

    const QFont labelFont = platform::verdana(8.25);
    Label3 = platform::addLabel(this, {boxLeft, 840, 2895, 255}, "Enter current code", labelFont);
    Label4 = platform::addLabel(this, {boxLeft, 1560, 2895, 255}, "Enter new code", labelFont);
    Label5 = platform::addLabel(this, {boxLeft, 2280, 2895, 255}, "Verify new code", labelFont);
    // The current code gets no limit of its own, so a stored code longer than the eight characters
    // allowed for a new one can still be typed.
    Text1 = addCodeBox(1080, 0);
    Text2 = addCodeBox(1800, 8);
    Text3 = addCodeBox(2520, 8);

    Command1 = new platform::PictureButton(this, {1320, 3000, 855, 735}, platform::picture("save"),
                                           "Save");
    Command2 = new platform::PictureButton(this, {2160, 3000, 855, 735}, platform::picture("back"),
                                           "Back to Main");

    platform::onEnter(Text1, [this] { Text1_Enter(); });
    platform::onEnter(Text2, [this] { Text3->setFocus(); });
    platform::onEnter(Text3, [this] { Text3_Enter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    platform::placeWindow(this, {6800, 3110, 3120, 3885});
    // Stays off until Text3_Enter finds the two new codes equal.
    Command1->setEnabled(false);
    Text1->setFocus();
}

// A masked, centred code box under its label; a maxLength of 0 sets no limit.
QLineEdit* frmChangeCode::addCodeBox(int top, int maxLength) {
    QLineEdit* box = platform::addTextBox(this, {boxLeft, top, 2895, 375}, platform::verdana(12),
                                          Qt::AlignCenter);
    platform::maskAsSecret(box);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// The current code against every stored code; a wrong one empties its box.
bool frmChangeCode::currentCodeTest() {
    // NoMatch hands the box to refuseCode, while Unreadable leaves the typed code in place, since
    // a failed read says nothing about whether it was right.
    switch (findMatchingCode(Adodc1, Text1->text())) {
    case CodeCheck::Matched:
        return true;
    case CodeCheck::NoMatch:
        refuseCode(Text1);
        return false;
    case CodeCheck::Unreadable:
        return false;
    }
    return false;
}

void frmChangeCode::Text1_Enter() {
    if (currentCodeTest())
        Text2->setFocus();
}

void frmChangeCode::Text3_Enter() {
    // A mismatch empties the repetition alone; the new code stays, so correcting a slip takes one
    // box and not two.
    if (Text3->text() != Text2->text()) {
        platform::msgBox("Type mismatch.!", platform::Icon::Critical, "Failed");
        Text3->clear();
        Text3->setFocus();
        return;
    }
    Command1->setEnabled(true);
    Command1->setFocus();
}

void frmChangeCode::Command1_Click() {
    // The operands run from left to right and the first failure ends the save, so the current code
    // is compared with the stored ones last, after the level and the new text have passed.
    if (!allows(state_) || !data::storableOrRefused({{"New code", Text2->text()}}) ||
        !currentCodeTest())
        return;
    const QString stored = data::credential::store(Text2->text());
    // An empty result means the code could not be prepared. Stopping here keeps an empty value
    // from replacing the stored code.
    if (stored.isEmpty()) {
        platform::msgBox("The new code could not be stored.", platform::Icon::Critical, "Failed");
        return;
    }
    // Only the first row is written; a failed read or write skips everything after it.
    if (!Adodc1.Refresh() || !Adodc1.Update({data::Assignment{unlockCodeColumn, stored}}) ||
        !Adodc1.Refresh())
        return;
    Command1->setEnabled(false);
    platform::msgBox("Code to unlock the system is successfully change.",
                     platform::Icon::Information, "Process Complete");
    // Closes the dialog with the accepted result; Back to Main rejects it, so a caller can tell a
    // saved change from an abandoned one.
    accept();
}

} // namespace shell
