/*
 * Offers edit, delete and back for the record of the window that opened it, and carries each
 * choice out through that window's RecordOptions methods. showRecordOptions puts the caller's
 * heading in the title bar, and the title is then what tells the buttons which kind of caller they
 * serve. Changing the title or a heading constant therefore changes what the buttons do.
 */
#include "catalogues/frmOption.h"

#include "catalogues/CatalogueParts.h"
#include "data/Adodc.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace catalogues {

frmOption::frmOption(RecordOptions& caller, const data::SignInState& state, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::CaptionOnly, parent), caller_(caller),
      state_(state) {
    setWindowTitle(" Options..");
    setFont(platform::verdana(8.25, true));

    Label1 = platform::addHeadingBand(this, {0, 0, 4695, 495});
    Image1 = platform::addPicture(this, {120, 0, 375, 375}, platform::picture("heading"));
    Label2 = platform::addHeadingTitle(this, {600, 0, 1935, 375},
                                       "What would you like to do this record.?",
                                       platform::verdana(8.25));
    Label2->setWordWrap(true);
    Label3 = platform::addLabel(this, {0, 480, 4695, 95}, {}, font());
    platform::setBackColour(Label3, platform::workspaceColour());

    Command1 = new platform::PictureButton(this, {0, 600, 855, 615}, platform::picture("edit"),
                                           "Edit Record");
    Command2 = new platform::PictureButton(this, {840, 600, 855, 615}, platform::picture("delete"),
                                           "Delete Record");
    Command3 =
        new platform::PictureButton(this, {1680, 600, 855, 615}, platform::picture("back"), {});
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Command3->setObjectName("Command3");
    // With tracking on, moves arrive without a button held down, so the filter can set the tooltip
    // as soon as the pointer is over the button.
    Command3->setMouseTracking(true);
    Command3->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    Command1->setFocus();
    // The inside is the design's; the border may be sized.
    resize(platform::pixels(2550), platform::pixels(1230));
}

// Compares the whole title with the known headings. The title set in the constructor is only a
// placeholder until showRecordOptions replaces it, so the answer is worked out at each call and
// not stored.
frmOption::Caller frmOption::caller() const {
    const QString caption = windowTitle();
    if (caption == employeeHeading)
        return Caller::Employee;
    if (caption == supplierHeading)
        return Caller::Supplier;
    if (caption == receiveHeading)
        return Caller::Receipt;
    return Caller::None;
}

void frmOption::showEvent(QShowEvent* event) {
    platform::FormWindow::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, not just the inside, is centred, so title bar and borders count; the
        // available area leaves out space such as a taskbar.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// A request to close the window is refused, so the user leaves through the buttons; accept() hides
// the dialog without sending this event.
void frmOption::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// The tooltip text is set before the event goes on to the base class, so a ToolTip event already
// finds the right text. The event itself is not consumed here.
bool frmOption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Command3 &&
        (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter ||
         event->type() == QEvent::HoverMove || event->type() == QEvent::ToolTip))
        Command3_MouseMove();
    return platform::FormWindow::eventFilter(watched, event);
}

void frmOption::Command3_MouseMove() {
    switch (caller()) {
    case Caller::Employee:
        Command3->setToolTip("Back to Employee Form");
        break;
    case Caller::Supplier:
        Command3->setToolTip("Back to Supplier Form");
        break;
    case Caller::Receipt:
        Command3->setToolTip("Back to Receive Entry Form");
        break;
    case Caller::None:
        break;
    }
}

void frmOption::Command1_Click() {
    if (caller() == Caller::None)
        return;
    // The caller prepares its fields while this window is still open; accept() then ends the modal
    // run.
    caller_.editRecord();
    accept();
}

void frmOption::Command2_Click() {
    const Caller kind = caller();
    data::Adodc* list = caller_.deletableList();
    // Receipts are refused here even if they supply a list, and a caller without a list has
    // nothing to delete from.
    if ((kind != Caller::Employee && kind != Caller::Supplier) || !list)
        return;
    if (platform::msgBox({"You are about to delete this records ",
                          "If you click YES, you won't be able to undo the process.",
                          "Are you sure you want to delete these record?"},
                         platform::Icon::Critical, "Confirm Delete",
                         platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    // A failed delete has told the user; the row and the caller's fields stay, and the
    // window stays open.
    if (!administratorMayWrite(state_) || !list->Delete())
        return;
    // The list is re-read before recordDeleted, so the caller reacts to a list without the deleted
    // row.
    list->Refresh();
    platform::msgBox("Record is successfully deleted.", platform::Icon::Information,
                     "ProcessComplete");
    caller_.recordDeleted();
    accept();
}

// Hides the window first, then hands control back to the caller. Using members after accept() is
// fine, as the object lives in showRecordOptions until the modal run returns.
void frmOption::Command3_Click() {
    accept();
    if (caller() != Caller::None)
        caller_.backToRecord();
}

void showRecordOptions(RecordOptions& caller, const data::SignInState& state, QWidget* parent) {
    frmOption options(caller, state, parent);
    // Has to be set before the window is shown, because caller() reads it for each button and
    // tooltip.
    options.setWindowTitle(caller.headingText());
    if (!caller.deletableList())
        options.Command2->setEnabled(false);
    platform::showModal(options);
}

} // namespace catalogues
