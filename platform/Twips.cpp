#include "platform/Twips.h"

#include <QStyle>
#include <QWidget>

namespace platform {

void place(QWidget* control, TwipsRect rect) {
    control->setGeometry(rect.toPixels());
}

void placeWindow(QWidget* window, TwipsRect rect) {
    QRect r = rect.toPixels();
    // A window's size counts its title bar and border, when it has them; the inside is less.
    if (!(window->windowFlags() & Qt::FramelessWindowHint)) {
        const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        r.setSize({r.width() - 2 * border, r.height() - title - 2 * border});
    }
    window->setFixedSize(r.size());
    window->move(r.topLeft());
}

} // namespace platform
