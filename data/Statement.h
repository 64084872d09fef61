#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

class Connection;

// One SQL statement on a connection. It is prepared when made (opening the connection when
// needed) and finalized when it goes. Values are bound by index (from 1); every bind is
// checked. The first failure (prepare, bind or step) is kept: the statement then never runs,
// every later step fails, and error() tells why.
//
//     data::Statement stmt(connection, "SELECT Qty FROM Receive WHERE ItemCode = ?");
//     stmt.bind(1, code);
//     while (stmt.next())
//         total += stmt.number(0);
//     if (!stmt.ok())
//         ... stmt.error() ...
class Statement {
public:
    // A kept statement is prepared once per connection and reused by later Statements with the
    // same text; it is finalized when the connection closes.
    enum class Reuse : std::uint8_t { Once, Kept };

    Statement(Connection& connection, const QString& sql, Reuse reuse = Reuse::Once);
    // On a handle opened elsewhere (a file of its own, not the stock database's connection).
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return error_.isEmpty(); }
    explicit operator bool() const { return ok(); }
    // The database's reason for the first failure; empty while all went well.
    QString error() const { return error_; }

    // A null QVariant binds NULL; a double or float binds a real; an integer or bool binds an
    // integer; anything else binds its text (an empty text stays an empty text).
    bool bind(int index, const QVariant& value);
    // Binds values to 1, 2, 3, ... in order.
    bool bindAll(const QVariantList& values);

    // Steps to the next row: true while a row is there to read; false at the end or on
    // failure (then ok() is false).
    bool next();
    // Runs a statement that returns no rows (or whose rows are not wanted) to its end.
    bool run();
    // Makes the statement ready to run again with new values; bindings are cleared.
    void reset();

    // Columns of the current row, counted from 0.
    int columnCount() const;
    QString columnName(int column) const;
    bool isNull(int column) const;
    // A real number, as opposed to an integer, a text or no value.
    bool isReal(int column) const;
    // Empty text for a null value.
    QString text(int column) const;
    // 0 for a null value.
    double number(int column) const;
    std::int64_t integer(int column) const;
    // Null, integer, real or text, as the database holds it.
    QVariant value(int column) const;
    // The column's text in UTF-8 without a copy, as text() reads it; valid until the next
    // step or reset.
    std::string_view utf8(int column) const;

    // For the data layer's own reads of raw cells.
    sqlite3_stmt* handle() const { return stmt_; }

private:
    void prepare(const QString& sql);
    bool failWithHandle();

    Connection* connection_ = nullptr;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    Reuse reuse_ = Reuse::Once;
    std::string key_;
    QString error_;
};

} // namespace data
