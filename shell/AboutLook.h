#pragma once

#include <QMouseEvent>
#include <QWidget>

// Shared mouse rule of the about and help windows.
namespace shell {

// A click ends with the left button released over the control that took the press.
inline bool releasedInside(QWidget* control, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton &&
           control->rect().contains(mouse->position().toPoint());
}

} // namespace shell
