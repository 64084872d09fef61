#include "platform/KeyboardHandBack.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace platform {

namespace {

// How often, and how long, the window manager is asked again.
constexpr int askAgainMilliseconds = 50;
constexpr int askAgainTimes = 10;

using Windows = QList<QPointer<QWidget>>;

Windows windowsFrom(QWidget* window) {
    Windows windows;
    for (; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        windows.append(window);
    return windows;
}

QWidget* firstOpen(const Windows& windows) {
    for (QWidget* window : windows)
        if (window && window->isVisible())
            return window;
    return nullptr;
}

bool holdsKeyboard(const QWidget& window) {
    return window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle();
}

// True while nothing else of the program has taken the keyboard since: no other modal
// window or popup is open, and no other open window holds the keyboard.
bool keyboardLeftFor(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if ((modal && modal != &window) || QApplication::activePopupWidget())
        return false;
    const QWindow* focus = QGuiApplication::focusWindow();
    return !focus || !focus->isVisible() || focus == window.windowHandle();
}

void askForActivation(QWidget& window) {
    window.raise();
    window.activateWindow();
}

void askAgainLater(const Windows& windows, int times) {
    if (times == 0)
        return;
    QTimer::singleShot(askAgainMilliseconds, qApp, [windows, times] {
        QWidget* window = firstOpen(windows);
        if (!window || holdsKeyboard(*window) || !keyboardLeftFor(*window))
            return;
        askForActivation(*window);
        askAgainLater(windows, times - 1);
    });
}

void handBackTo(const Windows& windows, QWidget* focus) {
    QWidget* window = firstOpen(windows);
    if (!window || !keyboardLeftFor(*window))
        return;
    askForActivation(*window);
    // The program's own idea of the active window follows at once, not when the window
    // manager answers.
    QApplication::setActiveWindow(window);
    if (focus && focus->window() == window && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
    askAgainLater(windows, askAgainTimes);
}

QWidget* windowBeneath(QWidget* parent) {
    if (QWidget* active = QApplication::activeWindow())
        return active;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return parent ? parent->window() : nullptr;
}

// Hands the keyboard back once when the watched window is hidden or destroyed.
class HandBackOnClose : public QObject {
public:
    explicit HandBackOnClose(QWidget& window)
        : QObject(&window), windows_(windowsFrom(windowBeneath(window.parentWidget()))),
          focus_(QApplication::focusWidget()) {
        window.installEventFilter(this);
    }
    ~HandBackOnClose() override { handBack(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            handBack();
        return false;
    }

private:
    void handBack() {
        const Windows windows = std::exchange(windows_, {});
        if (!windows.isEmpty())
            handBackTo(windows, focus_);
    }

    Windows windows_;
    QPointer<QWidget> focus_;
};

} // namespace

KeyboardHandBack::KeyboardHandBack(QWidget* parent)
    : windows_(windowsFrom(windowBeneath(parent))), focus_(QApplication::focusWidget()) {}

KeyboardHandBack::~KeyboardHandBack() {
    handBackTo(windows_, focus_);
}

void handBackWhenClosed(QWidget& window) {
    new HandBackOnClose(window);
}

} // namespace platform
