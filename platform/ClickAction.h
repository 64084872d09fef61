#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs the action when the control is clicked with the mouse, before the control handles the
// press itself.
void onClick(QWidget* control, std::function<void()> action);

} // namespace platform
