/*
 * Maps menu items to the catalogue and stock windows they open and opens them under the rights of
 * the signed-in user. The table pairs each item with a creating function and the names of the
 * controls a limited user may not use; openWorkingWindow creates the window, disables those
 * controls and shows it. Control names are matched only at run time, so renaming a control in a
 * window means changing its row here too.
 */
#include "shell/WorkingWindows.h"

#include "catalogues/frmDep.h"
#include "catalogues/frmEmpInfo.h"
#include "catalogues/frmItems.h"
#include "catalogues/frmSupplier.h"
#include "data/SignInState.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "reports/frmInventory.h"
#include "shell/MainForm.h"
#include "stock/frmOut.h"
#include "stock/frmReceive.h"
#include "stock/frmReturn.h"

namespace shell {

namespace {

// Makes a window that takes the run's signed-in state and its parent.
template <typename Window> std::unique_ptr<QDialog> create(MainForm& mainForm) {
    // The main window is the parent, but the caller's unique_ptr deletes the window first; a
    // deleted QObject leaves its parent's list, so it is not deleted twice.
    return std::make_unique<Window>(mainForm.state(), &mainForm);
}

// The current-stock window prints through the run's data environment, which the main window
// holds.
std::unique_ptr<QDialog> createInventory(MainForm& mainForm) {
    return std::make_unique<reports::frmInventory>(mainForm.reportCaller());
}

} // namespace

// The rows are built at the first call and kept for the run, so references to them stay valid.
const std::vector<WorkingWindow>& workingWindows() {
    // Menu item, window, controls disabled for a limited user in this order.
    static const std::vector<WorkingWindow> rows{
        {"mnuFRI",
         create<stock::frmReceive>,
         {"Command2", "Text1", "DataCombo1", "DataGrid1", "DataGrid2"}},
        {"mnuMSup",
         create<catalogues::frmSupplier>,
         {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "DataGrid1"}},
        {"mnuFOCS", createInventory, {"DataGrid1"}},
        {"mnuMPDb",
         create<catalogues::frmItems>,
         {"Text1", "Text2", "DataGrid1", "Command1", "Command2"}},
        {"mnuFEI",
         create<catalogues::frmEmpInfo>,
         {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "DataGrid1", "DataCombo1"}},
        {"mnuMDep", create<catalogues::frmDep>, {"Text1"}},
        {"mnuFII", create<stock::frmOut>, {"Command2", "Text1", "DataCombo1", "DataGrid1"}},
        {"mnuFRIs", create<stock::frmReturn>, {"Command2", "Text1", "DataCombo1", "DataGrid1"}},
    };
    return rows;
}

void openWorkingWindow(const WorkingWindow& row, MainForm& mainForm) {
    // Created before the level test because the controls must exist to be found and disabled.
    const std::unique_ptr<QDialog> window = row.create(mainForm);
    if (!data::isAdministrator(mainForm.state())) {
        for (const char* name : row.disabledForLimited) {
            // The search goes by object name through nested children as well, so a control inside
            // a frame is found.
            auto* control = window->findChild<QWidget*>(name);
            if (!control) {
                platform::msgBox(QString("The window cannot be opened: it has no control %1.")
                                     .arg(QString::fromLatin1(name)),
                                 platform::Icon::Critical, "Error");
                // Returning destroys the window unshown, together with the controls already
                // disabled.
                return;
            }
            control->setEnabled(false);
        }
    }
    platform::showModal(*window);
}

} // namespace shell
