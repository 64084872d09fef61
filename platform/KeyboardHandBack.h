#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

// Gives the keyboard back to the window beneath a modal window, a message box or a progress
// window once it closes. Left to itself the window manager may then give the keyboard to no
// window of the program (most often when the window beneath closes right after), so the
// activation is handed back explicitly.
class KeyboardHandBack {
public:
    // Remembers the active window and its focus widget; with no window active, the open modal
    // window, else the window of `parent`.
    explicit KeyboardHandBack(QWidget* parent = nullptr);
    // Activates and raises the remembered window and gives the focus back to its widget. When
    // that window has closed meanwhile, the nearest open window it was opened over takes the
    // keyboard. The window manager may grant the activation late or not at all, so it is asked
    // again for a short while until the window holds the keyboard.
    ~KeyboardHandBack();
    KeyboardHandBack(const KeyboardHandBack&) = delete;
    KeyboardHandBack& operator=(const KeyboardHandBack&) = delete;

private:
    // The remembered window, then each window it was opened over.
    QList<QPointer<QWidget>> windows_;
    QPointer<QWidget> focus_;
};

// Hands the keyboard back, as KeyboardHandBack does, when `window` (a window not shown through
// showModal, such as a progress window) is hidden or destroyed.
void handBackWhenClosed(QWidget& window);

} // namespace platform
