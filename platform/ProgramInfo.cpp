/*
 * Keeps a folder and a title in function-local statics and falls back to QCoreApplication's values
 * while they are empty.
 */
#include "platform/ProgramInfo.h"

#include <QCoreApplication>

namespace platform {

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

QString& title() {
    static QString text;
    return text;
}

} // namespace

QString programFolder() {
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

// An empty folder removes the override, so programFolder returns the executable's own directory
// again.
void setProgramFolder(const QString& folder) {
    folderOverride() = folder;
}

QString programTitle() {
    return title().isEmpty() ? QCoreApplication::applicationName() : title();
}

void setProgramTitle(const QString& text) {
    title() = text;
}

QString programVersion() {
    return QCoreApplication::applicationVersion();
}

} // namespace platform
