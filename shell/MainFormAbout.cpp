/*
 * Menu handlers that open the two about windows, each built on the stack for one modal showing,
 * and the help index.
 */
#include "shell/MainForm.h"

#include "platform/Modal.h"
#include "shell/frmAbout.h"
#include "shell/frmAboutUs.h"
#include "shell/frmHelpIndex.h"

namespace shell {

void MainForm::mnuAU_Click() {
    frmAboutUs window(this);
    platform::showModal(window);
}

void MainForm::mnuAS_Click() {
    frmAbout window(this);
    platform::showModal(window);
}

void MainForm::mnuHhi_Click() {
    openHelpIndex(this, HelpModality::Modal);
}

} // namespace shell
