#pragma once

#include <functional>

namespace platform {

// Ends the program at once: every window closes without any further question.
void endProgram();

// True once endProgram has been called in this run.
bool programEnding();

// Test hook: while set, endProgram calls it instead of quitting the application.
using ProgramEndHook = std::function<void()>;
void setProgramEndHook(ProgramEndHook hook);

// Lets a test start afresh after an observed end.
void resetProgramEnding();

} // namespace platform
