#pragma once

#include "data/Adodc.h"
#include "data/BoundGrid.h"

class QDialog;
class QLabel;

namespace platform {
class PictureButton;
}

namespace reports {

// The controls both report pickers share: heading band, a drop-down list over one column of a
// data control, "View Logs" and "Back to Main" (which closes the window).
struct PickerLayout {
    QLabel* Image3;
    QLabel* Label2;
    data::BoundCombo* DataCombo1;
    QLabel* Image6;
    platform::PictureButton* Command1; // View Logs
    platform::PictureButton* Command2; // Back to Main
};

// Builds them on the window at their places, reads the list and shows its initial text.
PickerLayout buildPicker(QDialog* window, data::Adodc& listSource, const QString& listField,
                         const QString& heading, const QString& initialText);

} // namespace reports
