#pragma once

#include "platform/Twips.h"

#include <QPushButton>

namespace platform {

// A command button that shows only a picture; its text is its tooltip.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, TwipsRect rect, const QString& iconResource,
                  const QString& toolTip);
};

} // namespace platform
