#pragma once

#include "platform/Twips.h"

#include <QDialog>
#include <QFont>
#include <QString>

class QLabel;

namespace platform {

enum class TitleBar {
    None,            // fixed single border, no caption, no control box
    CaptionAndClose, // caption with a close box only
    CaptionOnly,     // caption without a close box
};

// Base of every secondary window: a fixed dialog that Escape never closes.
class FormWindow : public QDialog {
    Q_OBJECT
public:
    explicit FormWindow(TitleBar titleBar, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TitleBar titleBar_;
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

} // namespace platform
