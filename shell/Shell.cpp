/*
 * Builds the main window on the first request and returns that same window afterwards.
 */
#include "shell/Shell.h"

#include "shell/MainForm.h"

namespace shell {

Shell::Shell() = default;

// Defaulted here because unique_ptr can delete a MainForm only where the type is complete.
Shell::~Shell() = default;

MainForm& Shell::mainForm() {
    if (!mainForm_)
        mainForm_ = std::make_unique<MainForm>(*this);
    return *mainForm_;
}

} // namespace shell
