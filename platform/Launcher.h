#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// The calculators and text editors tried in turn, by program name.
QStringList calculatorPrograms();
QStringList editorPrograms();

// Starts the first of the programs that is found on the search path and starts, without
// waiting for it. False when none could be started.
bool startProgram(const QStringList& candidates);

// Opens a mail or web link with the desktop's own program for it. False when that failed.
bool openLink(const QUrl& url);

// Test hooks: while set, each candidate's name is offered to the launch hook in turn instead
// of being looked up and started (it returns whether that one started), and links go to the
// link hook instead of the desktop.
using LaunchHook = std::function<bool(const QString& program)>;
void setLaunchHook(LaunchHook hook);
using OpenLinkHook = std::function<bool(const QUrl&)>;
void setOpenLinkHook(OpenLinkHook hook);

} // namespace platform
