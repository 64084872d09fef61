/*
 * Lists the departments of DepQuery and prints the employees of the chosen one. The button and
 * Enter share one print path, but only the button turns an empty text away first.
 */
#include "reports/frmSelDep.h"

#include "data/BoundGrid.h"
#include "data/Names.h"
#include "platform/EnterKey.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "reports/ShowReport.h"

#include <QLabel>

namespace reports {

// The picker is built in the body because Adodc3 does not exist yet while the PickerWindow base is
// being constructed.
frmSelDep::frmSelDep(const ReportCaller& caller)
    : PickerWindow(caller), Adodc3(data::RecordSource::of(data::query::DepQuery)) {
    buildPicker(Adodc3, data::column::Dep::Department, "Select Department", "Select Department");
    platform::onEnter(DataCombo1, [this] { DataCombo1_Enter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmSelDep::Command1_Click() {
    if (DataCombo1->currentText().isEmpty()) {
        platform::msgBox("No Employees to view.!", platform::Icon::Critical, "Select Department");
        return;
    }
    DataCombo1_Enter();
}

// Enter prints at once, an empty text included: its report lists no one.
void frmSelDep::DataCombo1_Enter() {
    // Read once, so the filter and the title name the same department.
    const QString listText = DataCombo1->currentText();
    ShowReport(caller_.environment, caller_.state, Report::Employee,
               FilterChoice::clause(data::column::Emp::Department, listText), listText, this);
}

} // namespace reports
