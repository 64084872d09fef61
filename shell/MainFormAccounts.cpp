/*
 * Menu handlers that each build a window on the stack and show it modally; the account window
 * alone is gated, by a level test made at the click, before the window is built.
 */
#include "shell/MainForm.h"

#include "platform/Modal.h"
#include "shell/frmAdmin.h"
#include "shell/frmChangePass.h"
#include "shell/frmLimited.h"

namespace shell {

void MainForm::mnuFTour_Click() {
    frmLimited window(this);
    platform::showModal(window);
}

void MainForm::mnuMChange_Click() {
    frmChangePass window(this);
    platform::showModal(window);
}

void MainForm::mnuMCAd_Click() {
    if (!data::isAdministrator(state())) {
        frmAdmin::refuseLimitedUser();
        return;
    }
    frmAdmin window(state(), this);
    platform::showModal(window);
}

} // namespace shell
