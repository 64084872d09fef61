#pragma once

#include "platform/Twips.h"

#include <QDialog>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;

namespace platform {

enum class TitleBar {
    None,            // fixed single border, no caption, no control box
    CaptionAndClose, // caption with a close box only
    CaptionOnly,     // caption without a close box
};

// Base of every secondary window: a fixed dialog that Escape never closes and in which Enter
// presses only the button that has the focus. It has no minimise or maximise box; a window
// manager that offers them anyway (or minimises it with the window beneath) sees the window
// return to its normal state, so that it never leaves the program without a window to type in.
class FormWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormWindow(TitleBar titleBar, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// Colour of the heading band behind a window's title.
QColor headingBandColour();
// The dark grey of an application's workspace, behind panels and value boxes.
QColor workspaceColour();

QLabel* addLabel(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font);
QLabel* addHeadingBand(QWidget* parent, TwipsRect rect);
QLabel* addHeadingTitle(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font);
// A picture from the resources, stretched to the rectangle.
QLabel* addPicture(QWidget* parent, TwipsRect rect, const QString& resource);

// A text box at its place, in its font, with its text aligned.
QLineEdit* addTextBox(QWidget* parent, TwipsRect rect, const QFont& font,
                      Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A plain single-line rectangle drawn around the given place.
QFrame* addRectangle(QWidget* parent, TwipsRect rect);

// The control's own background colour (BackColor): a box's or list's content, or the control.
void setBackColour(QWidget* control, const QColor& colour);
// The control's own text colour (ForeColor).
void setForeColour(QWidget* control, const QColor& colour);

// A heading band across the top of a window with the heading icon at its left and the title
// after it, white on the band.
struct IconHeading {
    QLabel* icon;
    QLabel* title;
};
IconHeading addIconHeading(QWidget* parent, TwipsRect band, const QString& title,
                           const QFont& font);

} // namespace platform
