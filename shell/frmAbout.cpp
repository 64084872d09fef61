/*
 * Shows a large picture, a way back and a link to the help index in a window without a title bar.
 * The constructor places the labels and makes the window the event filter for itself and the
 * labels that react to the mouse. The filter turns enter, leave and release events into changes of
 * look or actions, and restLook brings the link and the back pictures to their resting state.
 */
#include "shell/frmAbout.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "shell/AboutLook.h"
#include "shell/frmHelpIndex.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace shell {

frmAbout::frmAbout(QWidget* parent) : platform::FormWindow(platform::TitleBar::None, parent) {
    platform::placeWindow(this, {3000, 2200, 10875, 6615});

    Image1 = platform::addPicture(this, {120, 240, 10620, 5970}, platform::picture("about"));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);

    // "Help Index." follows the lead text on its line; its place fits it in bold.
    const QFont font = platform::verdana(9.75);
    const QString lead = "For more information about the system, you can see it in";
    const QString link = "Help Index.";
    // Font metrics are in pixels and places in twips, hence the factor, with 4 pixels to spare. If
    // a pixel is 15 twips, a text of 300 pixels gets (300 + 4) * 15 = 4560 twips, and the link
    // starts at 120 + 4560 = 4680.
    const int leadWidth =
        (QFontMetrics(font).horizontalAdvance(lead) + 4) * platform::twipsPerPixel;
    const int linkWidth =
        (QFontMetrics(platform::verdana(9.75, true)).horizontalAdvance(link) + 4) *
        platform::twipsPerPixel;
    Label1 = platform::addLabel(this, {120, 6255, leadWidth, 330}, lead, font);
    Label2 = platform::addLabel(this, {120 + leadWidth, 6255, linkWidth, 330}, link, font);
    Label2->setToolTip("Click to open Help Index");
    Label2->setCursor(Qt::PointingHandCursor);

    // Image3 spans 10320 to 10815 across and 6105 to 6600 down, which encloses Image2. A pointer
    // that enters Image2 is therefore inside Image3 once they swap, and leaving Image3 swaps them
    // back.
    Image3 = platform::addPicture(this, {10320, 6105, 495, 495}, platform::picture("back"));
    Image3->setToolTip("Back to Main");
    Image2 = platform::addPicture(this, {10380, 6225, 375, 375}, platform::picture("back"));
    for (QWidget* watched :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(Image1), static_cast<QWidget*>(Label2),
          static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image3)})
        watched->installEventFilter(this);
    restLook();
}

// The help window is given this window's parent, not this window: mnuAS_Click destroys this one
// when its modal showing ends, and a child would be destroyed with it.
void frmAbout::Label2_Click() {
    close();
    openHelpIndex(parentWidget(), HelpModality::Modeless);
}

// Changes a copy of the label's current font, so the family and size set in the constructor are
// kept.
void frmAbout::setLinkLook(Qt::GlobalColor colour, bool emphasised) {
    platform::setForeColour(Label2, colour);
    QFont font = Label2->font();
    font.setBold(emphasised);
    font.setUnderline(emphasised);
    Label2->setFont(font);
}

void frmAbout::restLook() {
    Image3->hide();
    Image2->show();
    setLinkLook(Qt::blue, false);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == this || watched == Image1) {
        if (type == QEvent::Enter)
            restLook();
    } else if (watched == Image2) {
        if (type == QEvent::Enter) {
            Image3->show();
            Image2->hide();
        }
    } else if (watched == Image3) {
        if (type == QEvent::Leave)
            restLook();
        else if (releasedInside(Image3, event))
            close();
    } else if (watched == Label2) {
        if (type == QEvent::Enter)
            setLinkLook(Qt::red, true);
        else if (type == QEvent::Leave)
            restLook();
        else if (releasedInside(Label2, event))
            Label2_Click();
    }
    // Events are observed, not consumed, so the widgets still handle them as usual.
    return false;
}

} // namespace shell
