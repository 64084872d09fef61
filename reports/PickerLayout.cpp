/*
 * Creates a picker's controls on a given window, places them and returns pointers to them. "Back
 * to Main" is connected here to the dialog's reject, while "View Logs" gets no handler and is left
 * to the caller, through Command1. The list is refreshed only after the controls are in place, and
 * its starting text is set last.
 */
#include "reports/PickerLayout.h"

#include "platform/Fonts.h"
#include "platform/FormWindow.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace reports {

PickerLayout buildPicker(QDialog* window, data::Adodc& listSource, const QString& listField,
                         const QString& heading, const QString& initialText) {
    const platform::IconHeading band =
        platform::addIconHeading(window, {0, 0, 3375, 495}, heading, platform::verdana(8.25));

    auto* list = new data::BoundCombo(window, listSource, listField);
    list->setObjectName("DataCombo1");
    list->setFont(platform::verdana(8.25));
    platform::place(list, {120, 600, 3135, 315});
    // The list's text is the value a report reads, exactly as picked or typed: typing is not
    // completed, and leaving the box with a typed name picks no entry.
    list->setCompleter(nullptr);
    // The null slot drops every connection from this signal to the list, but leaves those to other
    // receivers. It has to follow the list's construction, where such a connection could be made.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);

    platform::addRectangle(window, {120, 960, 3135, 975});
    QLabel* picture =
        platform::addPicture(window, {240, 1080, 1455, 735}, platform::picture("background"));
    auto* viewLogs = new platform::PictureButton(window, {1920, 1200, 615, 615},
                                                 platform::picture("view"), "View Logs");
    viewLogs->setObjectName("Command1");
    auto* back = new platform::PictureButton(window, {2520, 1200, 615, 615},
                                             platform::picture("back"), "Back to Main");
    back->setObjectName("Command2");
    QObject::connect(back, &QPushButton::clicked, window, &QDialog::reject);

    platform::placeWindow(window, {6600, 3600, 3405, 2085});
    listSource.Refresh();
    // Set after the refresh, so that the caller's text is what the box shows, whatever reading the
    // list put there.
    list->setEditText(initialText);
    list->setFocus();
    return {band.icon, band.title, list, picture, viewLogs, back};
}

} // namespace reports
