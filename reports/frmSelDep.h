#pragma once

#include "data/Adodc.h"
#include "reports/PickerWindow.h"

namespace reports {

// The department picker: prints the employees of one department, as often as the user
// likes, until "Back to Main".
class frmSelDep : public PickerWindow {
    Q_OBJECT
public:
    explicit frmSelDep(const ReportCaller& caller);

private:
    void Command1_Click();
    void DataCombo1_Enter();

    data::Adodc Adodc3; // DepQuery
};

} // namespace reports
