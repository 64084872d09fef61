#pragma once

#include <QString>

class QWidget;

namespace platform {

// Gives a top-level window its title as the screen shows it. An empty title stays empty: the
// X11 platform would otherwise show the application's name in its place.
void setShownTitle(QWidget& window, const QString& title);

// The width a window needs for the window manager to show the whole title in its title bar:
// the title in the application's font, bold, and room for the frame's icon and buttons.
int titleBarWidth(const QString& title);

} // namespace platform
