/*
 * Tests the help window, the two about windows and the menu items and keys that open them. Many
 * tests build a window by itself and compare its texts, places and looks; those that go through
 * the menu use Session, whose ModalScript runs a queued handler on a modal window while it is
 * open. Texts are found by position: rowsOf sorts a page's labels into rows, and the data tables
 * name a row by its number. The program title, the version and the open-link hook are shared by
 * the whole process, so initTestCase sets the first two and init clears the hook before each run.
 */
#include "Recorder.h"
#include "TestFolder.h"

#include "data/SignInState.h"
#include "platform/Fonts.h"
#include "platform/Launcher.h"
#include "platform/PictureButton.h"
#include "platform/ProgramInfo.h"
#include "platform/Settings.h"
#include "shell/MainForm.h"
#include "shell/Shell.h"
#include "shell/frmAbout.h"
#include "shell/frmAboutUs.h"
#include "shell/frmHelpIndex.h"

#include <QAction>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSysInfo>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace shell {

namespace {

// The labels on a page that show a text, row by row from the top, each row from the left;
// labels whose middles lie on one line make one row.
QList<QList<QLabel*>> rowsOf(QWidget* page) {
    QList<QLabel*> labels;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            labels << label;
    // Labels may sit in nested widgets, so their middles are brought into the page's coordinates
    // before they are compared.
    const auto middle = [page](QWidget* w) { return w->mapTo(page, w->rect().center()); };
    // Sorting goes by height first and by left-to-right position within one height, which lets the
    // loop below build the rows in a single pass.
    std::sort(labels.begin(), labels.end(), [&](QLabel* a, QLabel* b) {
        const QPoint pa = middle(a), pb = middle(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QList<QList<QLabel*>> rows;
    int lastY = -1;
    for (QLabel* label : labels) {
        const int y = middle(label).y();
        // A new row starts when the middle's height changes by even one pixel. Middles at (10,
        // 20), (200, 20) and (10, 45) give a row of two labels and a row of one. The isEmpty test
        // makes sure that the first label opens a row whatever its height.
        if (rows.isEmpty() || y != lastY)
            rows << QList<QLabel*>{};
        rows.last() << label;
        lastY = y;
    }
    return rows;
}

QStringList textsOf(const QList<QLabel*>& row) {
    QStringList texts;
    for (const QLabel* label : row)
        texts << label->text();
    return texts;
}

// The whole text has to match, blanks and dashes included; the first match wins, and null means
// there is none.
QLabel* labelWithText(QWidget* page, const QString& text) {
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The sample button beside a caption of the commands tab: the nearest one to its right.
platform::PictureButton* buttonBeside(QWidget* page, QLabel* caption) {
    // Caption and buttons may have different parents, so both are measured in the page's
    // coordinates.
    const QRect c(caption->mapTo(page, QPoint(0, 0)), caption->size());
    platform::PictureButton* nearest = nullptr;
    for (auto* button : page->findChildren<platform::PictureButton*>()) {
        const QRect b(button->mapTo(page, QPoint(0, 0)), button->size());
        // The button must be on the caption's line and start no further left than its right edge.
        // The commands tab has two lists side by side, so a button to the left belongs to the
        // other list.
        if (b.center().y() != c.center().y() || b.left() < c.right())
            continue;
        // A caption of the left list also has the right list's button on its line; the smaller
        // left edge picks its own. Null is returned when no button qualifies.
        if (!nearest || b.left() < nearest->mapTo(page, QPoint(0, 0)).x())
            nearest = button;
    }
    return nearest;
}

QColor textColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

// The event is sent straight to the widget, so the real mouse pointer is neither moved nor needed.
// sendEvent returns after the widget has handled it, and the new look can be checked on the next
// line.
void enter(QWidget* widget) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &event);
}

// A leave is sent by hand too: entering another widget through enter() does not send one to the
// widget entered before.
void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Lets the tables give places in twips while the widgets are measured in pixels.
QRect pixelsOf(platform::TwipsRect twips) {
    return twips.toPixels();
}

// Opened links, answered with the given result.
struct LinkRecorder {
    // The hook captures this recorder, so the destructor has to take it out again before the
    // recorder is gone. opens is the answer given for each link: false plays a desktop that could
    // not open it.
    explicit LinkRecorder(bool opens = true) {
        platform::setOpenLinkHook([this, opens](const QUrl& url) {
            opened << url;
            return opens;
        });
    }
    ~LinkRecorder() { platform::setOpenLinkHook({}); }
    QList<QUrl> opened;
};

// A database, the main window and the recorders of its messages and modal windows.
struct Session {
    // Members are built in the order they are declared: the folder, then the shell, then the
    // reference to its main form. They end in reverse, so the shell closes while the database
    // folder still exists. Moving folder or form above or below shell changes that.
    Session() : form(shell.mainForm()) {}
    TestFolder folder;
    Shell shell;
    MainForm& form;
    MessageRecorder messages;
    ModalScript modals;

    // Only direct children of the main window count, which takes in modal and modeless help
    // windows alike.
    QList<frmHelpIndex*> helpWindows() const {
        return form.findChildren<frmHelpIndex*>(Qt::FindDirectChildrenOnly);
    }
};

// The states a menu key is tried in. Locked is reached by signing in first and then applying the
// locked set.
enum class MenuState { SignedOut, SignedIn, Locked };

} // namespace

} // namespace shell

// The macro has to stand outside all namespaces, so shell is closed and opened again around it. It
// lets MenuState be a column of a test table.
Q_DECLARE_METATYPE(shell::MenuState)

namespace shell {

// Qt Test calls a function ending in _data to fill the table for the function named before the
// suffix, then runs that function once for each row, with init before each run.
class AboutWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void windowsOpenAtTheirPlaces_data();
    void windowsOpenAtTheirPlaces();
    void helpTabsInOrder();
    void helpRows_data();
    void helpRows();
    void everyHelpRowNamesAShortcutOfTheMainWindow();
    void commandButtons_data();
    void commandButtons();
    void backToMainCloses_data();
    void backToMainCloses();

    void developerTabFilled();
    void systemLineOnWindows_data();
    void systemLineOnWindows();
    void linksOpenThroughTheDesktop_data();
    void linksOpenThroughTheDesktop();
    void linkThatCannotOpenIsReported();
    void linkHoverLooks();
    void aboutSystemHoverLooks();

    void menuKeysOpenModalWindowsInEveryState_data();
    void menuKeysOpenModalWindowsInEveryState();
    void aboutWindowsCloseAndOpenTheHelpModeless_data();
    void aboutWindowsCloseAndOpenTheHelpModeless();
    void helpMenuReplacesAModelessHelp();

private:
    // Qt Test runs private slots only, so as a plain private function this helper is not taken for
    // a test.
    static QWidget* helpLinkOf(QDialog& window);
};

// The version has three parts because developerTabFilled expects them split: 2.3 as the version
// and 17 as the build.
void AboutWindowsTest::initTestCase() {
    platform::installFontSubstitutions();
    QCoreApplication::setApplicationVersion("2.3.17");
    platform::setProgramTitle("Ledgrim");
}

void AboutWindowsTest::init() {
    platform::setOpenLinkHook({});
}

void AboutWindowsTest::windowsOpenAtTheirPlaces_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("heading");

    QTest::newRow("help") << "help" << pixelsOf({3240, 2300, 10560, 7890})
                          << "Introducing the System";
    QTest::newRow("about us") << "about us" << pixelsOf({3480, 2100, 9540, 5415})
                              << "SOFTWARE DEVELOPER INFO";
    QTest::newRow("about system") << "about system" << pixelsOf({3000, 2200, 10875, 6615})
                                  << QString();
}

void AboutWindowsTest::windowsOpenAtTheirPlaces() {
    QFETCH(QString, window);
    QFETCH(QRect, place);
    QFETCH(QString, heading);
    std::unique_ptr<QDialog> form;
    if (window == "help")
        form = std::make_unique<frmHelpIndex>();
    else if (window == "about us")
        form = std::make_unique<frmAboutUs>();
    else
        form = std::make_unique<frmAbout>();
    form->show();

    QCOMPARE(form->geometry(), place);
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form->minimumSize(), place.size());
    QCOMPARE(form->maximumSize(), place.size());
    QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));

    if (heading.isEmpty())
        return; // the about-system window is one picture without a heading
    QLabel* title = labelWithText(form.get(), heading);
    QVERIFY(title);
    // QFont gives back the family that was asked for, so this holds even where the system draws
    // Verdana with a substitute.
    QCOMPARE(title->font().family(), QString("Verdana"));
    QCOMPARE(title->font().pointSizeF(), 14.25);
    QVERIFY(title->font().bold());
    QCOMPARE(textColour(title), QColor(Qt::white));
}

void AboutWindowsTest::helpTabsInOrder() {
    frmHelpIndex help;
    QStringList titles;
    for (int i = 0; i < help.SSTab1->count(); ++i)
        titles << help.SSTab1->tabText(i);
    // The order matters beyond the titles: the tests below address the tabs by index, such as 5
    // for UTILITIES and 7 for COMMANDS.
    QCOMPARE(titles, (QStringList{"INTRODUCTION", "FILE MENU", "MAINTENANCE", "TOOLS", "REPORTS",
                                  "UTILITIES", "ABOUT", "COMMANDS"}));
    QCOMPARE(help.SSTab1->geometry(), pixelsOf({120, 840, 10335, 6015}));
}

// tab is the index in SSTab1 and row the position that rowsOf gives, counted from 0 with the
// headings as row 0 on the list tabs. texts are the row's labels from left to right.
void AboutWindowsTest::helpRows_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row"); // -1: the last row
    QTest::addColumn<QStringList>("texts");

    // Shared by the FILE MENU, MAINTENANCE, TOOLS and ABOUT tabs; REPORTS and UTILITIES head their
    // second column differently.
    const QStringList menuHeadings{"MENU", "OPEN FORM", "Shortcut Key"};
    QTest::newRow("intro welcome") << 0 << 0 << QStringList{"Welcome to"};
    // The number in this title is fixed text and does not follow the application version set in
    // initTestCase.
    QTest::newRow("intro title") << 0 << 1 << QStringList{" L E D G R I M  1 . 0 . 0"};
    QTest::newRow("intro rights") << 0 << 2
                                  << QStringList{platform::settings::introRightsLine,
                                                 "for 32-bit windows Development"};
    QTest::newRow("intro try it")
        << 0 << 4 << QStringList{"Try it, and feel the difference of using and automated system."};
    QTest::newRow("intro banner") << 0 << 5 << QStringList{platform::settings::makerCredit};

    QTest::newRow("file headings") << 1 << 0 << menuHeadings;
    QTest::newRow("file first") << 1 << 1
                                << QStringList{"mnuFile - Log-in", "Log-in Form", "Ctrl + I"};
    QTest::newRow("file returned")
        << 1 << 4 << QStringList{"mnuFile - Open - Returned", "Returned Items", "Ctrl + F3"};
    QTest::newRow("file log-out") << 1 << 8
                                  << QStringList{"mnuFile - Log-out", "Main Form", "Ctrl + O"};
    QTest::newRow("file last") << 1 << -1
                               << QStringList{"mnuFile - Exit", "Close Application", "Ctrl + X"};

    QTest::newRow("maintenance headings") << 2 << 0 << menuHeadings;
    QTest::newRow("maintenance first")
        << 2 << 1 << QStringList{"mnuMaintenance - Current Stocks", "Inventory Form", "Ctrl + F4"};
    QTest::newRow("maintenance code")
        << 2 << 3
        << QStringList{"mnuMaintenance - Change Unlocked Code", "Change Code Form", "Ctrl + F6"};
    QTest::newRow("maintenance last")
        << 2 << -1
        << QStringList{"mnuMaintenance - Change Administrator", "Admin Form", "Ctrl + A"};

    QTest::newRow("tools headings") << 3 << 0 << menuHeadings;
    QTest::newRow("tools first") << 3 << 1
                                 << QStringList{"mnuTools - Lock System", "Unlocker Form",
                                                "Ctrl + L"};
    QTest::newRow("tools last") << 3 << -1
                                << QStringList{"mnuTools - Unlocked System", "Unlocker Form",
                                               "Ctrl + U"};

    QTest::newRow("reports headings")
        << 4 << 0 << QStringList{"MENU", "OPEN REPORT", "Shortcut Key"};
    QTest::newRow("reports first")
        << 4 << 1 << QStringList{"mnuReports - Employee", "Employee Report", "Shift + F3"};
    QTest::newRow("reports issued")
        << 4 << 3 << QStringList{"mnuReports - Issued Items", "Item Out Report", "Shift + F5"};
    QTest::newRow("reports last") << 4 << -1
                                  << QStringList{"mnuReports - Returned Items",
                                                 "Returned Items Report", "Shift + F9"};

    QTest::newRow("utilities headings")
        << 5 << 0 << QStringList{"MENU", "OPEN APPLICATION", "Shortcut Key"};
    QTest::newRow("utilities first")
        << 5 << 1 << QStringList{"mnuUtilities - Calculator", "Calculator App.", "Shift + F1"};
    QTest::newRow("utilities last")
        << 5 << 2 << QStringList{"mnuUtilities - Notepad", "Notepad App.", "Shift + F2"};

    QTest::newRow("about headings") << 6 << 0 << menuHeadings;
    QTest::newRow("about first") << 6 << 1
                                 << QStringList{"mnuAbout - About us", "About Us Form",
                                                "Ctrl + F7"};
    QTest::newRow("about second") << 6 << 2
                                  << QStringList{"mnuAbout - About System", "About System Form",
                                                 "Ctrl + F8"};
    // This line stands between the menu rows and the users' bands, and helpRows expects it in bold
    // like a column heading.
    QTest::newRow("about users") << 6 << 3 << QStringList{"ABOUT SYSTEM USERS"};
    // The blank at the end belongs to the label's text and is compared with it.
    QTest::newRow("about administrator")
        << 6 << -1
        << QStringList{"ADMINISTRATOR",
                       "This user can access all the transaction inside the system. This user is "
                       "the one who is responsible and authorized to use the system. "};

    // Two lists stand side by side on this tab, so one row holds a caption from each. The sample
    // buttons are not labels and do not appear in the row.
    QTest::newRow("commands headings")
        << 7 << 0
        << QStringList{"COMMANDS", "BUTTON DESCRIPTION", "COMMANDS", "BUTTON DESCRIPTION"};
    QTest::newRow("commands first")
        << 7 << 1 << QStringList{"Log - in :----------------->", "Edit  :---------------->"};
    QTest::newRow("commands third")
        << 7 << 3 << QStringList{"Back     :---------------->", "Retrieve Info:------->"};
    QTest::newRow("commands last")
        << 7 << -1 << QStringList{"Delete  :---------------->", "Hide      :------------>"};
}

void AboutWindowsTest::helpRows() {
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    frmHelpIndex help;
    // The window is shown and the tab chosen before anything is read, so that Qt has settled the
    // page's fonts and sizes for the checks on fit below.
    help.show();
    help.SSTab1->setCurrentIndex(tab);
    QWidget* page = help.SSTab1->widget(tab);
    const QList<QList<QLabel*>> rows = rowsOf(page);
    QVERIFY(row < rows.size());
    // A row of -1 passes the bound above and picks the last row here.
    const QList<QLabel*> labels = row < 0 ? rows.last() : rows[row];
    QCOMPARE(textsOf(labels), texts);
    // White text; the column headings of the lists in bold.
    const bool list = tab > 0;
    for (const QLabel* label : labels) {
        // On the list tabs the check works both ways: row 0 and the users' line must be bold, and
        // other rows must not be. The introduction is left out of it.
        if (list)
            QCOMPARE(label->font().bold(), row == 0 || texts == QStringList{"ABOUT SYSTEM USERS"});
        // The maker's credit on the introduction is the one text that need not be white.
        if (texts != QStringList{platform::settings::makerCredit})
            QCOMPARE(textColour(label), QColor(Qt::white));
    }
    // Every text fits its place.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        // A wrapping label has its width given, so its text must fit the height at that width; a
        // label on one line must fit the width instead. All labels of the page are measured, not
        // just those of the tested row.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        QVERIFY2(fits, qPrintable(label->text()));
    }
}

void AboutWindowsTest::everyHelpRowNamesAShortcutOfTheMainWindow() {
    // The session supplies the real main window, whose actions carry the shortcuts that the help
    // texts are held against.
    Session session;
    QList<QKeySequence> shortcuts;
    for (QAction* action : session.form.findChildren<QAction*>())
        if (!action->shortcut().isEmpty())
            shortcuts << action->shortcut();
    frmHelpIndex help;
    // Tabs 1 to 6 list menu items; tab 0 is the introduction and tab 7 the sample buttons.
    for (int tab = 1; tab <= 6; ++tab) {
        const QList<QList<QLabel*>> rows = rowsOf(help.SSTab1->widget(tab));
        // mid(1) leaves out the headings, which name no shortcut.
        for (const QList<QLabel*>& row : rows.mid(1)) {
            const QStringList texts = textsOf(row);
            if (!texts.first().startsWith("mnu"))
                continue; // the users' bands of the ABOUT tab
            // The help writes keys with blanks; without them "Ctrl + F3" is read as the sequence
            // Ctrl+F3 and can be compared with an action's shortcut. A row whose key text is empty
            // gives an empty sequence and fails.
            const QKeySequence key(QString(texts.last()).remove(' '));
            QVERIFY2(!key.isEmpty() && shortcuts.contains(key), qPrintable(texts.join(" | ")));
        }
    }
}

// The captions are looked up by their whole text, so the blanks, colons and dashes must be copied
// exactly from the label.
void AboutWindowsTest::commandButtons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("log-in") << "Log - in :----------------->"
                            << "Log-in";
    QTest::newRow("exit") << "Exit       :---------------->"
                          << "Close";
    QTest::newRow("back") << "Back     :---------------->"
                          << "Back to Main";
    QTest::newRow("save") << "Save     :---------------->"
                          << "Save";
    QTest::newRow("cancel") << "Cancel  :---------------->"
                            << "Cancel";
    QTest::newRow("delete") << "Delete  :---------------->"
                            << "Delete Record";
    QTest::newRow("edit") << "Edit  :---------------->"
                          << "Edit Record";
    QTest::newRow("add") << "Add  :---------------->"
                         << "Add";
    QTest::newRow("retrieve") << "Retrieve Info:------->"
                              << "Retrieve Info.";
    QTest::newRow("preview") << "Preview  :------------>"
                             << "View Printable";
    QTest::newRow("view") << "View      :------------>"
                          << "View Supplies";
    QTest::newRow("hide") << "Hide      :------------>"
                          << "Hide Supplies";
}

void AboutWindowsTest::commandButtons() {
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    MessageRecorder messages;
    ModalScript modals;
    frmHelpIndex help;
    help.show();
    help.SSTab1->setCurrentIndex(7);
    QWidget* page = help.SSTab1->widget(7);
    QLabel* label = labelWithText(page, caption);
    QVERIFY(label);
    platform::PictureButton* button = buttonBeside(page, label);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), toolTip);
    // The button shows a picture and no text, so the tool tip is what tells one sample from
    // another.
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->size(), pixelsOf({0, 0, 975, 615}).size());

    // The samples only illustrate: a click must leave the help open, show no message and open no
    // window.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(help.isVisible());
    QCOMPARE(messages.messages.size(), 0);
    QCOMPARE(modals.opened, 0);
}

void AboutWindowsTest::backToMainCloses_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "help";
    QTest::newRow("about us") << "about us";
    QTest::newRow("about system") << "about system";
}

void AboutWindowsTest::backToMainCloses() {
    QFETCH(QString, window);
    Session session;
    // This turns true only at the end of the handler, so a handler that never runs or stops at a
    // failed check fails the test.
    bool closedByBack = false;
    session.modals.handlers << [&](QDialog& open) {
        QWidget* back = nullptr;
        // The about-system window goes back through a pair of pictures, the other two through a
        // picture button.
        if (auto* about = qobject_cast<frmAbout*>(&open)) {
            // The large Back picture shows while the mouse is over the small one.
            enter(about->Image2);
            QVERIFY(!about->Image3->isHidden());
            QCOMPARE(about->Image3->toolTip(), QString("Back to Main"));
            back = about->Image3;
        } else {
            // The tool tip alone is not enough: the help's COMMANDS tab holds a sample with the
            // same one, and clicking it closes nothing. The real button is a direct child of the
            // window.
            for (auto* button : open.findChildren<platform::PictureButton*>())
                if (button->toolTip() == "Back to Main" && button->parentWidget() == &open)
                    back = button;
        }
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        closedByBack = !open.isVisible();
    };
    const QString item = window == "help" ? "mnuHhi" : window == "about us" ? "mnuAU" : "mnuAS";
    // The handler runs while the item's window is open inside this call, so it had to be queued
    // before and its results can be read right after.
    session.form.menus().item(item)->trigger();
    QCOMPARE(session.modals.opened, 1);
    QVERIFY(closedByBack);
    QVERIFY(session.helpWindows().isEmpty());
    QCOMPARE(session.messages.messages.size(), 0);
}

void AboutWindowsTest::developerTabFilled() {
    frmAboutUs about;
    // The last tab, index 5, describes the system programmer; the other tests turn to it to reach
    // the links and Image12.
    QCOMPARE(about.SSTab1->count(), 6);
    QCOMPARE(about.SSTab1->tabText(0), platform::settings::developmentTeam[0].surname);
    QCOMPARE(about.SSTab1->tabText(5), QString("System Programmer"));
    QCOMPARE(about.SSTab1->geometry(), pixelsOf({120, 480, 9255, 3975}));

    // The version 2.3.17 is shown in two pieces, "2.3" and the build "17".
    QCOMPARE(about.lblAppNameVer->text(), QString("Ledgrim version :  2.3  Build :  17"));
    QCOMPARE(about.lblSystem->text(), "System :  " + QSysInfo::prettyProductName());
    QCOMPARE(about.lblAuthor->text(), platform::settings::authorLine);
    QCOMPARE(about.lblmail->text(), platform::settings::developerMail);
    QCOMPARE(about.lblURL->text(), platform::settings::developerUrl);
    QCOMPARE(about.lblcopy->text(), platform::settings::rightsNotice);
    QCOMPARE(about.lblmail->toolTip(),
             QString("Mail to or Email to this link/Suggestions and Comments"));
    QCOMPARE(about.lblURL->toolTip(), QString("Open URL"));
    QCOMPARE(about.lblcopy->toolTip(), QString("Double click to view Warranty"));
    // The six boxes share colour and size, but only the first three are bold. The mail and web
    // links must rest in normal weight because bold is part of their look under the mouse.
    for (QLabel* box : {about.lblAppNameVer, about.lblSystem, about.lblAuthor, about.lblmail,
                        about.lblURL, about.lblcopy}) {
        QCOMPARE(textColour(box), QColor(Qt::yellow));
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QCOMPARE(box->font().bold(),
                 box == about.lblAppNameVer || box == about.lblSystem || box == about.lblAuthor);
    }

    // A member's tab: six captions, each with its value.
    QWidget* page = about.SSTab1->widget(0);
    const platform::settings::TeamMember& member = platform::settings::developmentTeam[0];
    // The first and the last row stand for the page; both captions are compared with their padding
    // blanks and colons.
    const QList<QList<QLabel*>> rows = rowsOf(page);
    QCOMPARE(textsOf(rows.first()), (QStringList{"Name         : ", member.name}));
    QCOMPARE(textsOf(rows.last()), (QStringList{"Mobile #     :", member.mobile}));

    // The mouse over the programmer's picture shows the maker's credit.
    enter(about.Image12);
    QCOMPARE(about.Image12->toolTip(), platform::settings::makerCredit);
    QCOMPARE(about.Image12->cursor().shape(), Qt::PointingHandCursor);
}

void AboutWindowsTest::systemLineOnWindows_data() {
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("line");
    // The minor number has to be written as a whole number after the point: 10 and 0 give "10.0"
    // with its zero kept, and 6 and 12 give "6.12".
    QTest::newRow("5.1") << 5 << 1 << "System :  Microsoft Windows  version :  5.1";
    QTest::newRow("10.0") << 10 << 0 << "System :  Microsoft Windows  version :  10.0";
    QTest::newRow("6.12") << 6 << 12 << "System :  Microsoft Windows  version :  6.12";
}

void AboutWindowsTest::systemLineOnWindows() {
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, line);
    // The version object is built by hand, so the Windows line can be checked on whichever system
    // runs the test. The second argument must leave no trace in the result.
    QCOMPARE(systemLine(QOperatingSystemVersion(QOperatingSystemVersion::Windows, major, minor),
                        "ignored"),
             line);
}

void AboutWindowsTest::linksOpenThroughTheDesktop_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QUrl>("url");
    // The mail's subject is the program title, so a changed title has to show in the address.
    QTest::newRow("mail") << "lblmail"
                          << "Ledgrim"
                          << QUrl("mailto:" + platform::settings::developerMail +
                                  "?Subject=Ledgrim");
    // The blank in the title must be percent-encoded: "Corvane Ledgrim" becomes Corvane%20Ledgrim.
    QTest::newRow("mail, title with blanks")
        << "lblmail"
        << "Corvane Ledgrim"
        << QUrl("mailto:" + platform::settings::developerMail + "?Subject=Corvane%20Ledgrim");
    QTest::newRow("web") << "lblURL"
                         << "Ledgrim" << QUrl(platform::settings::developerUrl);
}

void AboutWindowsTest::linksOpenThroughTheDesktop() {
    QFETCH(QString, link);
    QFETCH(QString, title);
    QFETCH(QUrl, url);
    platform::setProgramTitle(title);
    LinkRecorder links;
    MessageRecorder messages;
    frmAboutUs about;
    about.show();
    // The links are on the last tab, which must be the current one for them to be visible and take
    // the mouse.
    about.SSTab1->setCurrentIndex(5);
    QLabel* label = link == "lblmail" ? about.lblmail : about.lblURL;

    // Pressing only colours the link red; it opens on the release. The mouse is then still over
    // it, so it turns to the hover blue and not to the yellow of rest.
    QTest::mousePress(label, Qt::LeftButton);
    QCOMPARE(textColour(label), QColor(Qt::red));
    QVERIFY(links.opened.isEmpty());
    QTest::mouseRelease(label, Qt::LeftButton);
    QCOMPARE(textColour(label), QColor(Qt::blue));
    QCOMPARE(links.opened, QList<QUrl>{url});
    // The fully encoded forms are compared as well, which pins the %20 in the subject.
    QCOMPARE(links.opened.first().toString(QUrl::FullyEncoded), url.toString(QUrl::FullyEncoded));
    QVERIFY(about.isVisible());
    QCOMPARE(messages.messages.size(), 0);
    // The title is shared by the whole process and the mail subject is made from it, so it is put
    // back.
    platform::setProgramTitle("Ledgrim");
}

void AboutWindowsTest::linkThatCannotOpenIsReported() {
    // The hook now answers false, as if the desktop had nothing to open the link with.
    LinkRecorder links(false);
    MessageRecorder messages;
    frmAboutUs about;
    about.show();
    about.SSTab1->setCurrentIndex(5);
    QTest::mouseClick(about.lblURL, Qt::LeftButton);
    // The link was tried once and then reported in one message that must hold the address; the
    // window stays open.
    QCOMPARE(links.opened.size(), 1);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().icon, platform::Icon::Exclamation);
    QVERIFY(messages.last().text.contains(platform::settings::developerUrl));
    QVERIFY(about.isVisible());
}

void AboutWindowsTest::linkHoverLooks() {
    LinkRecorder links;
    frmAboutUs about;
    about.show();
    about.SSTab1->setCurrentIndex(5);
    // Colour and weight are compared together, because hovering changes both: yellow and normal at
    // rest, blue and bold under the mouse.
    const auto look = [](QLabel* label) {
        return std::pair{textColour(label), label->font().bold()};
    };
    const std::pair restLook{QColor(Qt::yellow), false};
    const std::pair hoverLook{QColor(Qt::blue), true};
    QCOMPARE(look(about.lblmail), restLook);

    enter(about.lblmail);
    QCOMPARE(look(about.lblmail), hoverLook);
    // Only the link that was entered changes; its neighbour stays at rest.
    QCOMPARE(look(about.lblURL), restLook);
    QCOMPARE(about.lblmail->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(about.lblmail, Qt::LeftButton);
    // Pressing changes the colour alone; the bold of the hover look stays.
    QCOMPARE(look(about.lblmail), (std::pair{QColor(Qt::red), true}));
    // Released off the link: the look comes back, nothing opens.
    QTest::mouseRelease(about.lblmail, Qt::LeftButton, {}, QPoint(-5, -5));
    // The release at (-5, -5) lies outside the label, so it does not count as a click. The look is
    // the hover one and not the rest one because the label has had no leave event yet.
    QCOMPARE(look(about.lblmail), hoverLook);
    QVERIFY(links.opened.isEmpty());
    leave(about.lblmail);
    QCOMPARE(look(about.lblmail), restLook);

    // Over the tab control or the window both links come to rest.
    enter(about.lblURL);
    QCOMPARE(look(about.lblURL), hoverLook);
    // No leave was sent to the link before this, so the tab control's own enter event has to bring
    // it to rest.
    enter(about.SSTab1);
    QCOMPARE(look(about.lblURL), restLook);
    // Both links are entered without a leave in between, and the window's enter event must reset
    // the two of them at once.
    enter(about.lblmail);
    enter(about.lblURL);
    enter(&about);
    QCOMPARE(look(about.lblmail), restLook);
    QCOMPARE(look(about.lblURL), restLook);
}

void AboutWindowsTest::aboutSystemHoverLooks() {
    frmAbout about;
    about.show();
    QCOMPARE(about.Image1->geometry(), pixelsOf({120, 240, 10620, 5970}));
    QCOMPARE(about.Label2->text(), QString("Help Index."));
    QCOMPARE(about.Label2->toolTip(), QString("Click to open Help Index"));
    // The link begins where Label1 ends and Label1's text fits its own width, so neither text is
    // cut or covered by the other.
    QVERIFY(about.Label2->geometry().left() >= about.Label1->geometry().right());
    QVERIFY(about.Label1->sizeHint().width() <= about.Label1->width());
    // The link's look is three values taken together: blue and plain at rest, red, bold and
    // underlined under the mouse.
    const auto linkLook = [&] {
        const QFont font = about.Label2->font();
        return std::tuple{textColour(about.Label2), font.bold(), font.underline()};
    };
    QCOMPARE(linkLook(), (std::tuple{QColor(Qt::blue), false, false}));
    QVERIFY(!about.Image2->isHidden());
    QVERIFY(about.Image3->isHidden());

    enter(about.Label2);
    QCOMPARE(linkLook(), (std::tuple{QColor(Qt::red), true, true}));
    // Entering the large picture behind the link resets it, again without a leave event to the
    // link itself.
    enter(about.Image1);
    QCOMPARE(linkLook(), (std::tuple{QColor(Qt::blue), false, false}));

    // The small Back picture gives way to the large one when the mouse enters it, so one of the
    // two is showing at a time.
    enter(about.Image2);
    QVERIFY(about.Image2->isHidden());
    QVERIFY(!about.Image3->isHidden());
    // After the swap the mouse is over Image3, so it is Image3 that gets the leave and has to swap
    // the pictures back.
    leave(about.Image3);
    QVERIFY(!about.Image2->isHidden());
    QVERIFY(about.Image3->isHidden());
    enter(about.Image2);
    // The window's enter event swaps them back too, which covers a leave that never reached
    // Image3.
    enter(&about);
    QVERIFY(!about.Image2->isHidden());
    QVERIFY(about.Image3->isHidden());
}

void AboutWindowsTest::menuKeysOpenModalWindowsInEveryState_data() {
    QTest::addColumn<MenuState>("state");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("window");

    // Three states with three keys give nine rows, and the names label them in the output, as in
    // "locked, Ctrl+F7".
    const QList<std::pair<const char*, MenuState>> states{{"signed out", MenuState::SignedOut},
                                                          {"signed in", MenuState::SignedIn},
                                                          {"locked", MenuState::Locked}};
    for (const auto& [name, state] : states) {
        QTest::addRow("%s, F1", name)
            << state << int(Qt::Key_F1) << int(Qt::NoModifier) << "shell::frmHelpIndex";
        QTest::addRow("%s, Ctrl+F7", name)
            << state << int(Qt::Key_F7) << int(Qt::ControlModifier) << "shell::frmAboutUs";
        QTest::addRow("%s, Ctrl+F8", name)
            << state << int(Qt::Key_F8) << int(Qt::ControlModifier) << "shell::frmAbout";
    }
}

void AboutWindowsTest::menuKeysOpenModalWindowsInEveryState() {
    QFETCH(MenuState, state);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, window);
    Session session;
    // The locked state also passes through here: its set is applied on top of a signed-in window,
    // not on a fresh one.
    if (state != MenuState::SignedOut) {
        session.form.signIn(data::administratorLevel, "SANTOS", "ANA", "R");
        session.form.applySignedInSet();
    }
    if (state == MenuState::Locked)
        session.form.applyLockedSet();
    session.form.show();
    // Shortcuts work only in the active window, so the key must wait until the main window has
    // become active.
    QVERIFY(QTest::qWaitForWindowActive(&session.form));

    QString opened;
    bool modal = false;
    QWidget* owner = nullptr;
    // The handler only notes what it sees. The comparisons come after the key press, where a
    // failure ends the test itself and not just the lambda.
    session.modals.handlers << [&](QDialog& open) {
        opened = open.metaObject()->className();
        modal = open.isModal();
        owner = open.parentWidget();
    };
    QTest::keyClick(&session.form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(session.modals.opened, 1);
    // className gives the name with its namespace, hence the "shell::" in the table.
    QCOMPARE(opened, window);
    QVERIFY(modal);
    QCOMPARE(owner, &session.form);
    // Each opening creates the window afresh: nothing is left behind.
    QCOMPARE(session.form.findChildren<QDialog*>(Qt::FindDirectChildrenOnly).size(), 0);
}

// Returns what opens the help in an about window: Label2 in frmAbout, Image12 in frmAboutUs. The
// latter is on the last tab, which is made current so that the picture can be clicked. The dialog
// must be one of these two, as the static_cast does not check it.
QWidget* AboutWindowsTest::helpLinkOf(QDialog& window) {
    if (auto* about = qobject_cast<frmAbout*>(&window))
        return about->Label2;
    auto& us = static_cast<frmAboutUs&>(window);
    us.SSTab1->setCurrentIndex(5);
    return us.Image12;
}

void AboutWindowsTest::aboutWindowsCloseAndOpenTheHelpModeless_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("about system") << "mnuAS";
    QTest::newRow("about us") << "mnuAU";
}

void AboutWindowsTest::aboutWindowsCloseAndOpenTheHelpModeless() {
    QFETCH(QString, item);
    Session session;
    session.form.show();
    // A QPointer turns null when the window is deleted, so the watch below can ask about it
    // without touching freed memory.
    QPointer<QDialog> about;
    bool aboutHiddenWhenHelpShown = false;
    // Watches the help window's first showing.
    struct ShowWatch : QObject {
        std::function<void()> onShow;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // Installed on the application, the filter sees the events of all objects and picks
            // out the showing of a help window. It returns false so that the events go on to their
            // receivers.
            if (event->type() == QEvent::Show && qobject_cast<frmHelpIndex*>(watched) && onShow)
                onShow();
            return false;
        }
    } watch;
    // True needs the about window to exist still but be hidden at the moment the help shows: it
    // must hide first and open the help after that.
    watch.onShow = [&] { aboutHiddenWhenHelpShown = about && !about->isVisible(); };
    // The help window does not exist yet, so the filter goes on the application instead.
    qApp->installEventFilter(&watch);

    const auto openHelpFromAbout = [&] {
        // Each call queues one handler for the one about window it opens; the click on its help
        // link ends that window and opens the help.
        session.modals.handlers << [&](QDialog& open) {
            about = &open;
            QTest::mouseClick(helpLinkOf(open), Qt::LeftButton);
        };
        session.form.menus().item(item)->trigger();
    };
    openHelpFromAbout();
    qApp->removeEventFilter(&watch);
    // The count stays at 1 because the help opened from here is modeless and not one of the modal
    // windows.
    QCOMPARE(session.modals.opened, 1);
    QVERIFY(aboutHiddenWhenHelpShown);
    QList<frmHelpIndex*> help = session.helpWindows();
    QCOMPARE(help.size(), 1);
    QPointer<frmHelpIndex> first = help.first();
    QVERIFY(first->isVisible());
    QVERIFY(!first->isModal());
    // With no modal window left, the main window can be used while the help is open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(first->geometry(), pixelsOf({3240, 2300, 10560, 7890}));

    // A second opening replaces the first help window.
    openHelpFromAbout();
    help = session.helpWindows();
    QCOMPARE(help.size(), 1);
    // The first window must be deleted and not merely hidden; otherwise helpWindows would also
    // have found two.
    QVERIFY(first.isNull());
    QPointer<frmHelpIndex> second = help.first();
    QVERIFY(second->isVisible());

    // Its Back to Main closes and frees it.
    QTest::mouseClick(second->Command1, Qt::LeftButton);
    // The deletion may wait for the event loop, so QTRY_VERIFY keeps processing events until the
    // pointer is null or the time runs out.
    QTRY_VERIFY(second.isNull());
    QVERIFY(session.helpWindows().isEmpty());
}

void AboutWindowsTest::helpMenuReplacesAModelessHelp() {
    Session session;
    session.modals.handlers <<
        [](QDialog& open) { QTest::mouseClick(helpLinkOf(open), Qt::LeftButton); };
    session.form.menus().item("mnuAS")->trigger();
    // value(0) gives null instead of failing when no help window was opened, and the next check
    // catches that.
    QPointer<frmHelpIndex> modeless = session.helpWindows().value(0);
    QVERIFY(modeless);

    bool onlyHelpOpen = false;
    session.modals.handlers << [&](QDialog& open) {
        // This is judged while the modal help is open: the modeless one must already be deleted,
        // and the open dialog must be the only help window of the main form.
        onlyHelpOpen =
            modeless.isNull() &&
            session.helpWindows() == QList<frmHelpIndex*>{static_cast<frmHelpIndex*>(&open)};
    };
    session.form.menus().item("mnuHhi")->trigger();
    QVERIFY(onlyHelpOpen);
    // Once closed, the modal help is gone as well, so neither way of opening leaves a window
    // behind.
    QVERIFY(session.helpWindows().isEmpty());
}

} // namespace shell

QTEST_MAIN(shell::AboutWindowsTest)
#include "tst_about.moc"
