#pragma once

#include "data/Adodc.h"
#include "platform/FormWindow.h"
#include "reports/ReportOptions.h"

class QLabel;

namespace data {
class BoundCombo;
}
namespace platform {
class PictureButton;
}

namespace reports {

// What both report pickers share: heading band, a drop-down list over one column of a data
// control, "View Logs" and "Back to Main" (which closes the window). Each picker prints its
// report through the caller's data environment and stays open for the next one.
class PickerWindow : public platform::FormWindow {
    Q_OBJECT
public:
    QLabel* Image3 = nullptr;
    QLabel* Label2 = nullptr;
    data::BoundCombo* DataCombo1 = nullptr;
    QLabel* Image6 = nullptr;
    platform::PictureButton* Command1 = nullptr; // View Logs
    platform::PictureButton* Command2 = nullptr; // Back to Main

protected:
    explicit PickerWindow(const ReportCaller& caller);

    // Builds the controls at their places, reads the list and shows its initial text.
    void buildPicker(data::Adodc& listSource, const QString& listField, const QString& heading,
                     const QString& initialText);

    ReportCaller caller_;
};

} // namespace reports
