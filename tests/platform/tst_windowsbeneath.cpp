/*
 * Checks that activation and focus return to the window underneath when a modal window, message
 * box, input box or progress window goes away, and that message boxes leave child widgets without
 * native windows and are no narrower than their title needs. The calls under test block until
 * their window has closed, so whatever closes it is arranged beforehand, by a polling timer or a
 * queued handler. The focus tests look directly after the close, then wait until the platform
 * names the same window as its focus window.
 */
#include "Recorder.h"

#include "platform/KeyboardHandBack.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "platform/WindowTitle.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace {

// A shown, active window of two boxes; the second one holds the focus.
class Beneath : public QDialog {
public:
    explicit Beneath(QWidget* parent = nullptr) : QDialog(parent) {
        auto* layout = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        layout->addWidget(first);
        layout->addWidget(second);
        show();
        activateWindow();
        // A window activated without a remembered focus widget picks the first in its tab order,
        // so finding the second box focused shows that the focus was restored and not merely
        // defaulted.
        second->setFocus();
    }

    bool holdsKeyboard() const {
        // Both calls give Qt's own record of activation and focus; the tests compare the
        // platform's view separately through focusWindow().
        return QApplication::activeWindow() == this && QApplication::focusWidget() == second;
    }

    QLineEdit* first;
    QLineEdit* second;
};

// Runs `act` on the first modal window other than `beneath` that is shown from now on.
void whenModalOpens(QWidget* beneath, std::function<void(QWidget&)> act) {
    // Owned by the application because this function returns at once; the ticks arrive later,
    // inside the event loop that the blocking call runs.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The QPointer turns null if the window beneath is destroyed before a tick. A null `below`
    // excludes no window, as the null modal is already ruled out.
    QObject::connect(timer, &QTimer::timeout, [timer, below = QPointer<QWidget>(beneath), act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == below || !modal->isVisible())
            return;
        // Stopped before `act` runs, since `act` may process events and a further tick would then
        // apply it a second time. deleteLater is used because the timer owns the connection whose
        // lambda is still executing.
        timer->stop();
        timer->deleteLater();
        act(*modal);
    });
    timer->start();
}

void closeNextModal(QWidget* beneath = nullptr) {
    whenModalOpens(beneath, [](QWidget& modal) { modal.close(); });
}

enum class Opened { ModalWindow, ModalWindowThroughHook, MessageBox, InputBox };

} // namespace

Q_DECLARE_METATYPE(Opened)

class WindowsBeneathTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever closed over it, the window beneath is active again at once, its box holding
    // the focus, and stays so once the platform has answered.
    void keyboardReturnsToTheWindowBeneath_data() {
        QTest::addColumn<Opened>("opened");
        QTest::newRow("modal window") << Opened::ModalWindow;
        QTest::newRow("modal window, test hook") << Opened::ModalWindowThroughHook;
        QTest::newRow("message box") << Opened::MessageBox;
        QTest::newRow("input box") << Opened::InputBox;
    }

    void keyboardReturnsToTheWindowBeneath() {
        QFETCH(Opened, opened);
        Beneath beneath;
        QVERIFY(QTest::qWaitForWindowActive(&beneath));
        QDialog modal(&beneath);
        switch (opened) {
        case Opened::ModalWindow:
            closeNextModal();
            platform::showModal(modal);
            break;
        case Opened::ModalWindowThroughHook: {
            ModalScript modals;
            // The handler makes `modal` the active window before it returns, so `beneath` has
            // really lost the keyboard by the time the final checks run.
            modals.handlers.enqueue([](QDialog& window) {
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
            });
            platform::showModal(modal);
            break;
        }
        case Opened::MessageBox:
            closeNextModal();
            platform::msgBox("Saved.", platform::Icon::Information, "Save Complete");
            break;
        case Opened::InputBox:
            closeNextModal();
            platform::inputBox("Your name");
            break;
        }
        // No events are processed between the close and this check, so a hand-back that waits for
        // the event loop fails here.
        QVERIFY(beneath.holdsKeyboard());
        QTRY_COMPARE(QGuiApplication::focusWindow(), beneath.windowHandle());
        // Gives late activation events from the platform time to arrive, as they could still move
        // the focus away.
        QTest::qWait(100);
        QVERIFY(beneath.holdsKeyboard());
    }

    // A working window that closes itself right after its message box leaves the keyboard to
    // the window it was opened over.
    void windowClosingAfterItsBoxLeavesTheKeyboardBelow() {
        Beneath main;
        QVERIFY(QTest::qWaitForWindowActive(&main));
        Beneath working(&main);
        // Beneath shows itself when constructed; it is hidden again so that showModal is what
        // opens it.
        working.hide();
        // Fires once showModal runs its event loop, so the box opens over a window that is already
        // modal.
        QTimer::singleShot(0, &working, [&] {
            // `working` is itself the active modal window when polling starts; without naming it
            // here the first tick could close it instead of the box.
            closeNextModal(&working);
            platform::msgBox("DEPARTMENT is Added in the Database.", platform::Icon::Information,
                             "Save Complete");
            working.accept();
        });
        platform::showModal(working);
        QVERIFY(main.holdsKeyboard());
        QTRY_COMPARE(QGuiApplication::focusWindow(), main.windowHandle());
        QTest::qWait(100);
        QVERIFY(main.holdsKeyboard());
    }

    void closedProgressWindowGivesTheKeyboardBack() {
        Beneath beneath;
        QVERIFY(QTest::qWaitForWindowActive(&beneath));
        {
            // No close() is called: the window goes away through its destructor at the end of this
            // block, and the checks after the block cover that case.
            QProgressDialog progress("Printing the report...", "Cancel", 0, 10, &beneath);
            progress.setWindowModality(Qt::ApplicationModal);
            platform::handBackWhenClosed(progress);
            progress.show();
            progress.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&progress));
        }
        QVERIFY(beneath.holdsKeyboard());
        QTRY_COMPARE(QGuiApplication::focusWindow(), beneath.windowHandle());
    }

    // An untitled box makes no control of the windows beneath it a native window of its own.
    void untitledBoxLeavesTheWindowsBeneathAlien() {
        Beneath main;
        QVERIFY(QTest::qWaitForWindowActive(&main));
        Beneath working(&main);
        QVERIFY(QTest::qWaitForWindowActive(&working));
        closeNextModal();
        platform::msgBox("Password not match in the said Username.!", platform::Icon::Critical,
                         QString(""));
        for (const QWidget* window :
             {static_cast<QWidget*>(&main), static_cast<QWidget*>(&working)})
            for (const QWidget* control : window->findChildren<QWidget*>()) {
                // `working` is a child of `main` by ownership, so findChildren returns it too, but
                // as a top-level window it rightly has a native window.
                if (control->isWindow())
                    continue;
                // internalWinId() only reads the handle. winId() would create one and so cause the
                // very state this check rules out.
                QVERIFY2(!control->testAttribute(Qt::WA_NativeWindow) && !control->internalWinId(),
                         qPrintable(control->metaObject()->className()));
            }
        QVERIFY(!main.testAttribute(Qt::WA_NativeWindow));
        QVERIFY(!working.testAttribute(Qt::WA_NativeWindow));
    }

    void boxIsWideEnoughForItsTitle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("short text") << "No item to Deduct.!"
                                    << "Deduction Failed";
        QTest::newRow("long title") << "Done."
                                    << "The report could not be printed on this printer";
        QTest::newRow("untitled") << "Password not match in the said Username.!"
                                  << "";
    }

    void boxIsWideEnoughForItsTitle() {
        QFETCH(QString, text);
        QFETCH(QString, title);
        int width = 0;
        // The width has to be read before the close, as msgBox returns only when the box is gone.
        whenModalOpens(nullptr, [&](QWidget& box) {
            width = box.width();
            box.close();
        });
        platform::msgBox(text, platform::Icon::Exclamation, title);
        QVERIFY(width >= platform::titleBarWidth(title));
    }
};

QTEST_MAIN(WindowsBeneathTest)
#include "tst_windowsbeneath.moc"
