/*
 * Puts two tests before a catalogue write: the user's level, and a lookup that tells a held code,
 * a free code and a failed read apart.
 */
#include "catalogues/CatalogueParts.h"

#include "data/Names.h"
#include "data/RequestDenied.h"
#include "data/Statement.h"
#include "platform/MessageBox.h"

namespace catalogues {

bool administratorMayWrite(const data::SignInState& state) {
    return data::administratorOrDenied(state, {"You cannot change the catalogues.!",
                                               "Please contact the ADMINISTRATOR of this system.",
                                               "You are a LIMITED User."});
}

std::optional<bool> codeHeld(data::Connection& connection, const QString& table,
                             const QString& column, const QString& code) {
    // Table and column names cannot be bound in SQL, so they go in quoted; the code itself is
    // bound.
    data::Statement held(connection,
                         QString("SELECT 1 FROM %1 WHERE %2 = ?1 LIMIT 1")
                             .arg(data::quotedName(table), data::quotedName(column)),
                         data::Statement::Reuse::Kept);
    held.bind(1, code);
    const bool found = held.next();
    // A failed read also yields no row, so the error is tested before "not found" is believed.
    if (!held.ok()) {
        platform::msgBox({QString("The codes of %1 could not be read.").arg(table), held.error()},
                         platform::Icon::Critical, "Database Error");
        return std::nullopt;
    }
    return found;
}

} // namespace catalogues
