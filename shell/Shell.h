#pragma once

#include <memory>

namespace shell {

class MainForm;

// The run of the program: its one main window (created at the first sign-in, or when the
// sign-in window is closed before any) and the sign-in failures counted over the whole run.
class Shell {
public:
    Shell();
    ~Shell();

    bool hasMainForm() const { return mainForm_ != nullptr; }
    // Creates the main window, hidden, on first use.
    MainForm& mainForm();

    int failedSignIns = 0;

private:
    std::unique_ptr<MainForm> mainForm_;
};

} // namespace shell
