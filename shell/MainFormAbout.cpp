#include "shell/MainForm.h"

namespace shell {

void MainForm::mnuAU_Click() {}

void MainForm::mnuAS_Click() {}

void MainForm::mnuHhi_Click() {}

} // namespace shell
