#pragma once

#include "data/SignInState.h"

#include <QString>

#include <optional>

namespace data {
class Connection;
}

namespace catalogues {

// The steps that the catalogue windows share.

// The level test of a catalogue write, at the moment of the write; a limited user is refused.
bool administratorMayWrite(const data::SignInState& state);

// Whether any row of the whole table holds the code in the column, whatever a window's search
// shows; no value when the table cannot be read (told to the user as "Database Error").
std::optional<bool> codeHeld(data::Connection& connection, const QString& table,
                             const QString& column, const QString& code);

} // namespace catalogues
