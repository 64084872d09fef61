#include "shell/MainForm.h"

namespace shell {

void MainForm::mnuTLSys_Click() {}

void MainForm::mnuTULSys_Click() {}

void MainForm::mnuTCUC_Click() {}

} // namespace shell
