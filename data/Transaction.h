#pragma once

#include <QString>

namespace data {

class Connection;

// A save that writes several rows, as one change of the database:
//
//     data::Transaction scope(connection);
//     if (!scope.began())
//         return;            // already shown to the user
//     ... writes through data controls sharing the connection ...
//     if (!scope.commit())
//         return;            // shown, and every write of the scope undone
//
// Leaving the scope without a commit (a failed write, an early return) undoes every write
// made inside it. Inside another scope on the same connection it nests: its writes are kept
// or undone with the outer scope's. A failure told through the connection while the scope is
// open (Connection::reportFailure) is shown once the outermost scope has ended: one message,
// the first failure, never while the scope still holds the database. A rollback that fails
// is told too, with the database's reason.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool began() const { return began_; }
    // Stores every write of the scope, once. On failure they are undone, the user is then shown
    // "Database Error" naming what failed, and the result is false.
    bool commit();

private:
    void rollBack();
    void report(const QString& what, const QString& reason);

    Connection& connection_;
    bool began_ = false;
    bool finished_ = false;
    bool nested_ = false;
};

} // namespace data
