/*
 * Lays out the account form and gives its derived windows the steps of a save: checks on the
 * boxes, the row to write and the closing step. Enter leads from box to box; at MI, at Password
 * and on saving, control passes to pure virtual methods that the derived window fills in. Command2
 * is created here but gets no click handler in this class.
 */
#include "shell/AccountForm.h"

#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/FormParts.h"
#include "platform/MaskedBox.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>

namespace shell {

namespace {

constexpr int labelLeft = 120;
constexpr int boxLeft = 1200;
constexpr int rowHeight = 375;
constexpr int buttonTop = 3240;
constexpr int buttonHeight = 615;

} // namespace

AccountForm::AccountForm(const QString& title, const MiddleButton& middle, QWidget* parent)
    : AccountWindow({6000, 3000, 4410, 3990}, parent) {
    Label5 = addHeading({0, 0, 4455, 735}, title);

    Text4 = addBox({boxLeft, 840, 3135, rowHeight}, platform::verdana(9.75), Qt::AlignRight);
    Text5 = addBox({boxLeft, 1320, 2295, rowHeight}, platform::verdana(9.75), Qt::AlignRight);
    // The right edge lines up with the wide boxes: 3960 + 375 = 1200 + 3135 = 4335. The Firstname
    // box ends at 3495, which leaves room for the MI label from 3600 to 3960.
    Text6 = addBox({3960, 1320, 375, rowHeight}, platform::verdana(9.75), Qt::AlignRight);
    // The limit holds for text set by code as well: QLineEdit cuts a longer one to its first
    // character.
    Text6->setMaxLength(1);
    Text1 = addBox({boxLeft, 1800, 3135, rowHeight}, platform::verdana(8.25), Qt::AlignRight);
    Text2 = addBox({boxLeft, 2280, 3135, rowHeight}, platform::verdana(9.75, true), Qt::AlignRight);
    Text3 = addBox({boxLeft, 2760, 3135, rowHeight}, platform::verdana(9.75, true), Qt::AlignRight);
    platform::maskAsSecret(Text2);
    platform::maskAsSecret(Text3);

    // Labels end 60 short of the boxes: 1200 - 120 - 60 = 1020 wide, so from 120 to 1140.
    const int labelWidth = boxLeft - labelLeft - 60;
    addBoxLabel({labelLeft, 840, labelWidth, rowHeight}, "Lastname");
    addBoxLabel({labelLeft, 1320, labelWidth, rowHeight}, "Firstname");
    addBoxLabel({3600, 1320, 3960 - 3600, rowHeight}, "MI");
    addBoxLabel({labelLeft, 1800, labelWidth, rowHeight}, "Username");
    addBoxLabel({labelLeft, 2280, labelWidth, rowHeight}, "Password");
    addBoxLabel({labelLeft, 2760, labelWidth, rowHeight}, "Verify Password");

    Command1 = new platform::PictureButton(this, {120, buttonTop, 855, buttonHeight},
                                           platform::picture("save"), "Save Details");
    // The width comes from the derived window. Anything above 3720 - 960 = 2760 would run into
    // Command3.
    Command2 = new platform::PictureButton(this, {960, buttonTop, middle.width, buttonHeight},
                                           platform::picture(middle.picture), middle.toolTip);
    Command3 = new platform::PictureButton(this, {3720, buttonTop, 615, buttonHeight},
                                           platform::picture("back"), "Back to MainForm");
    Command1->setEnabled(false);
    addDecoration({0, 3120, 2295, 870});

    platform::onEnter(Text4, [this] {
        platform::upperCase(Text4);
        Text5->setFocus();
    });
    platform::onEnter(Text5, [this] {
        platform::upperCase(Text5);
        Text6->setFocus();
    });
    // The capitals come first, so nameTripleEntered finds all of this box's text already
    // converted.
    platform::onEnter(Text6, [this] {
        platform::upperCase(Text6);
        nameTripleEntered();
    });
    platform::onEnter(Text1, [this] { Text2->setFocus(); });
    platform::onEnter(Text2, [this] { passwordEntered(); });
    platform::onEnter(Text3, [this] {
        verifyThenSave(Text2, Text3, Command1,
                       {"Type mismatch.!", "Make sure that you type it correctly."},
                       "Invalid Input", [this] { Command1_Click(); });
    });
    // Called through a lambda that runs only on a click, when the derived object is complete; a
    // direct call from this constructor would meet a pure virtual method.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
}

// Stops at the first empty box, so the user gets one message however many are empty. Blanks count
// as content, since the text is not trimmed.
bool AccountForm::anyBoxEmpty() const {
    for (const QLineEdit* box : {Text4, Text5, Text6, Text1, Text2, Text3})
        if (box->text().isEmpty()) {
            platform::msgBox("Fields cannot contain a null value.", platform::Icon::Critical,
                             "Saving Data Failed");
            return true;
        }
    return false;
}

// Text3 is left out because it only repeats the password and accountRow never writes it.
bool AccountForm::boxesStorable() const {
    return data::storableOrRefused({{"Lastname", Text4->text()},
                                    {"Firstname", Text5->text()},
                                    {"MI", Text6->text()},
                                    {"Username", Text1->text()},
                                    {"Password", Text2->text()}});
}

// The password column takes the stored argument and not Text2's text, so the caller decides what
// form is written.
std::vector<data::Assignment> AccountForm::accountRow(const QString& level,
                                                      const QString& stored) const {
    return {{"Lastname", Text4->text()}, {"Firstname", Text5->text()}, {"MI", Text6->text()},
            {"username", Text1->text()}, {"password", stored},         {"userlevel", level}};
}

// Clears the texts only: the focus and the state of Save Details are not set here.
void AccountForm::emptyBoxes() {
    for (QLineEdit* box : {Text4, Text5, Text6, Text1, Text2, Text3})
        box->clear();
}

void AccountForm::completeSave(const QStringList& message) {
    // When the re-query fails, the form stays open with its texts, and no completion message is
    // shown from here.
    if (!Adodc1.Refresh())
        return;
    Command1->setEnabled(false);
    platform::msgBox(message, platform::Icon::Information, "Process Complete");
    close();
}

} // namespace shell
