#include "platform/FormWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

Qt::WindowFlags flagsFor(TitleBar titleBar) {
    switch (titleBar) {
    case TitleBar::None:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case TitleBar::CaptionAndClose:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    case TitleBar::CaptionOnly:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    return Qt::Dialog;
}

} // namespace

FormWindow::FormWindow(TitleBar titleBar, QWidget* parent)
    : QDialog(parent, flagsFor(titleBar)), titleBar_(titleBar) {}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (titleBar_ != TitleBar::None)
        return;
    // A frameless window draws its own single border.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QColor headingBandColour() {
    return QColor(0x3a, 0x6e, 0xa5);
}

QColor workspaceColour() {
    return QColor(0x80, 0x80, 0x80);
}

QLabel* addLabel(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    place(label, rect);
    return label;
}

QLabel* addHeadingBand(QWidget* parent, TwipsRect rect) {
    auto* band = new QLabel(parent);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, headingBandColour());
    band->setPalette(palette);
    place(band, rect);
    return band;
}

QLabel* addHeadingTitle(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font) {
    QLabel* title = addLabel(parent, rect, text, font);
    title->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(palette);
    return title;
}

QLabel* addPicture(QWidget* parent, TwipsRect rect, const QString& resource) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(resource));
    picture->setScaledContents(true);
    place(picture, rect);
    return picture;
}

} // namespace platform
