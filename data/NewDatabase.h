#pragma once

#include <QString>

#include <optional>

namespace data {

// The values a new database starts with: the first administrator, the unlock code and the
// two officers' names.
struct FirstValues {
    QString lastname;
    QString firstname;
    QString middleInitial;
    QString username;
    QString password;
    QString unlockCode;
    QString schoolPresident;
    QString hrmoOfficer;
};

// Creates DataBase/db2.sqlite from the schema and the empty folder DbBackup/ under the
// program folder. Refuses an existing database; leaves nothing half-made on failure.
// Returns the reason on failure.
std::optional<QString> createDatabase(const QString& programFolder, const FirstValues& values);

} // namespace data
