#include "data/Transaction.h"

#include "data/Connection.h"
#include "platform/MessageBox.h"

#include <sqlite3.h>

namespace data {

namespace {

void report(const QString& what, const QString& reason) {
    platform::msgBox(QStringList{what, reason}, platform::Icon::Critical, "Database Error");
}

} // namespace

Transaction::Transaction(Connection& connection) : connection_(connection) {
    sqlite3* db = connection_.handle();
    if (!db) {
        report("The changes could not be started in the database.", connection_.lastError());
        return;
    }
    nested_ = sqlite3_get_autocommit(db) == 0;
    if (!connection_.execute(nested_ ? "SAVEPOINT ledgrim_scope" : "BEGIN IMMEDIATE")) {
        report("The changes could not be started in the database.", connection_.lastError());
        return;
    }
    began_ = true;
}

Transaction::~Transaction() {
    if (began_ && !finished_)
        rollBack();
}

bool Transaction::commit() {
    if (!began_ || finished_)
        return false;
    finished_ = true;
    if (connection_.execute(nested_ ? "RELEASE ledgrim_scope" : "COMMIT"))
        return true;
    const QString reason = connection_.lastError();
    rollBack();
    report("The changes could not be saved in the database; none of them was kept.", reason);
    return false;
}

void Transaction::rollBack() {
    finished_ = true;
    // A connection closed meanwhile (a restore) holds no transaction to undo.
    if (!connection_.isOpen())
        return;
    if (nested_) {
        connection_.execute("ROLLBACK TO ledgrim_scope; RELEASE ledgrim_scope");
        return;
    }
    // A failed commit may have undone the transaction already.
    if (sqlite3_get_autocommit(connection_.handle()) == 0)
        connection_.execute("ROLLBACK");
}

} // namespace data
