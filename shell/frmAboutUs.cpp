/*
 * Shows information about the developers: a tab for each team member in the settings, then a tab
 * with the program version, the system, two links and a clickable picture. The constructor must
 * build the programmer tab before it installs the event filters and calls Form_Load, since both
 * use labels made there. Afterwards the filter drives the window: it changes the look of the links
 * as the mouse enters, presses and leaves, and hands clicks to the handlers that open mail, the
 * web page or the help index.
 */
#include "shell/frmAboutUs.h"

#include "platform/Fonts.h"
#include "platform/FormWindow.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/ProgramInfo.h"
#include "platform/Settings.h"
#include "shell/AboutLook.h"
#include "shell/frmHelpIndex.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSysInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>
#include <QVersionNumber>

namespace shell {

using platform::TwipsRect;

namespace {

// Row height and distance in twips: 540 - 375 leaves 165 between rows. The sixth row starts at 180
// + 5 * 540 = 2880 and ends at 3255, so a change here must be checked against the height of the
// tabs.
constexpr int rowHeight = 375;
constexpr int rowPitch = 540;

// A read-only value: yellow text on dark grey in a single border.
QLabel* addValueBox(QWidget* parent, TwipsRect rect, const QString& text, bool bold = false) {
    QLabel* box = platform::addLabel(parent, rect, text, platform::verdana(9.75, bold));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The indent is in pixels, unlike the rectangle, which is in twips.
    box->setIndent(4);
    platform::setBackColour(box, platform::workspaceColour());
    platform::setForeColour(box, Qt::yellow);
    return box;
}

QLabel* addFramedPicture(QWidget* parent, TwipsRect rect, const QString& name) {
    QLabel* picture = platform::addPicture(parent, rect, platform::picture(name));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    return picture;
}

// Without a value for bold the weight stays as it is; the press and release looks rely on this to
// keep the link bold while the mouse is over it.
void setLook(QLabel* label, Qt::GlobalColor colour, std::optional<bool> bold = std::nullopt) {
    platform::setForeColour(label, colour);
    if (bold) {
        QFont font = label->font();
        font.setBold(*bold);
        label->setFont(font);
    }
}

// Opens the link with the desktop's program for it, or says that none could.
void openDeveloperLink(const QUrl& url) {
    // The message includes the link itself, so the user can still read it and open it by other
    // means.
    if (!platform::openLink(url))
        platform::msgBox(QStringList{"No program could open this link:", url.toString()},
                         platform::Icon::Exclamation);
}

} // namespace

// Builds the line from its arguments alone, without asking the running system. Windows 10 gives
// "System :  Microsoft Windows  version :  10.0", and so does Windows 11, whose major version is
// also 10; other systems show the product name passed in.
QString systemLine(const QOperatingSystemVersion& os, const QString& prettyProductName) {
    const QString name = os.type() == QOperatingSystemVersion::Windows
                             ? QString("Microsoft Windows  version :  %1.%2")
                                   .arg(os.majorVersion())
                                   .arg(os.minorVersion())
                             : prettyProductName;
    return "System :  " + name;
}

frmAboutUs::frmAboutUs(QWidget* parent) : platform::FormWindow(platform::TitleBar::None, parent) {
    platform::placeWindow(this, {3480, 2100, 9540, 5415});

    Label1 = platform::addHeadingBand(this, {0, 0, 9540, 465});
    Image3 = platform::addPicture(this, {90, 45, 375, 375}, platform::picture("heading"));
    Label2 = platform::addHeadingTitle(this, {600, 45, 8700, 375}, "SOFTWARE DEVELOPER INFO",
                                       platform::verdana(14.25, true));

    SSTab1 = new QTabWidget(this);
    SSTab1->tabBar()->setFont(platform::verdana(8.25));
    platform::place(SSTab1, {120, 480, 9255, 3975});
    buildMemberTabs();
    buildProgrammerTab();

    Frame1 = new QGroupBox(this);
    platform::place(Frame1, {120, 4500, 8520, 780});
    QLabel* origin = platform::addLabel(Frame1, {120, 90, 8280, 600},
                                        platform::settings::projectOrigin, platform::verdana(8.25));
    origin->setWordWrap(true);

    Command1 = new platform::PictureButton(this, {8760, 4590, 615, 615}, platform::picture("back"),
                                           "Back to Main");
    connect(Command1, &QPushButton::clicked, this, &frmAboutUs::close);

    // The tab widget covers much of the window, so it is watched along with the window itself to
    // put the links back to rest.
    for (QWidget* watched : {static_cast<QWidget*>(this), static_cast<QWidget*>(SSTab1),
                             static_cast<QWidget*>(lblmail), static_cast<QWidget*>(lblURL),
                             static_cast<QWidget*>(Image12)})
        watched->installEventFilter(this);
    Form_Load();
}

void frmAboutUs::buildMemberTabs() {
    static const QString captions[] = {"Name         : ", "Course       : ", "Address     : ",
                                       "Birth Date  : ",  "Birth Place : ",  "Mobile #     :"};
    for (const platform::settings::TeamMember& member : platform::settings::developmentTeam) {
        // Made without a parent; addTab hands the page to the tab widget, which then owns it and
        // the labels placed on it.
        auto* page = new QWidget;
        SSTab1->addTab(page, member.surname);
        addFramedPicture(page, {240, 120, 1560, 1920}, member.photo);
        platform::addPicture(page, {120, 2160, 1800, 1350}, platform::picture("about"));
        // Captions and values are paired by index, so both lists must keep the same order and the
        // length that the loop below uses.
        const QString values[] = {member.name,      member.course,     member.address,
                                  member.birthDate, member.birthPlace, member.mobile};
        for (int i = 0; i < 6; ++i) {
            const int top = 180 + i * rowPitch;
            platform::addLabel(page, {2160, top, 1800, rowHeight}, captions[i],
                               platform::verdana(9.75, true));
            addValueBox(page, {3960, top, 5040, rowHeight}, values[i]);
        }
    }
}

void frmAboutUs::buildProgrammerTab() {
    auto* page = new QWidget;
    SSTab1->addTab(page, "System Programmer");
    platform::addPicture(page, {120, 2160, 1800, 1350}, platform::picture("about"));
    Image12 = addFramedPicture(page, {240, 120, 1560, 1920}, "logo");
    Image12->setCursor(Qt::PointingHandCursor);

    // Same steps down the page as the member tabs, but one wide box without a caption: 2160 + 6840
    // ends at 9000, the right edge of the member values at 3960 + 5040. The boxes stay empty until
    // Form_Load.
    auto row = [page](int i, bool bold) {
        return addValueBox(page, {2160, 180 + i * rowPitch, 6840, rowHeight}, {}, bold);
    };
    lblAppNameVer = row(0, true);
    lblSystem = row(1, true);
    lblAuthor = row(2, true);
    lblmail = row(3, false);
    lblmail->setToolTip("Mail to or Email to this link/Suggestions and Comments");
    lblURL = row(4, false);
    lblURL->setToolTip("Open URL");
    lblcopy = row(5, false);
    lblcopy->setToolTip("Double click to view Warranty");
    for (QLabel* link : {lblmail, lblURL})
        link->setCursor(Qt::PointingHandCursor);
}

void frmAboutUs::Form_Load() {
    lblSystem->setText(
        systemLine(QOperatingSystemVersion::current(), QSysInfo::prettyProductName()));
    lblcopy->setText(platform::settings::rightsNotice);
    // The click handlers read the two link labels back as the target, so their text must be the
    // bare link, with no caption added.
    lblURL->setText(platform::settings::developerUrl);
    lblmail->setText(platform::settings::developerMail);
    lblAuthor->setText(platform::settings::authorLine);
    // The third number is shown as the build: "1.2.3" reads as version 1.2, build 3. Numbers
    // absent from the text count as 0, so "1.2" shows build 0.
    const QVersionNumber version = QVersionNumber::fromString(platform::programVersion());
    lblAppNameVer->setText(QString("Ledgrim version :  %1.%2  Build :  %3")
                               .arg(version.majorVersion())
                               .arg(version.minorVersion())
                               .arg(version.microVersion()));
}

void frmAboutUs::lblmail_Click() {
    QUrl url;
    // A path without a host gives the form mailto:recipient?Subject=title, with the program's
    // title as the subject.
    url.setScheme("mailto");
    url.setPath(lblmail->text());
    QUrlQuery query;
    query.addQueryItem("Subject", platform::programTitle());
    url.setQuery(query);
    openDeveloperLink(url);
}

void frmAboutUs::lblURL_Click() {
    openDeveloperLink(QUrl(lblURL->text()));
}

// Closing only ends the modal showing, so the parent can still be asked for afterwards; the help
// window belongs to that parent and outlives this window.
void frmAboutUs::Image12_Click() {
    close();
    openHelpIndex(parentWidget(), HelpModality::Modeless);
}

// Resets both links, whichever was lit, so the filter need not remember the last one entered.
void frmAboutUs::restLinks() {
    for (QLabel* link : {lblmail, lblURL})
        setLook(link, Qt::yellow, false);
}

bool frmAboutUs::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == this || watched == SSTab1) {
        if (type == QEvent::Enter)
            restLinks();
        return false;
    }
    if (watched == Image12) {
        // The enter event comes before Qt asks for the tooltip, so the text is in place when it
        // shows.
        if (type == QEvent::Enter)
            Image12->setToolTip(platform::settings::makerCredit);
        if (releasedInside(Image12, event))
            Image12_Click();
        return false;
    }
    // Of the objects registered in the constructor only lblmail and lblURL get this far, and both
    // are labels. Another watched object needs its own branch above, or it would be cast and
    // treated as a link.
    auto* link = static_cast<QLabel*>(watched);
    switch (type) {
    case QEvent::Enter:
        setLook(link, Qt::blue, true);
        break;
    case QEvent::Leave:
        restLinks();
        break;
    // Press and release are consumed here, so the label does not handle them itself. Qt sends the
    // release to the pressed label even when the pointer has moved off it, hence the test on
    // release: dragging away before letting go opens nothing.
    case QEvent::MouseButtonPress:
        setLook(link, Qt::red);
        return true;
    case QEvent::MouseButtonRelease:
        setLook(link, Qt::blue);
        if (releasedInside(link, event))
            link == lblmail ? lblmail_Click() : lblURL_Click();
        return true;
    default:
        break;
    }
    return false;
}

} // namespace shell
