/*
 * Builds a small dialog with one masked input and, on Enter, has findMatchingCode compare the
 * typed text with the rows behind Adodc1. A match changes the main window through applyUnlockedSet
 * and closes the dialog as accepted. A mismatch is passed to refuseCode together with the input,
 * and a failed read changes nothing, so in both cases this window does not close itself.
 */
#include "shell/frmUnlocker.h"

#include "data/Names.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MaskedBox.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "shell/MainForm.h"
#include "shell/UnlockCode.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

frmUnlocker::frmUnlocker(MainForm& mainForm)
    : platform::FormWindow(platform::TitleBar::CaptionAndClose, &mainForm), mainForm_(mainForm),
      Adodc1(data::RecordSource::of(data::table::UnlockerCode)) {
    setWindowTitle("UNLOCK");
    platform::addHeadingBand(this, {0, 0, 2895, 735});
    Image3 = platform::addPicture(this, {120, 120, 495, 495}, platform::picture("heading"));
    Label2 = platform::addHeadingTitle(this, {720, 120, 1815, 495},
                                       "Enter a valid code to unlock the system.",
                                       platform::verdana(8.25));
    Label2->setWordWrap(true);

    Text1 = new QLineEdit(this);
    platform::place(Text1, {0, 840, 2535, 390});
    platform::maskAsSecret(Text1);
    Text1->setAlignment(Qt::AlignCenter);
    // A stored code of more than eight characters could not be typed here.
    Text1->setMaxLength(8);
    Text1->setFont(platform::verdana(12, true));
    platform::onEnter(Text1, [this] { Text1_Enter(); });

    platform::placeWindow(this, {7000, 4000, 2640, 1650});
    Text1->setFocus();
}

void frmUnlocker::Text1_Enter() {
    switch (findMatchingCode(Adodc1, Text1->text())) {
    case CodeCheck::Matched:
        // Applied before the message, so the unlocking does not depend on how the message or this
        // dialog is closed.
        mainForm_.applyUnlockedSet();
        platform::msgBox("System is Unlocked.", platform::Icon::Information, "Access Granted");
        accept();
        break;
    case CodeCheck::NoMatch:
        refuseCode(Text1);
        break;
    case CodeCheck::Unreadable:
        // The data control has shown what failed; the system stays locked.
        break;
    }
}

} // namespace shell
