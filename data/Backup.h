#pragma once

#include <QString>

#include <optional>

namespace data {

// Writes a consistent copy of the stock database over DbBackup/db2.sqlite, replacing the
// previous back-up. The folder DbBackup/ must exist. Returns the reason on failure; the
// previous back-up is then left as it was.
std::optional<QString> backUpDatabase();

// Puts the back-up in place of the stock database, after checking that it is a sound
// database holding the system's tables. Closes every open connection of the program first;
// each reopens at its next use. Returns the reason on failure; the database is then left
// as it was.
std::optional<QString> restoreDatabase();

} // namespace data
