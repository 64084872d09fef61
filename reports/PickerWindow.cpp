/*
 * Gives report pickers a common base window. The constructor keeps the caller's details and passes
 * its window to the base; the control pointers stay null until a derived class calls buildPicker.
 * That call creates a new set of controls each time, so it belongs once in a picker's
 * construction, before anything uses Command1 or DataCombo1.
 */
#include "reports/PickerWindow.h"

#include "data/BoundGrid.h"
#include "platform/Fonts.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>

namespace reports {

PickerWindow::PickerWindow(const ReportCaller& caller)
    : platform::FormWindow(platform::TitleBar::None, caller.window), caller_(caller) {}

void PickerWindow::buildPicker(data::Adodc& listSource, const QString& listField,
                               const QString& heading, const QString& initialText) {
    const platform::IconHeading band =
        platform::addIconHeading(this, {0, 0, 3375, 495}, heading, platform::verdana(8.25));
    Image3 = band.icon;
    Label2 = band.title;

    DataCombo1 = new data::BoundCombo(this, listSource, listField);
    DataCombo1->setObjectName("DataCombo1");
    DataCombo1->setFont(platform::verdana(8.25));
    platform::place(DataCombo1, {120, 600, 3135, 315});
    // The list's text is the value a report reads, exactly as picked or typed: typing is not
    // completed, and leaving the box with a typed name picks no entry.
    DataCombo1->setCompleter(nullptr);
    // Must follow the creation of the list: only connections that already exist are dropped.
    disconnect(DataCombo1->lineEdit(), &QLineEdit::editingFinished, DataCombo1, nullptr);

    platform::addRectangle(this, {120, 960, 3135, 975});
    Image6 = platform::addPicture(this, {240, 1080, 1455, 735}, platform::picture("background"));
    Command1 = new platform::PictureButton(this, {1920, 1200, 615, 615}, platform::picture("view"),
                                           "View Logs");
    Command1->setObjectName("Command1");
    Command2 = new platform::PictureButton(this, {2520, 1200, 615, 615}, platform::picture("back"),
                                           "Back to Main");
    Command2->setObjectName("Command2");
    // "View Logs" has no connection here; the derived picker makes its own, once buildPicker has
    // returned.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    platform::placeWindow(this, {6600, 3600, 3405, 2085});
    listSource.Refresh();
    // Comes after the refresh, so that filling the list cannot replace the starting text.
    DataCombo1->setEditText(initialText);
    DataCombo1->setFocus();
}

} // namespace reports
