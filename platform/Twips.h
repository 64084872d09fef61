#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Layout unit of the forms: 15 twips make one pixel at 96 dpi.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) {
    return twips / twipsPerPixel;
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

// Places a child control at its design position and size.
void place(QWidget* control, TwipsRect rect);

// Places a top-level window on the screen at a fixed position and fixed size.
void placeWindow(QWidget* window, TwipsRect rect);

} // namespace platform
