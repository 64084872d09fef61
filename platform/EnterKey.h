#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs the action when Enter or Return is pressed in the control; the key goes no further.
// Other keys reach the control unchanged.
void onEnter(QWidget* control, std::function<void()> action);

} // namespace platform
