#include "shell/MainForm.h"

namespace shell {

void MainForm::mnuFTour_Click() {}

void MainForm::mnuMChange_Click() {}

void MainForm::mnuMCAd_Click() {}

} // namespace shell
