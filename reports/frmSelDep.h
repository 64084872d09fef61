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

// The department picker: prints the employees of one department, as often as the user
// likes, until "Back to Main".
class frmSelDep : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmSelDep(const ReportCaller& caller);

    QLabel* Image3 = nullptr;
    QLabel* Label2 = nullptr;
    data::BoundCombo* DataCombo1 = nullptr; // the departments
    QLabel* Image6 = nullptr;
    platform::PictureButton* Command1 = nullptr; // View Logs
    platform::PictureButton* Command2 = nullptr; // Back to Main

private:
    void Command1_Click();
    void DataCombo1_Enter();

    ReportCaller caller_;
    data::Adodc Adodc3; // DepQuery
};

} // namespace reports
