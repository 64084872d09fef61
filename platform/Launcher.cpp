/*
 * Starts external programs and opens links, with a replaceable hook in front of each. startProgram
 * walks its candidates through start until one succeeds; openLink makes a single attempt.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

// The static local is built on first use, so a hook can be set at any point, even during static
// initialisation.
LaunchHook& launchHook() {
    static LaunchHook hook;
    return hook;
}

OpenLinkHook& openLinkHook() {
    static OpenLinkHook hook;
    return hook;
}

bool start(const QString& program) {
    // The hook's answer is final: on false the real program is not looked up.
    if (launchHook())
        return launchHook()(program);
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

} // namespace

QStringList calculatorPrograms() {
#ifdef Q_OS_WIN
    return {"calc"};
#else
    // Order is preference: the first one that starts wins.
    return {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
#endif
}

QStringList editorPrograms() {
#ifdef Q_OS_WIN
    return {"Notepad"};
#else
    return {"gedit", "gnome-text-editor", "kate",       "kwrite", "mousepad", "pluma",
            "xed",   "leafpad",           "featherpad", "xedit"};
#endif
}

bool startProgram(const QStringList& candidates) {
    for (const QString& program : candidates) {
        if (start(program))
            return true;
    }
    return false;
}

bool openLink(const QUrl& url) {
    if (openLinkHook())
        return openLinkHook()(url);
    return QDesktopServices::openUrl(url);
}

void setLaunchHook(LaunchHook hook) {
    // Passing an empty function restores real launching.
    launchHook() = std::move(hook);
}

void setOpenLinkHook(OpenLinkHook hook) {
    openLinkHook() = std::move(hook);
}

} // namespace platform
