#include "data/Connection.h"
#include "data/InstanceGuard.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/ProgramInfo.h"
#include "platform/Settings.h"
#include "shell/LoginForm.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

#include <iostream>
#include <string_view>

namespace {

// Whether Qt has a window system to reach: a display, or a platform named explicitly.
// Without one it ends with a message about reinstalling.
bool windowSystemNamed(int argc, char* argv[]) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    for (int i = 1; i < argc; ++i)
        if (const std::string_view arg = argv[i]; arg == "-platform" || arg == "--platform")
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!windowSystemNamed(argc, argv)) {
        std::cerr << "Ledgrim needs a desktop session: no display is set (DISPLAY or "
                     "WAYLAND_DISPLAY). Start it from a terminal on the desktop.\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(platform::settings::programTitle);
    QApplication::setApplicationVersion(LEDGRIM_VERSION);
    platform::setProgramTitle(platform::settings::programTitle);
    platform::installFontSubstitutions();
    QApplication::setWindowIcon(QIcon(platform::picture("app")));

    if (!QFileInfo::exists(data::databasePath())) {
        platform::msgBox({"The stock database " + data::databasePath() + " does not exist.",
                          "Create it with ledgrim-newdb (the ./run script does that), then start " +
                              platform::settings::programTitle + " again."},
                         platform::Icon::Critical);
        return 1;
    }
    // Held until the program ends, however it ends.
    const data::InstanceGuard guard(data::databasePath());
    if (!guard.held()) {
        platform::msgBox(guard.error(), platform::Icon::Critical);
        return 1;
    }

    shell::Shell shell;
    // Freed when it closes, with the accounts it read and its connection.
    auto* login = new shell::LoginForm(shell);
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->show();
    return QApplication::exec();
}
