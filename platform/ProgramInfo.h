#pragma once

#include <QString>

namespace platform {

// The folder that holds the program; DataBase/ and DbBackup/ lie under it.
QString programFolder();
// Points the program at another folder (tests use a temporary one).
void setProgramFolder(const QString& folder);

QString programTitle();
void setProgramTitle(const QString& title);

QString programVersion();

} // namespace platform
