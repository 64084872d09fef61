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

int main(int argc, char* argv[]) {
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
