#include "shell/MainForm.h"

namespace shell {

void MainForm::mnuUCalc_Click() {}

void MainForm::mnuUNp_Click() {}

void MainForm::mnuUDbBU_Click() {}

void MainForm::mnuURD_Click() {}

void MainForm::Timer1_Timer() {}

void MainForm::Timer2_Timer() {}

} // namespace shell
