#pragma once

#include "data/Cells.h"
#include "data/Connection.h"
#include "data/ListSelection.h"
#include "data/ReadFailures.h"
#include "data/RecordSource.h"
#include "data/RowIndex.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

namespace data {

// The data control: a list of rows read from one record source, with a current row. Every
// operation that fails tells the user what failed and returns false; the caller skips its
// later steps. It holds the rows' ids in the list's order and reads a row's cells when they
// are first shown or asked for; scans run in the database over the list in its order, and a
// scan after a write finds the rows as they are since the write.
//
// A read that fails (the database locked by another program) leaves empty text and 0 where
// the values would be, and readFailed() says so until the next re-query; the failure is told
// once. Reads made by an accessor (text, number, RecordCount, currentRow: a grid's paint) tell
// it from the event loop, never from inside the accessor.
//
// Its parts: the SQL of its list (ListSelection), the row ids and places (RowIndex), the cells
// read (Cells), the scan's conditions (Conditions), the steps on its table's rows (TableSql)
// and the telling of failed reads (ReadFailures). It keeps the current row and runs each
// operation through them.
class Adodc : public QObject {
    Q_OBJECT
public:
    explicit Adodc(RecordSource source, QObject* parent = nullptr);
    ~Adodc() override;

    const RecordSource& recordSource() const { return source_; }
    // A new record source ends any live search.
    void setRecordSource(RecordSource source);

    // Re-query: read the rows again (under the live search in force, if any); the first row
    // becomes current. When nothing in the database has changed since the last re-query of
    // the same source, the rows held are those already, and nothing is read.
    bool Refresh();

    // Live search: the record source becomes every column of the stored query, kept to rows
    // in which at least one listed column begins with the text (any letter case; the text
    // stands for itself). Rows whose listed columns are all empty are never kept.
    bool search(const QString& storedQuery, const QStringList& columns, const QString& text);

    // A read failed since the last re-query (or the re-query itself): values read since may
    // be empty or 0 where the database holds others. Already told to the user.
    bool readFailed() const { return failures_.any(); }

    // Counted when first asked for after a re-query.
    int RecordCount() const;
    QStringList columnNames() const { return columns_; }
    int columnIndex(const ColumnRef& column) const; // -1 when there is no such column

    // The current row (0-based among the rows held), or -1 when there is none.
    int currentRow() const;
    bool hasCurrent() const { return current_ != -1; }
    void setCurrentRow(int row);
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // Finds the first row, from the first, where every condition holds; it becomes current.
    // No match leaves no row current. A null column satisfies no condition.
    bool scan(const std::vector<Condition>& conditions);
    // The row a scan would find, or -1; the current row stays as it is.
    int find(const std::vector<Condition>& conditions);

    // A column of the current row; empty text when it holds no value or no row is current.
    QString text(const ColumnRef& column) const;
    // A column of the current row as a number: 0 when it holds no value, empty text or text
    // that is no number, or when no row is current.
    double number(const ColumnRef& column) const;
    // A column of any held row (for bound controls).
    QString text(int row, int column) const;
    bool isNull(int row, int column) const;

    // Adds a row to the record source's table; unset columns keep the database default.
    bool AddNew(const std::vector<Assignment>& values);
    // Changes the current row in place and commits before returning.
    bool Update(const std::vector<Assignment>& values);
    // Removes the current row from the database.
    bool Delete();

    // Keeps only the held rows whose column equals the value exactly; the first becomes current.
    void narrow(const QString& column, const QString& value);
    // Drops every held row until the next re-query.
    void empty();

    // The connection this data control reads and writes through: its own, or one shared
    // with other data controls (of one window) so that their writes join one transaction.
    Connection& connection() const { return *connection_; }
    void shareConnection(SharedConnection connection);

    // Closes the connection; the next operation opens it again.
    void closeConnection() { connection_->close(); }

signals:
    // The held rows changed (re-query, search, narrowing, emptying).
    void rowsChanged();
    // Also sent, with the row's place worked out, after a scan or a move when something
    // listens.
    void currentChanged(int row);

private:
    // How a failed read is told: at once (a step of a handler), or from the event loop (an
    // accessor, which may run inside a paint).
    enum class Telling : std::uint8_t { Now, Later };

    bool readColumns();
    // Whether the list has a row, and the first one's id; false on failure (told).
    bool anyRow(bool* found, std::int64_t* firstId);
    // The held rows changed or may no longer be those the database would give.
    void replaceRows(bool hasRows, std::int64_t firstId);
    // After a write the database's rows may differ from those held: the list is read again,
    // the current row kept (when `keepCurrent`) by its row id.
    void followWrites(bool keepCurrent);
    // The row ids of the rows (in the list's order, at most `limit`) where every condition
    // holds; no value on failure (told).
    std::optional<std::vector<std::int64_t>> matching(const std::vector<Condition>& conditions,
                                                      std::size_t limit);
    bool write(const QString& sql, const std::vector<QVariant>& values, const QString& failure,
               bool needsOneRow);

    QString columnName(const ColumnRef& column) const;
    const Cell* cellAt(int row, int column) const;
    const Cell* currentCell(int column) const;
    std::vector<Cell> readRows(const std::vector<std::int64_t>& ids, int statementRows,
                               QString* error) const;
    std::int64_t currentRowId() const;
    void setCurrent(int row);
    void setCurrentById(std::int64_t rowId);
    void move(int direction);

    bool fail(const QString& what) const;
    // A read of the rows failed: what is held may not be what the database holds. The next
    // re-query reads everything again.
    void readFailure(const QString& what, Telling telling) const;
    bool requeryFailed(const QString& what);
    QString unreadable(const QString& reason) const;

    RecordSource source_;
    ListSelection selection_;
    SharedConnection connection_;

    QStringList columns_;
    // Columns whose values are texts (compared in the database); others are numbers.
    std::vector<bool> textColumns_;
    // Narrowed to no rows at all, until the next re-query.
    bool emptied_ = false;
    RowIndex index_;
    // The current row's position; unknownPosition for a row found by a scan whose position
    // nobody asked for yet (currentId_ then names it).
    static constexpr int unknownPosition = -2;
    mutable int current_ = -1;
    std::int64_t currentId_ = 0;
    mutable CellCache cells_;
    // What the last re-query read, and the database's state then: a re-query of the same
    // source over an unchanged database reads nothing again.
    mutable QString readKey_;
    Connection::Stamp readStamp_;
    mutable ReadFailures failures_;
    // A row was written since the last re-query.
    bool written_ = false;
};

} // namespace data
