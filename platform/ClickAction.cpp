/*
 * Runs a callback on a mouse press by way of an event filter, which the control owns as its child.
 */
#include "platform/ClickAction.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // Any button counts; the second press of a double click arrives as MouseButtonDblClick and
        // is ignored.
        if (event->type() == QEvent::MouseButtonPress)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void onClick(QWidget* control, std::function<void()> action) {
    control->installEventFilter(new ClickFilter(control, std::move(action)));
}

} // namespace platform
