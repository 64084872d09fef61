/*
 * Runs a group of database writes as one unit on a shared connection. The constructor opens either
 * a real transaction or, inside one, a savepoint; commit or the destructor then closes it. Two
 * flags, began_ and finished_, make sure a scope is closed once and only if it opened.
 */
#include "data/Transaction.h"

#include "data/Connection.h"

#include <sqlite3.h>

namespace data {

Transaction::Transaction(Connection& connection) : connection_(connection) {
    sqlite3* db = connection_.handle();
    if (!db) {
        report("The changes could not be started in the database.", connection_.lastError());
        return;
    }
    // SQLite's autocommit is off (0) while a transaction is open, so this must be read before the
    // statement below changes it.
    nested_ = sqlite3_get_autocommit(db) == 0;
    if (!connection_.execute(nested_ ? "SAVEPOINT ledgrim_scope" : "BEGIN IMMEDIATE")) {
        report("The changes could not be started in the database.", connection_.lastError());
        return;
    }
    began_ = true;
    connection_.scopeBegan();
}

Transaction::~Transaction() {
    if (began_ && !finished_)
        rollBack();
}

void Transaction::report(const QString& what, const QString& reason) {
    connection_.reportFailure({what, reason});
}

bool Transaction::commit() {
    if (!began_ || finished_)
        return false;
    finished_ = true;
    if (connection_.execute(nested_ ? "RELEASE ledgrim_scope" : "COMMIT")) {
        connection_.scopeEnded(false);
        return true;
    }
    // Told once the changes are undone.
    report("The changes could not be saved in the database.", connection_.lastError());
    rollBack();
    return false;
}

void Transaction::rollBack() {
    finished_ = true;
    bool undone = true;
    // A connection closed meanwhile (a restore) holds no transaction to undo.
    if (connection_.isOpen()) {
        // ROLLBACK TO undoes the writes but leaves the savepoint open, hence the RELEASE after it.
        if (nested_)
            undone = connection_.execute("ROLLBACK TO ledgrim_scope; RELEASE ledgrim_scope");
        // A failed commit may have undone the transaction already.
        else if (sqlite3_get_autocommit(connection_.handle()) == 0)
            undone = connection_.execute("ROLLBACK");
    }
    // Runs for a closed connection too, so that each scopeBegan gets its scopeEnded.
    connection_.scopeEnded(true, undone ? QString() : connection_.lastError());
}

} // namespace data
