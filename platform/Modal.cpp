#include "platform/Modal.h"

#include "platform/KeyboardHandBack.h"

#include <QDialog>

namespace platform {

namespace {

ModalHook& modalHook() {
    static ModalHook hook;
    return hook;
}

} // namespace

void showModal(QDialog& window) {
    const KeyboardHandBack handBack(window.parentWidget());
    window.setModal(true);
    if (!modalHook()) {
        window.exec();
        return;
    }
    // Copy first: the hook may replace itself while it runs.
    const ModalHook hook = modalHook();
    window.show();
    hook(window);
    if (window.isVisible())
        window.close();
}

void setModalHook(ModalHook hook) {
    modalHook() = std::move(hook);
}

} // namespace platform
