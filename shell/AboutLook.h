#pragma once

#include <QColor>
#include <QMouseEvent>
#include <QWidget>

// Shared looks and mouse rules of the about and help windows.
namespace shell {

// The application-workspace grey behind the help pages and the about windows' value boxes.
inline QColor workspaceColour() {
    return QColor(0x80, 0x80, 0x80);
}

// A click ends with the left button released over the control that took the press.
inline bool releasedInside(QWidget* control, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton &&
           control->rect().contains(mouse->position().toPoint());
}

} // namespace shell
