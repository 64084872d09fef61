#include "platform/Twips.h"

#include <QWidget>

namespace platform {

void place(QWidget* control, TwipsRect rect) {
    control->setGeometry(rect.toPixels());
}

void placeWindow(QWidget* window, TwipsRect rect) {
    const QRect r = rect.toPixels();
    window->setFixedSize(r.size());
    window->move(r.topLeft());
}

} // namespace platform
