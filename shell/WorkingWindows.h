#pragma once

#include <QDialog>

#include <memory>
#include <vector>

namespace shell {

class MainForm;

// A menu item of the main window that opens a catalogue or stock window. Each opening creates
// the window afresh, disables the listed controls in their order for any user who is not an
// administrator, and shows the window modally over the main window.
struct WorkingWindow {
    const char* menuItem;
    // Makes the window over the main window, for the run's signed-in state.
    std::unique_ptr<QDialog> (*create)(MainForm& mainForm);
    // Object names of the controls a limited user finds disabled, in the order they are
    // disabled; what is not listed stays usable.
    std::vector<const char*> disabledForLimited;
};

// Every working window of the menus, one row each (WorkingWindows.cpp).
const std::vector<WorkingWindow>& workingWindows();

// Opens the row's window for the run's signed-in state. A listed control the window does not
// have keeps the window from opening for a limited user, so nothing is left enabled by mistake.
void openWorkingWindow(const WorkingWindow& row, MainForm& mainForm);

} // namespace shell
