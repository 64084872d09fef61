#pragma once

#include <functional>

class QDialog;

namespace platform {

// Shows the window modally and returns when it has closed.
void showModal(QDialog& window);

// Test hook: while set, showModal shows the window without a nested event loop, calls the
// hook with it, and closes it afterwards if the hook left it open.
using ModalHook = std::function<void(QDialog&)>;
void setModalHook(ModalHook hook);

} // namespace platform
