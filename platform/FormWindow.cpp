#include "platform/FormWindow.h"

#include "platform/Pictures.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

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

// The single border of a window without a title bar: a line around the window's edge, drawn
// over every control and passing every click and key on.
class WindowBorder : public QWidget {
public:
    explicit WindowBorder(QWidget* window) : QWidget(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            coverWindow();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void coverWindow() {
        setGeometry(parentWidget()->rect());
        raise();
    }
};

} // namespace

FormWindow::FormWindow(TitleBar titleBar, QWidget* parent) : QDialog(parent, flagsFor(titleBar)) {
    // A window without a title bar draws its own single border, above its controls.
    if (titleBar == TitleBar::None)
        new WindowBorder(this);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    // Escape never closes the window. Enter that no control took for itself presses no
    // button: a focused button clicks itself, and a box without an Enter action does nothing.
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange ||
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    // Once the window manager has finished the change it was asked for.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            return;
        showNormal();
        raise();
        activateWindow();
    });
}

QColor headingBandColour() {
    return QColor(0x3a, 0x6e, 0xa5);
}

QColor workspaceColour() {
    return QColor(0x80, 0x80, 0x80);
}

namespace {

// A label of one line that shows its whole text: where this system's font is wider than the
// design's, the text is drawn a little smaller rather than cut off.
class FittedLabel : public QLabel {
public:
    FittedLabel(const QString& text, QWidget* parent, const QFont& font)
        : QLabel(text, parent), designFont_(font) {
        setFont(font);
    }

protected:
    void showEvent(QShowEvent* event) override {
        fit();
        QLabel::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit() {
        if (wordWrap() || textFormat() == Qt::RichText || Qt::mightBeRichText(text()))
            return;
        QFont font = designFont_;
        const int room = contentsRect().width() - 2 * margin() - indent();
        const auto widest = [this](const QFont& f) {
            int width = 0;
            for (const QString& line : text().split('\n'))
                width = std::max(width, QFontMetrics(f).horizontalAdvance(line));
            return width;
        };
        while (widest(font) > room && font.pointSizeF() > 6.0)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        if (font != this->font())
            setFont(font);
    }

    QFont designFont_;
};

} // namespace

QLabel* addLabel(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font) {
    auto* label = new FittedLabel(text, parent, font);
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

QLineEdit* addTextBox(QWidget* parent, TwipsRect rect, const QFont& font, Qt::Alignment alignment) {
    auto* box = new QLineEdit(parent);
    box->setFont(font);
    box->setAlignment(alignment);
    place(box, rect);
    return box;
}

QFrame* addRectangle(QWidget* parent, TwipsRect rect) {
    auto* shape = new QFrame(parent);
    shape->setFrameShape(QFrame::Box);
    place(shape, rect);
    return shape;
}

namespace {

// Boxes and lists paint their content in the Base and Text roles, other controls in Window
// and WindowText.
bool paintsAsBox(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QAbstractScrollArea*>(control) ||
           qobject_cast<const QComboBox*>(control);
}

} // namespace

void setBackColour(QWidget* control, const QColor& colour) {
    control->setAutoFillBackground(true);
    QPalette palette = control->palette();
    palette.setColor(paintsAsBox(control) ? QPalette::Base : QPalette::Window, colour);
    control->setPalette(palette);
}

void setForeColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(paintsAsBox(control) ? QPalette::Text : QPalette::WindowText, colour);
    control->setPalette(palette);
}

IconHeading addIconHeading(QWidget* parent, TwipsRect band, const QString& title,
                           const QFont& font) {
    addHeadingBand(parent, band);
    const int margin = 120;
    const int side = band.height - margin;
    QLabel* icon = addPicture(parent, {band.left + margin, band.top + margin / 2, side, side},
                              picture("heading"));
    const int titleLeft = band.left + margin + side + margin;
    QLabel* label = addHeadingTitle(
        parent, {titleLeft, band.top, band.width - titleLeft, band.height}, title, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return {icon, label};
}

} // namespace platform
