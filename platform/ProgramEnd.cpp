/*
 * Marks the run as ending, then either calls the hook or quits the event loop and closes the
 * windows.
 */
#include "platform/ProgramEnd.h"

#include <QApplication>

namespace platform {

namespace {

bool ending = false;

ProgramEndHook& endHook() {
    static ProgramEndHook hook;
    return hook;
}

} // namespace

void endProgram() {
    // Set first, so close handlers and the hook already see programEnding() as true.
    ending = true;
    if (endHook()) {
        endHook()();
        return;
    }
    QCoreApplication::exit(0);
    QApplication::closeAllWindows();
}

bool programEnding() {
    return ending;
}

void setProgramEndHook(ProgramEndHook hook) {
    endHook() = std::move(hook);
}

void resetProgramEnding() {
    ending = false;
}

} // namespace platform
