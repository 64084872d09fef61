/*
 * Checks the platform layer's widgets and helpers as a user meets them: typed keys, shown boxes,
 * window states, sizes and menus. Messages and modal windows are mostly answered by
 * MessageRecorder and ModalScript, which are set up before the call that opens them. Where real
 * windows are shown, the tests wait for exposure or activation before they rely on it.
 */
#include "Recorder.h"

#include "platform/DateTexts.h"
#include "platform/EnterKey.h"
#include "platform/FormWindow.h"
#include "platform/MaskedBox.h"
#include "platform/MenuFlags.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/PictureButton.h"
#include "platform/ProgramInfo.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QWindow>

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void secretBoxesShowDegreeSigns() {
        QLineEdit box;
        // Only the display is masked; text still returns what was typed, with one degree sign
        // shown for each character.
        platform::maskAsSecret(&box);
        box.show();
        QTest::keyClicks(&box, "abc");
        QCOMPARE(box.text(), QString("abc"));
        QCOMPARE(box.displayText(), QString("\u00B0\u00B0\u00B0"));
    }

    void messageWithoutTitleShowsTheProgramTitle() {
        MessageRecorder messages;
        platform::setProgramTitle("Ledgrim");
        platform::msgBox(QStringList{"one", "two"}, platform::Icon::Critical);
        QCOMPARE(messages.last().title, QString("Ledgrim"));
        QCOMPARE(messages.last().text, QString("one\ntwo"));
        // The answer is queued before the question is asked, and msgBox returns it.
        messages.answers.enqueue(platform::Answer::No);
        QCOMPARE(
            platform::msgBox("Sure?", platform::Icon::Question, "Ask", platform::Buttons::YesNo),
            platform::Answer::No);
        QCOMPARE(messages.last().title, QString("Ask"));
        // An empty title is a title of its own; the program's title stands in only when none is
        // given.
        platform::msgBox("Untitled", platform::Icon::Critical, QString(""));
        QCOMPARE(messages.last().title, QString(""));
    }

    // The box itself, without a responder: its window and the platform's window keep the
    // title they are given, an empty one included.
    void shownBoxKeepsItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << QString("");
        QTest::newRow("given") << QString("Critical Error");
        // QString() is null while QString("") is only empty; msgBox tells the two apart by this.
        QTest::newRow("none") << QString();
    }

    void shownBoxKeepsItsTitle() {
        QFETCH(QString, title);
        platform::setProgramTitle("Ledgrim");
        QString shown = "not shown";
        QString onPlatform = "not shown";
        // msgBox blocks in its own event loop, so the timer is set first and fires inside that
        // loop. Closing the box there is what lets msgBox return. If no box appears, both texts
        // stay "not shown" and the comparisons fail.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            shown = box->windowTitle();
            onPlatform = box->windowHandle() ? box->windowHandle()->title() : "no window";
            box->close();
        });
        platform::msgBox("Password not match in the said Username.!", platform::Icon::Critical,
                         title);
        const QString expected = title.isNull() ? QString("Ledgrim") : title;
        QCOMPARE(shown, expected);
        QCOMPARE(onPlatform, expected);
    }

    void datesAndTimesAsTheSystemWritesThem() {
        // The work date keeps its century; the long time shows no time zone.
        QVERIFY(platform::shortDate(QDate(2009, 3, 12)).contains("2009"));
        QVERIFY(platform::shortDate(QDate(2009, 3, 12)).contains("12"));
        const QString time = platform::longTime(QTime(7, 26, 4));
        QVERIFY(time.contains("26") && time.contains("04"));
        const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime());
        // Every string contains the empty one, so an empty zone name has to be let through first.
        QVERIFY2(zone.isEmpty() || !time.contains(zone), qPrintable(time));
    }

    // At 15 twips to the pixel, 1320, 600, 2055 and 375 become 88, 40, 137 and 25. Fractions are
    // cut off, not rounded: the window's left edge at 6580 gives 438.67 and lands on 438.
    void twipsBecomePixels() {
        QWidget parent;
        QWidget child(&parent);
        platform::place(&child, {1320, 600, 2055, 375});
        QCOMPARE(child.geometry(), QRect(88, 40, 137, 25));
        platform::FormWindow window(platform::TitleBar::None);
        platform::placeWindow(&window, {6580, 4100, 3450, 2415});
        QCOMPARE(window.size(), QSize(230, 161));
        QCOMPARE(window.pos(), QPoint(438, 273));
        // With a caption the size counts the title bar too.
        platform::FormWindow captioned(platform::TitleBar::CaptionAndClose);
        platform::placeWindow(&captioned, {7000, 4000, 2640, 1650});
        // 2640 by 1650 twips are 176 by 110 pixels for the whole window. The caption takes some of
        // the height, so the inside is lower than 110; the frame may have no width, so 176 itself
        // is allowed.
        QVERIFY(captioned.height() < 110);
        QVERIFY(captioned.width() <= 176);
        QCOMPARE(captioned.pos(), QPoint(466, 266));
    }

    void enterRunsTheActionAndGoesNoFurther() {
        QLineEdit box;
        int entered = 0;
        platform::onEnter(&box, [&] { ++entered; });
        box.show();
        QTest::keyClicks(&box, "x");
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Enter);
        // Return and the keypad's Enter are different keys in Qt, and each runs the action once.
        QCOMPARE(entered, 2);
        QCOMPARE(box.text(), QString("x"));

        QComboBox list;
        list.setEditable(true);
        int listEntered = 0;
        platform::onEnter(&list, [&] { ++listEntered; });
        list.show();
        // In an editable combo box the keys go to its inner line edit, so the action set on the
        // list has to work from there.
        QTest::keyClick(list.lineEdit(), Qt::Key_Return);
        QCOMPARE(listEntered, 1);
    }

    // QDialog by itself answers Escape by rejecting, which would hide the window.
    void escapeDoesNotCloseAFormWindow() {
        platform::FormWindow window(platform::TitleBar::None);
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
    }

    // A window manager's minimise or maximise, offered although the window has no such box,
    // is undone: the window comes back in its normal state and active.
    void stateChangesAreUndone_data() {
        QTest::addColumn<bool>("captioned");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("captioned, minimised") << true << Qt::WindowMinimized;
        QTest::newRow("captioned, maximised") << true << Qt::WindowMaximized;
        QTest::newRow("no title bar, minimised") << false << Qt::WindowMinimized;
    }
    void stateChangesAreUndone() {
        QFETCH(bool, captioned);
        QFETCH(Qt::WindowState, state);
        platform::FormWindow window(captioned ? platform::TitleBar::CaptionOnly
                                              : platform::TitleBar::None);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Stands in for the window manager's request.
        window.setWindowState(state);
        // The state is put back through the event loop, so the test tries again until it is
        // normal; activation below is waited for in the same way.
        QTRY_COMPARE(window.windowState(), Qt::WindowNoState);
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(200, 100));
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    // Enter in a box without an Enter action presses no button of the window, not even the
    // one the dialog would take as its default; a focused button clicks itself.
    void enterPressesOnlyTheFocusedButton() {
        // A QDialog makes its push buttons take Enter from other fields. Two Enter keys in the
        // line edit must therefore leave the count at 0, and only Return on the focused button
        // raises it to 1.
        platform::FormWindow window(platform::TitleBar::None);
        auto* box = new QLineEdit(&window);
        auto* save = new platform::PictureButton(&window, {0, 600, 600, 600}, {}, "Save");
        int clicks = 0;
        connect(save, &QPushButton::clicked, this, [&] { ++clicks; });
        box->setFocus();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QCOMPARE(clicks, 0);
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(clicks, 1);
        QVERIFY(window.isVisible());
    }

    void modalHookActsOnTheOpenWindow() {
        ModalScript modals;
        bool sawVisible = false;
        // showModal blocks until the window closes, so the look at the open window has to be
        // queued beforehand.
        modals.handlers.enqueue([&](QDialog& window) { sawVisible = window.isVisible(); });
        platform::FormWindow window(platform::TitleBar::None);
        platform::showModal(window);
        QVERIFY(sawVisible);
        QVERIFY(!window.isVisible());
        QCOMPARE(modals.opened, 1);
    }

    // Each entry keeps its own flag, and an item can be used only when the menus above it are
    // enabled too. With mnuF off, mnuFRI is unreachable though its own flag is still true.
    void menuItemsFollowTheMenusAboveThem() {
        QMainWindow window;
        platform::MenuFlags menus(window.menuBar());
        QMenu* file = menus.addMenu("mnuF", "&File");
        QMenu* open = menus.addMenu("mnuFOpen", "Open", file);
        QAction* received =
            menus.addItem(open, "mnuFRI", "Received Items", QKeySequence("Ctrl+F1"));
        QAction* login = menus.addItem(file, "mnuFLI", "Log-in.....");
        menus.setEnabled("mnuFLI", false);
        menus.setEnabled("mnuF", false);
        QVERIFY(!received->isEnabled());
        QVERIFY(!menus.isReachable("mnuFRI"));
        QVERIFY(menus.isEnabled("mnuFRI"));
        menus.setEnabled("mnuF", true);
        // Each item returns to its own flag.
        QVERIFY(received->isEnabled());
        // Log-in was disabled by itself, so enabling the File menu must not bring it back.
        QVERIFY(!login->isEnabled());
        menus.setEnabled("mnuFOpen", false);
        // Disabling the submenu cuts off the items below it but not the menu above.
        QVERIFY(!menus.isReachable("mnuFRI"));
        QVERIFY(menus.isReachable("mnuF"));
    }

    void checkMarksNeverChange() {
        QMainWindow window;
        platform::MenuFlags menus(window.menuBar());
        QMenu* tools = menus.addMenu("mnuT", "&Tools");
        // The last argument makes the item start with a check mark; the empty braces give it no
        // shortcut.
        QAction* lock = menus.addItem(tools, "mnuTLSys", "Lock System", {}, true);
        // Triggering a checkable QAction flips its mark, so the item has to put the mark back for
        // the check below to hold.
        lock->trigger();
        QVERIFY(lock->isChecked());
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
