#include "platform/WindowTitle.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

#ifdef LEDGRIM_X11
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace platform {

namespace {

#ifdef LEDGRIM_X11
xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, length, name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The window manager reads _NET_WM_NAME before WM_NAME; the platform fills it with the
// application's name when the title is empty, so it is emptied again here.
void emptyX11Title(QWidget& window) {
    if (QGuiApplication::platformName() != "xcb")
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.internalWinId())
        return;
    const xcb_atom_t name = atomNamed(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomNamed(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.internalWinId()), name, utf8, 8, 0,
                        nullptr);
    xcb_flush(connection);
}
#else
void emptyX11Title(QWidget&) {}
#endif

constexpr char emptyTitleName[] = "emptyTitleOnShow";

// Empties the title each time the window is shown: its platform window exists by then, and
// the window manager has not seen it yet. Asking for the window's id any earlier would mark
// the window native, and Qt would then make every control of the window beneath native too.
class EmptyTitleOnShow : public QObject {
public:
    explicit EmptyTitleOnShow(QWidget& window) : QObject(&window) {
        setObjectName(emptyTitleName);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window->windowTitle().isEmpty())
            emptyX11Title(*window);
        return false;
    }
};

} // namespace

int titleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The frame's icon and three buttons with their gaps, about a line and a half each, and a
    // margin for a title-bar font a little larger than the program's.
    const int frameRoom = 8 * metrics.height();
    return metrics.horizontalAdvance(title) + frameRoom;
}

void setShownTitle(QWidget& window, const QString& title) {
    window.setWindowTitle(title);
    if (!title.isEmpty() || !window.isWindow() ||
        window.findChild<QObject*>(emptyTitleName, Qt::FindDirectChildrenOnly))
        return;
    new EmptyTitleOnShow(window);
}

} // namespace platform
