#include "platform/PictureButton.h"

#include <QIcon>

namespace platform {

PictureButton::PictureButton(QWidget* parent, TwipsRect rect, const QString& iconResource,
                             const QString& toolTip)
    : QPushButton(parent) {
    place(this, rect);
    setIcon(QIcon(iconResource));
    const int side = std::max(8, std::min(width(), height()) - 12);
    setIconSize(QSize(side, side));
    setToolTip(toolTip);
    // Enter on the focused button clicks it; Enter elsewhere never does.
    setAutoDefault(true);
}

} // namespace platform
