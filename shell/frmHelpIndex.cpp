/*
 * Builds a read-only manual in tabs and opens it as a modal or a modeless window. The constructor
 * adds the introduction, then a page for each entry of menuTabs, then the commands, and the order
 * of these calls is the order of the tabs. The menu and button lists are plain tables in the code,
 * so a shortcut or window changed elsewhere has to be changed here by hand. Small helpers place
 * the bands, labels and rules in twips, measured from the parent they are given.
 */
#include "shell/frmHelpIndex.h"

#include "platform/Fonts.h"
#include "platform/FormWindow.h"
#include "platform/Modal.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"
#include "platform/Settings.h"
#include "shell/AboutLook.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <array>
#include <vector>

namespace shell {

using platform::TwipsRect;

namespace {

using Row = std::array<QString, 3>;

// One menu page. The three cells of a row are the menu path, what it opens and the shortcut;
// opensHeading is the heading of the middle column.
struct MenuTab {
    QString title;
    QString opensHeading;
    std::vector<Row> rows;
};

const std::vector<MenuTab>& menuTabs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The constructor compares the title "ABOUT" to add its extra section, so renaming that
    // tab means changing both places.
    static const std::vector<MenuTab> tabs = {
        {"FILE MENU",
         "OPEN FORM",
         {{"mnuFile - Log-in", "Log-in Form", "Ctrl + I"},
          {"mnuFile - Open - Received", "Received Items Form", "Ctrl + F1"},
          {"mnuFile - Open - Issued", "Issued Items Form", "Ctrl + F2"},
          {"mnuFile - Open - Returned", "Returned Items", "Ctrl + F3"},
          {"mnuFile - Add - Supplier", "Supplier Info Form", "Ctrl + S"},
          {"mnuFile - Add - Employee", "Employee Info Form", "Ctrl + E"},
          {"mnuFile - Add - Department", "Department Form", "Ctrl + D"},
          {"mnuFile - Log-out", "Main Form", "Ctrl + O"},
          {"mnuFile - Exit", "Close Application", "Ctrl + X"}}},
        {"MAINTENANCE",
         "OPEN FORM",
         {{"mnuMaintenance - Current Stocks", "Inventory Form", "Ctrl + F4"},
          {"mnuMaintenance - Product Database", "Items Form", "Ctrl + F5"},
          {"mnuMaintenance - Change Unlocked Code", "Change Code Form", "Ctrl + F6"},
          {"mnuMaintenance - Change Password", "Change Password Form", "Ctrl + C"},
          {"mnuMaintenance - Change Administrator", "Admin Form", "Ctrl + A"}}},
        {"TOOLS",
         "OPEN FORM",
         {{"mnuTools - Lock System", "Unlocker Form", "Ctrl + L"},
          {"mnuTools - Unlocked System", "Unlocker Form", "Ctrl + U"}}},
        {"REPORTS",
         "OPEN REPORT",
         {{"mnuReports - Employee", "Employee Report", "Shift + F3"},
          {"mnuReports - Received Items", "Received Report", "Shift + F4"},
          {"mnuReports - Issued Items", "Item Out Report", "Shift + F5"},
          {"mnuReports - Current Stocks", "Inventory Report", "Shift + F6"},
          {"mnuReports - Items", "Items Report", "Shift + F7"},
          {"mnuReports - Suppliers", "Supplier Report", "Shift + F8"},
          {"mnuReports - Returned Items", "Returned Items Report", "Shift + F9"}}},
        {"UTILITIES",
         "OPEN APPLICATION",
         {{"mnuUtilities - Calculator", "Calculator App.", "Shift + F1"},
          {"mnuUtilities - Notepad", "Notepad App.", "Shift + F2"}}},
        {"ABOUT",
         "OPEN FORM",
         {{"mnuAbout - About us", "About Us Form", "Ctrl + F7"},
          {"mnuAbout - About System", "About System Form", "Ctrl + F8"}}},
    };
    return tabs;
}

// One line of the commands page: the caption is drawn as text, while the picture name and the tool
// tip go to the sample button beside it.
struct CommandEntry {
    QString caption;
    QString picture;
    QString toolTip;
};

// The size is part of the type that addCommandList takes, so a seventh entry means changing both
// lists and that parameter. With fewer than six, the remaining entries would hold empty strings
// and still be drawn.
const std::array<CommandEntry, 6> leftCommands = {{
    {"Log - in :----------------->", "login", "Log-in"},
    {"Exit       :---------------->", "close", "Close"},
    {"Back     :---------------->", "back", "Back to Main"},
    {"Save     :---------------->", "save", "Save"},
    {"Cancel  :---------------->", "cancel", "Cancel"},
    {"Delete  :---------------->", "delete", "Delete Record"},
}};

const std::array<CommandEntry, 6> rightCommands = {{
    {"Edit  :---------------->", "edit", "Edit Record"},
    {"Add  :---------------->", "add", "Add"},
    {"Retrieve Info:------->", "retrieve", "Retrieve Info."},
    {"Preview  :------------>", "print", "View Printable"},
    {"View      :------------>", "view", "View Supplies"},
    {"Hide      :------------>", "hide", "Hide Supplies"},
}};

// Rows of the list tabs: a band each, 405 twips high, every 465 twips.
constexpr int rowLeft = 120;
constexpr int rowWidth = 10050;
constexpr int rowHeight = 405;
// Leaves 465 - 405 = 60 twips of page between two bands.
constexpr int rowPitch = 465;

QFont listFont(bool bold = false) {
    return platform::verdana(8.25, bold);
}

QWidget* newPage(QTabWidget* tabs, const QString& title) {
    // Made without a parent because addTab gives the page to the tab widget, which then owns and
    // deletes it.
    auto* page = new QWidget;
    platform::setBackColour(page, platform::workspaceColour());
    platform::setForeColour(page, Qt::white);
    tabs->addTab(page, title);
    return page;
}

QLabel* addText(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = platform::addLabel(parent, rect, text, font);
    // Set after the label is made, so the alignment asked for here replaces whatever addLabel
    // chose.
    label->setAlignment(alignment);
    return label;
}

QLabel* addWrappedText(QWidget* parent, TwipsRect rect, const QString& text, const QFont& font) {
    // Aligned to the top, so a text shorter than its rectangle starts at the upper edge instead of
    // floating in the middle.
    QLabel* label = addText(parent, rect, text, font, Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void addRule(QWidget* parent, TwipsRect rect, QFrame::Shape shape) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(shape);
    // A plain frame is drawn in the foreground colour, so the white set next is what gives the
    // line its colour; a raised or sunken one would use the light and dark shades of the palette.
    rule->setFrameShadow(QFrame::Plain);
    platform::setForeColour(rule, Qt::white);
    platform::place(rule, rect);
}

// One band of a list tab with its three cells.
void addRow(QWidget* page, int top, const Row& row, bool bold) {
    // The cells are children of the band, so their positions count from its left edge and not from
    // the page. The last one ends at 8160 + 1800 = 9960, inside the width of 10050.
    QLabel* band = platform::addHeadingBand(page, {rowLeft, top, rowWidth, rowHeight});
    const QFont font = listFont(bold);
    addText(band, {120, 0, 4800, rowHeight}, row[0], font);
    addText(band, {5040, 0, 3000, rowHeight}, row[1], font);
    addText(band, {8160, 0, 1800, rowHeight}, row[2], font);
}

// The heading row and the rows of a menu tab; returns the top of the space below them.
int addMenuTable(QWidget* page, const MenuTab& tab) {
    // The heading sits at 120 and the rows follow below it. The nine rows of FILE MENU end with
    // one at 120 + 9 * 465 = 4305, and 4770 is returned; the two rows of ABOUT give 1515.
    int top = 120;
    addRow(page, top, {"MENU", tab.opensHeading, "Shortcut Key"}, true);
    for (const Row& row : tab.rows) {
        top += rowPitch;
        addRow(page, top, row, false);
    }
    return top + rowPitch;
}

// One list of the commands tab, its left edge at left.
void addCommandList(QWidget* page, int left, const std::array<CommandEntry, 6>& entries) {
    QLabel* band = platform::addHeadingBand(page, {left, 120, 4800, rowHeight});
    addText(band, {120, 0, 2520, rowHeight}, "COMMANDS", listFont(true));
    addText(band, {2640, 0, 2100, rowHeight}, "BUTTON DESCRIPTION", listFont(true));
    // Six entries at a step of 735 put the last at 660 + 5 * 735 = 4335, ending at 4950. Buttons
    // 615 high leave 120 between them.
    int top = 660;
    for (const CommandEntry& entry : entries) {
        addText(page, {left + 120, top, 2640, 615}, entry.caption, listFont());
        // Shows the system's button of this kind; clicking it does nothing.
        auto* sample = new platform::PictureButton(page, {left + 2880, top, 975, 615},
                                                   platform::picture(entry.picture), entry.toolTip);
        // Keeps the Tab key from stopping at buttons that do nothing; the tool tip still appears
        // under the mouse.
        sample->setFocusPolicy(Qt::NoFocus);
        top += 735;
    }
}

} // namespace

frmHelpIndex::frmHelpIndex(QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent) {
    platform::placeWindow(this, {3240, 2300, 10560, 7890});

    Label1 = platform::addHeadingBand(this, {0, 0, 10560, 735});
    Image3 = platform::addPicture(this, {120, 120, 480, 480}, platform::picture("heading"));
    Label2 = platform::addHeadingTitle(this, {720, 120, 9600, 495}, "Introducing the System",
                                       platform::verdana(14.25, true));

    SSTab1 = new QTabWidget(this);
    // With scroll buttons off, the eight tabs have to share the width of the bar, so a longer
    // title or a further tab needs checking against it.
    SSTab1->setUsesScrollButtons(false);
    SSTab1->tabBar()->setFont(platform::verdana(7.5));
    platform::place(SSTab1, {120, 840, 10335, 6015});
    buildIntroduction();
    for (const MenuTab& tab : menuTabs()) {
        QWidget* page = newPage(SSTab1, tab.title);
        const int below = addMenuTable(page, tab);
        // The other pages end with their table; the section on users goes into the space left
        // under the short ABOUT table.
        if (tab.title != "ABOUT")
            continue;
        // Here below is 1515, so this band starts at 1635 and ends at 2040. The next top is 1515 +
        // 120 + 465 = 2100, which keeps the usual gap of 60.
        QLabel* users = platform::addHeadingBand(page, {rowLeft, below + 120, rowWidth, rowHeight});
        addText(users, {120, 0, 9810, rowHeight}, "ABOUT SYSTEM USERS", listFont(true));
        const int top = below + 120 + rowPitch;
        QLabel* admin = platform::addHeadingBand(page, {rowLeft, top, 2400, 735});
        addText(admin, {120, 0, 2160, 735}, "ADMINISTRATOR", listFont());
        // Wrapping is switched on directly instead of through addWrappedText, which would align
        // the text to the top; this keeps it centred beside the ADMINISTRATOR band.
        addText(page, {2640, top, 7530, 735},
                "This user can access all the transaction inside the system. This user is the one "
                "who is responsible and authorized to use the system. ",
                listFont())
            ->setWordWrap(true);
    }
    buildCommands();

    Frame1 = new QGroupBox(this);
    platform::place(Frame1, {120, 6900, 9480, 870});
    addWrappedText(Frame1, {120, 120, 9240, 690}, platform::settings::copyingWarning, listFont());

    Command1 = new platform::PictureButton(this, {9720, 7080, 615, 615}, platform::picture("back"),
                                           "Back to Main");
    // Closing also deletes a modeless window, since openHelpIndex sets WA_DeleteOnClose on it.
    connect(Command1, &QPushButton::clicked, this, &frmHelpIndex::close);
}

void frmHelpIndex::buildIntroduction() {
    QWidget* page = newPage(SSTab1, "INTRODUCTION");

    QLabel* band = platform::addHeadingBand(page, {120, 120, rowWidth, 900});
    // The lambda is called on the spot to build a bold italic font for this one label.
    addText(band, {240, 60, 3000, 300}, "Welcome to", [] {
        QFont font = platform::verdana(9.75, true);
        font.setItalic(true);
        return font;
    }());
    addText(band, {240, 360, 9600, 480}, " L E D G R I M  1 . 0 . 0",
            platform::verdana(14.25, true));

    // Shared by the line on the right below and the maker's details at the foot of the panel.
    QFont italic = platform::verdana(9.75);
    italic.setItalic(true);
    addText(page, {120, 1095, 6000, 285}, platform::settings::introRightsLine, listFont());
    // Takes up the same line where the label on the left ends, at 120 + 6000 = 6120, and runs to
    // 10170, the right edge of the band above.
    addText(page, {6120, 1095, 4050, 285}, "for 32-bit windows Development", italic,
            Qt::AlignRight | Qt::AlignVCenter);

    auto* panel = new QFrame(page);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::place(panel, {120, 1440, rowWidth, 4020});
    // Leaves a margin of 180 on both sides: 10050 - 360 = 9690. From here on, positions count from
    // the panel, not the page.
    const int width = rowWidth - 360;
    addWrappedText(
        panel, {180, 120, width, 1140},
        "This Ledgrim is built for Corvane Education Center only. These can manage the "
        "transactions for, Receiving Items from Suppliers, Issuing Items to the Employee, "
        "Receiving the Returned items from then Employee, and, This can show the "
        "remaining stocks of every item. This software is very easy to use.",
        platform::verdana(9.75));
    addText(panel, {180, 1290, width, 300},
            "Try it, and feel the difference of using and automated system.",
            platform::verdana(9.75, true));
    addRule(panel, {180, 1710, width, 15}, QFrame::HLine);
    QLabel* banner = addText(panel, {180, 1800, width, 480}, platform::settings::makerCredit,
                             platform::verdana(15.75, true), Qt::AlignCenter);
    // Works on a copy of the palette and changes the text colour alone, so the label's other
    // colours stay as they were.
    QPalette cyan = banner->palette();
    cyan.setColor(QPalette::WindowText, Qt::cyan);
    banner->setPalette(cyan);
    addRule(panel, {180, 2370, width, 15}, QFrame::HLine);
    // Five settings joined by line breaks into one label, so each starts on its own line and a
    // long one can still wrap.
    addWrappedText(
        panel, {180, 2490, width, 1440},
        QStringList{platform::settings::programmerSentence, platform::settings::programmerName,
                    platform::settings::programmerAddress1, platform::settings::programmerAddress2,
                    platform::settings::developerMail}
            .join('\n'),
        italic);
}

void frmHelpIndex::buildCommands() {
    QWidget* page = newPage(SSTab1, "COMMANDS");
    addCommandList(page, 120, leftCommands);
    // Stands in the gap between the lists: the left one ends at 120 + 4800 = 4920 and the right
    // one starts at 5250.
    addRule(page, {5115, 120, 15, 5220}, QFrame::VLine);
    addCommandList(page, 5250, rightCommands);
}

void openHelpIndex(QWidget* owner, HelpModality modality) {
    // Without an owner there are no children to search, so a window opened that way is not
    // replaced by a later call.
    if (owner) {
        // findChildren returns a separate list, so deleting windows during the loop does not
        // disturb it. Modal ones are skipped because they live on the stack in the branch below,
        // where delete must not touch them.
        for (auto* open : owner->findChildren<frmHelpIndex*>(Qt::FindDirectChildrenOnly))
            if (!open->isModal())
                delete open;
    }
    if (modality == HelpModality::Modal) {
        // Lives on the stack and is destroyed when this block ends, even though it has the owner
        // as its parent; its destructor removes it from the owner's children.
        frmHelpIndex window(owner);
        platform::showModal(window);
        return;
    }
    // Allocated on the heap because the function returns while the window is still shown. Without
    // WA_DeleteOnClose a closed one would stay as a hidden child of its owner.
    auto* window = new frmHelpIndex(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace shell
