/*
 * Locks and unlocks the program and opens the window that changes the unlock code. Locking needs
 * an administrator and at least one readable code; after that the menus switch to the locked set
 * and the unlock window opens.
 */
#include "data/Names.h"
#include "data/RequestDenied.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "shell/MainForm.h"
#include "shell/UnlockCode.h"
#include "shell/frmChangeCode.h"
#include "shell/frmUnlocker.h"

namespace shell {

void MainForm::mnuTLSys_Click() {
    if (!data::administratorOrDenied(state_, {"You cannot Lock the system.!",
                                              "Please contact the ADMINISTRATOR of this system.",
                                              " ", "You are a LIMITED User."}))
        return;
    // A lock that no code could open would leave no way out of the program.
    data::Adodc codes(data::RecordSource::of(data::table::UnlockerCode));
    // The false answer covers both an empty set of codes and a failed read, so either one stops
    // the lock before the menus change.
    if (!anyCodeSet(codes)) {
        platform::msgBox(QStringList{"The system cannot be locked.!",
                                     "No unlock code is set, or the unlock code cannot be read."},
                         platform::Icon::Critical, "Lock System");
        return;
    }
    platform::msgBox(state_.UserLevel + " has locked the system.", platform::Icon::Information,
                     caption());
    // The locked set hides the officers' frames too.
    applyLockedSet();
    // Closing this window does not itself undo the locked set; mnuTULSys_Click opens the same kind
    // of window again, with no level test.
    frmUnlocker unlocker(*this);
    platform::showModal(unlocker);
}

void MainForm::mnuTULSys_Click() {
    frmUnlocker unlocker(*this);
    platform::showModal(unlocker);
}

void MainForm::mnuTCUC_Click() {
    if (!frmChangeCode::allows(state_))
        return;
    frmChangeCode window(state_, this);
    platform::showModal(window);
}

} // namespace shell
