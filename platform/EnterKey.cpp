/*
 * Runs a callback on Enter through one event filter, owned by the control and, for an editable
 * combo box, also installed on its line edit. The combo box must therefore be editable before
 * onEnter is called.
 */
#include "platform/EnterKey.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        action_();
        // Consuming the key keeps it from passing from the line edit up to its combo box, where
        // the same filter would run the action again.
        return true;
    }

private:
    std::function<void()> action_;
};

} // namespace

void onEnter(QWidget* control, std::function<void()> action) {
    auto* filter = new EnterFilter(control, std::move(action));
    control->installEventFilter(filter);
    // An editable list receives keys through its own line edit.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

} // namespace platform
