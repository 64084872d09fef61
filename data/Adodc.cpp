/*
 * Presents one SQLite table or stored query as a list with a current row that can be read,
 * searched and written. selection_ supplies the SQL, index_ relates places in the list to row ids,
 * and cells_ keeps values already read. Refresh, search, narrow and empty decide which rows the
 * list has; the moves and scan choose the current one, which Update and Delete then address by row
 * id. Writes do not reload the list: they set written_, and the next find or scan, or a Refresh
 * that sees a new change stamp, picks them up. Counting is put off as long as possible, so several
 * methods have one path for a counted list and another for an uncounted one.
 */
#include "data/Adodc.h"

#include "data/Conditions.h"
#include "data/Statement.h"
#include "data/TableSql.h"

#include <QMetaMethod>

#include <sqlite3.h>

#include <algorithm>

namespace data {

namespace {

using Order = ListSelection::Order;

// A declared column type whose values are texts.
bool isTextType(const char* declared) {
    // SQLite gives a null declared type for a column that is an expression, which ends here as an
    // empty text and so as not text. "varchar(50)" becomes "VARCHAR(50)", contains CHAR and counts
    // as text.
    const QByteArray type = QByteArray(declared ? declared : "").toUpper();
    return type.contains("TEXT") || type.contains("CHAR") || type.contains("CLOB");
}

} // namespace

Adodc::Adodc(RecordSource source, QObject* parent)
    : QObject(parent), source_(std::move(source)), selection_(source_),
      connection_(std::make_shared<Connection>()),
      index_(selection_,
             [this](const QString& reason) { readFailure(unreadable(reason), Telling::Later); }) {}

Adodc::~Adodc() = default;

// A null connection is ignored and the old one kept. The key and the cached cells describe the old
// connection and are dropped; the row index is replaced by the next Refresh.
void Adodc::shareConnection(SharedConnection connection) {
    if (!connection)
        return;
    connection_ = std::move(connection);
    readKey_.clear();
    cells_.forget();
}

// Reads nothing. The list keeps its old rows until Refresh builds its key from the new selection.
void Adodc::setRecordSource(RecordSource source) {
    source_ = std::move(source);
    selection_.setSource(source_);
}

// The statement is prepared but not stepped, which is enough for SQLite to give names and declared
// types. Result column 0 is skipped, so list column 0 is result column 1.
bool Adodc::readColumns() {
    Statement stmt(*connection_,
                   tablesql::cells(selection_.table(), source_.columns, CellCache::blockRows),
                   Statement::Reuse::Kept);
    if (!stmt)
        return requeryFailed(unreadable(stmt.error()));
    // columns_ and textColumns_ run in parallel and are refilled together; narrow uses one index
    // for both.
    columns_.clear();
    textColumns_.clear();
    for (int c = 1; c < stmt.columnCount(); ++c) {
        columns_ << stmt.columnName(c);
        textColumns_.push_back(isTextType(sqlite3_column_decltype(stmt.handle(), c)));
    }
    return true;
}

bool Adodc::Refresh() {
    if (selection_.table().isEmpty())
        return requeryFailed(
            QString("The list \"%1\" is not in the database.").arg(source_.source));
    // A re-query ends any narrowing.
    selection_.endNarrowing();
    // Must be reset before replaceRows, which gives an emptied list no rows whatever was read.
    emptied_ = false;
    // The key describes what is read: the SQL, the search text, which the SQL may hold just as a
    // bound value, and the columns. The separator keeps the parts distinct, as "ab" with "c" and
    // "a" with "bc" would otherwise join to the same key.
    const QString key = selection_.select("rowid").text + QChar(0x1f) + selection_.searchText() +
                        QChar(0x1f) + source_.columns.join(QChar(0x1f));
    // Taken before the rows are read. A write that arrives during the read then leaves an older
    // stamp behind, and the next Refresh reads again.
    const Connection::Stamp stamp = connection_->changeStamp();
    // A narrowed or emptied list does not get here, because replaceRows clears readKey_. The first
    // row becomes current, as after a full read, but rowsChanged is not sent.
    if (key == readKey_ && stamp == readStamp_) {
        // Nothing changed since the last re-query: its rows stand.
        setCurrent(index_.hasRows() ? 0 : -1);
        return true;
    }
    bool hasRows = false;
    std::int64_t firstId = 0;
    if (!readColumns() || !anyRow(&hasRows, &firstId))
        return false;
    replaceRows(hasRows, firstId);
    // Stored after replaceRows, which clears the key; in the other order each Refresh would read
    // everything again.
    readKey_ = key;
    readStamp_ = stamp;
    return true;
}

// Fetches a single row to learn whether the list has rows and which id comes first, without
// counting. The outputs mean something only when the result is true.
bool Adodc::anyRow(bool* found, std::int64_t* firstId) {
    Sql sql = selection_.select("rowid");
    sql.text += " LIMIT 1";
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    *found = stmt.next();
    *firstId = *found ? stmt.integer(0) : 0;
    if (!stmt.ok())
        return requeryFailed(unreadable(stmt.error()));
    return true;
}

// May have to query the database for the count, so the moves avoid it while the list is uncounted.
int Adodc::RecordCount() const {
    return index_.count(*connection_);
}

// Drops what was derived from the old rows before telling listeners. rowsChanged goes out before
// currentChanged, so a listener told of the current row already knows the new list.
void Adodc::replaceRows(bool hasRows, std::int64_t firstId) {
    index_.reset(hasRows && !emptied_, firstId);
    readKey_.clear();
    failures_.reset();
    written_ = false;
    cells_.forget();
    emit rowsChanged();
    setCurrent(index_.hasRows() ? 0 : -1);
}

// Brings the list up to date after this object's own writes and, unlike Refresh, keeps a
// narrowing. If the read fails, written_ stays set and the next find or scan tries again.
void Adodc::followWrites(bool keepCurrent) {
    if (!written_)
        return;
    // The id is remembered because the place can shift: a row at place 3 moves to 4 when a new one
    // sorts in before it.
    const std::int64_t current = keepCurrent && hasCurrent() ? currentRowId() : 0;
    bool hasRows = false;
    std::int64_t firstId = 0;
    if (!anyRow(&hasRows, &firstId))
        return;
    replaceRows(hasRows, firstId);
    if (current != 0) {
        current_ = index_.positionOf(*connection_, current);
        // replaceRows has just announced the first row, so the restored place must be announced as
        // well.
        emit currentChanged(current_);
    }
}

// The change of source lasts: later Refresh calls read the stored query with this text, not the
// source given at construction.
bool Adodc::search(const QString& storedQuery, const QStringList& columns, const QString& text) {
    source_ = RecordSource::of(storedQuery);
    selection_.setSource(source_);
    selection_.setSearch(columns, text);
    return Refresh();
}

// Returns -1 for an unknown column, which the cell readers turn into no cell. With five columns,
// positions 0 to 4 are valid and 5 gives -1; names match without regard to case.
int Adodc::columnIndex(const ColumnRef& column) const {
    if (column.byPosition())
        return column.position() >= 0 && column.position() < columns_.size() ? column.position()
                                                                             : -1;
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(column.name(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Adodc::columnName(const ColumnRef& column) const {
    const int index = columnIndex(column);
    if (index >= 0)
        return columns_[index];
    // Before the first re-query a column is known only by its name.
    return column.byPosition() ? QString() : column.name();
}

// Does not check the range; -1 stands for no current row. The signal is sent even when the row
// stays the same.
void Adodc::setCurrent(int row) {
    current_ = row;
    emit currentChanged(current_);
}

void Adodc::setCurrentRow(int row) {
    setCurrent(row >= 0 && row < RecordCount() ? row : -1);
}

void Adodc::setCurrentById(std::int64_t rowId) {
    // The row's place in the list is worked out only when something asks for it.
    current_ = unknownPosition;
    currentId_ = rowId;
    // currentRow has to work out the place, which can cost a query, so this is done only when a
    // listener is connected.
    if (isSignalConnected(QMetaMethod::fromSignal(&Adodc::currentChanged)))
        emit currentChanged(currentRow());
}

// The first row's id is known without counting, whereas setCurrentRow would count the list to
// check the range.
void Adodc::MoveFirst() {
    if (!index_.counted())
        setCurrent(index_.hasRows() ? 0 : -1);
    else
        setCurrentRow(0);
}

void Adodc::MoveNext() {
    move(1);
}

void Adodc::MovePrevious() {
    move(-1);
}

void Adodc::MoveLast() {
    if (index_.counted() || !index_.hasRows()) {
        // An empty list gives 0 - 1 = -1, which setCurrentRow takes as no current row.
        setCurrentRow(RecordCount() - 1);
        return;
    }
    // A list not counted yet: its last row, without counting them all.
    Sql sql = selection_.select("rowid", {}, Order::Reverse);
    sql.text += " LIMIT 1";
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    if (stmt.next()) {
        setCurrentById(stmt.integer(0));
        return;
    }
    setCurrent(-1);
    if (!stmt.ok())
        readFailure(unreadable(stmt.error()), Telling::Now);
}

// Moving past either end leaves no current row instead of staying on the last one: in a counted
// list of 8 rows, MoveNext from row 7 asks for row 8 and gets -1.
void Adodc::move(int direction) {
    if (!hasCurrent()) {
        setCurrent(-1);
        return;
    }
    if (index_.counted()) {
        setCurrentRow(currentRow() + direction);
        return;
    }
    // A list not counted yet: the row next to the current one in the list's order, found
    // through the order column's index.
    const std::int64_t id = currentRowId();
    QVariant orderValue;
    if (!selection_.orderBy().isEmpty()) {
        // The current row's value in the order column comes from the cached cells if that column
        // is listed, otherwise from a query of its own. A null value leaves orderValue invalid.
        if (const Cell* cell = currentCell(columnIndex(selection_.orderBy()))) {
            if (cell->type == CellType::Text)
                orderValue = cell->text;
            else if (cell->type != CellType::Null)
                orderValue = cell->number;
        } else {
            Statement value(*connection_, tablesql::value(selection_.table(), selection_.orderBy()),
                            Statement::Reuse::Kept);
            value.bind(1, static_cast<qlonglong>(id));
            if (!value.next()) {
                setCurrent(-1);
                if (!value.ok())
                    readFailure(unreadable(value.error()), Telling::Now);
                return;
            }
            orderValue = value.value(0);
        }
    }
    // The statements are tried in the order given and the first that returns a row decides. An
    // empty result just leads to the next one, while an error ends the move.
    for (const Sql& sql : selection_.nextRows(id, orderValue, direction > 0)) {
        Statement next(*connection_, sql.text, Statement::Reuse::Kept);
        next.bindAll(sql.values);
        if (next.next()) {
            setCurrentById(next.integer(0));
            return;
        }
        if (!next.ok()) {
            setCurrent(-1);
            readFailure(unreadable(next.error()), Telling::Now);
            return;
        }
    }
    setCurrent(-1);
}

std::vector<Cell> Adodc::readRows(const std::vector<std::int64_t>& ids, int statementRows,
                                  QString* error) const {
    return readCells(*connection_, selection_.table(), source_.columns,
                     static_cast<std::size_t>(columns_.size()), ids, statementRows, error);
}

// Reads cells in blocks of rows. If a block had 64 rows and the list 5 columns, row 70, column 2
// would give first = 64 and at = 6 * 5 + 2 = 32. The pointer refers to the cache, so it should be
// used at once and not kept across a write or a re-query.
const Cell* Adodc::cellAt(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0 || column >= columns_.size())
        return nullptr;
    const int first = row - row % CellCache::blockRows;
    const auto at =
        static_cast<std::size_t>(row - first) * static_cast<std::size_t>(columns_.size()) +
        static_cast<std::size_t>(column);
    if (const Cell* kept = cells_.inBlock(first, at))
        return kept;
    std::vector<std::int64_t> ids;
    // The last block can be shorter than the others, so the ids stop at the end of the list.
    for (int i = first; i < std::min(first + CellCache::blockRows, RecordCount()); ++i)
        ids.push_back(index_.idAt(*connection_, i));
    QString error;
    const Cell* cell = cells_.keepBlock(first, readRows(ids, CellCache::blockRows, &error), at);
    if (!error.isEmpty())
        readFailure(unreadable(error), Telling::Later);
    return cell;
}

const Cell* Adodc::currentCell(int column) const {
    // In a list counted already, by its place; otherwise by its row id.
    if (current_ >= 0 && index_.counted())
        return cellAt(current_, column);
    if (!hasCurrent() || column < 0 || column >= columns_.size())
        return nullptr;
    const std::int64_t id = currentRowId();
    // The whole row is read and kept, so asking for several columns of the same row costs one
    // read.
    const std::vector<Cell>* row = cells_.ofRow(id);
    if (!row) {
        QString error;
        row = &cells_.keepRow(id, readRows({id}, 1, &error));
        if (!error.isEmpty())
            readFailure(unreadable(error), Telling::Later);
    }
    return &(*row)[static_cast<std::size_t>(column)];
}

// Returns up to limit row ids in list order. An empty vector means no match, no value means the
// search failed and has been reported. Conditions that SQL can decide go into the statement; the
// rest are checked against the cells of each row it returns.
std::optional<std::vector<std::int64_t>> Adodc::matching(const std::vector<Condition>& conditions,
                                                         std::size_t limit) {
    const ConditionTest test = conditionTest(
        conditions, [this](const ColumnRef& column) { return columnIndex(column); }, columns_,
        textColumns_);
    if (test.holdsForNone)
        return std::vector<std::int64_t>{};
    Sql sql = selection_.select("rowid", test.where);
    // Appended after the selection's own values, because binding follows the order of the
    // placeholders.
    sql.values += test.values;
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    std::vector<std::int64_t> found;
    QString error;
    while (found.size() < limit && error.isEmpty() && stmt.next()) {
        const std::int64_t id = stmt.integer(0);
        const std::vector<Cell> cells =
            test.checks.empty() ? std::vector<Cell>() : readRows({id}, 1, &error);
        // With no checks left, all_of is true for the empty range and the row found by SQL counts
        // as a match.
        const bool all =
            std::all_of(test.checks.begin(), test.checks.end(), [&](const auto& check) {
                return holds(cells[static_cast<std::size_t>(check.first)], *check.second);
            });
        if (all)
            found.push_back(id);
    }
    if (!stmt.ok() || !error.isEmpty()) {
        readFailure(QString("The list \"%1\" could not be searched.\n%2")
                        .arg(source_.source, stmt.ok() ? error : stmt.error()),
                    Telling::Now);
        return std::nullopt;
    }
    return found;
}

// Returns a place in the list and leaves the current row where it was, unlike scan.
int Adodc::find(const std::vector<Condition>& conditions) {
    followWrites(true);
    if (!index_.hasRows())
        return -1;
    const auto found = matching(conditions, 1);
    return found && !found->empty() ? index_.positionOf(*connection_, found->front()) : -1;
}

// Makes the first match current, or leaves no current row when there is none. The result is false
// for a failed search too, so a caller that needs the difference has to ask readFailed.
bool Adodc::scan(const std::vector<Condition>& conditions) {
    followWrites(false);
    if (!index_.hasRows())
        return false;
    const auto found = matching(conditions, 1);
    if (!found || found->empty()) {
        setCurrent(-1);
        return false;
    }
    setCurrentById(found->front());
    return true;
}

int Adodc::currentRow() const {
    // The place found is stored, so the lookup runs once per row chosen by id.
    if (current_ == unknownPosition)
        current_ = index_.positionOf(*connection_, currentId_);
    return current_;
}

QString Adodc::text(const ColumnRef& column) const {
    const Cell* cell = currentCell(columnIndex(column));
    return cell ? cell->text : QString();
}

// No row, a null and a text that is not a number all give 0.0, so the result alone does not show
// which it was.
double Adodc::number(const ColumnRef& column) const {
    const Cell* cell = currentCell(columnIndex(column));
    if (!cell || cell->type == CellType::Null)
        return 0.0;
    if (cell->type == CellType::Text)
        return parseNumber(cell->text).value_or(0.0);
    return cell->number;
}

QString Adodc::text(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    return cell ? cell->text : QString();
}

bool Adodc::isNull(int row, int column) const {
    const Cell* cell = cellAt(row, column);
    // A place outside the list counts as null.
    return !cell || cell->type == CellType::Null;
}

// Expects a current row, which callers check with hasCurrent. The first two cases answer from ids
// already known and spare an uncounted list the lookup by place.
std::int64_t Adodc::currentRowId() const {
    if (current_ == unknownPosition)
        return currentId_;
    if (current_ == 0 && !index_.counted())
        return index_.firstId();
    return index_.idAt(*connection_, current_);
}

// The new row does not become current, and the list shows it after the next re-read.
bool Adodc::AddNew(const std::vector<Assignment>& values) {
    const QString& table = selection_.table();
    QStringList names;
    std::vector<QVariant> bound;
    for (const Assignment& assignment : values) {
        const QString name = columnName(assignment.column);
        // A position outside the list gives an empty name and is refused here. An unknown name is
        // passed on, and the database refuses the statement.
        if (name.isEmpty())
            return fail(
                QString("The new row could not be added to %1: it has no such column.").arg(table));
        names << name;
        bound.push_back(assignment.value);
    }
    return write(tablesql::insert(table, names), bound,
                 QString("The new row could not be added to %1.").arg(table), false);
}

bool Adodc::Update(const std::vector<Assignment>& values) {
    const QString& table = selection_.table();
    const QString failure = QString("The change could not be saved in %1.").arg(table);
    if (!hasCurrent())
        return fail(failure + "\nNo row is chosen.");
    QStringList names;
    std::vector<QVariant> bound;
    for (const Assignment& assignment : values) {
        const QString name = columnName(assignment.column);
        if (name.isEmpty())
            return fail(failure + "\nThe list has no such column.");
        names << name;
        bound.push_back(assignment.value);
    }
    // The row id is bound after the column values: with the four values the supplier form passes,
    // they take parameters 1 to 4 and the id takes 5.
    bound.push_back(static_cast<qlonglong>(currentRowId()));
    return write(tablesql::update(table, names), bound, failure, true);
}

// The current row is left on the deleted one until the list is read again.
bool Adodc::Delete() {
    const QString& table = selection_.table();
    const QString failure = QString("The row could not be deleted from %1.").arg(table);
    if (!hasCurrent())
        return fail(failure + "\nNo row is chosen.");
    return write(tablesql::remove(table), {static_cast<qlonglong>(currentRowId())}, failure, true);
}

bool Adodc::write(const QString& sql, const std::vector<QVariant>& values, const QString& failure,
                  bool needsOneRow) {
    if (selection_.table().isEmpty())
        return fail(QString("The list \"%1\" is not in the database.").arg(source_.source));
    Statement stmt(*connection_, sql, Statement::Reuse::Kept);
    // SQLite numbers its parameters from 1, hence the offset.
    for (std::size_t i = 0; i < values.size(); ++i)
        stmt.bind(static_cast<int>(i) + 1, values[i]);
    if (!stmt.run())
        return fail(failure + "\n" + stmt.error());
    // Set before the row count is checked, so a list whose row has vanished is also read again by
    // the next find or scan.
    written_ = true;
    cells_.forget();
    // An update or delete by row id that meets no row is no error to SQLite; the change count of 0
    // is what reveals it.
    if (needsOneRow && sqlite3_changes(connection_->handle()) != 1)
        return fail(failure + "\nThe row is no longer in the database.");
    return true;
}

void Adodc::narrow(const QString& column, const QString& value) {
    // Rows whose column equals the value exactly; no row holds empty text.
    const int index = columnIndex(column);
    // A text column is compared with the text and another column with the parsed number. A value
    // that is no number cannot match there, so the list becomes empty without a query.
    if (index < 0 || value.isEmpty()) {
        emptied_ = true;
    } else if (textColumns_[static_cast<std::size_t>(index)]) {
        selection_.narrow(columns_[index], value);
    } else if (const std::optional<double> number = parseNumber(value)) {
        selection_.narrow(columns_[index], *number);
    } else {
        emptied_ = true;
    }
    bool hasRows = false;
    std::int64_t firstId = 0;
    const bool read = emptied_ || anyRow(&hasRows, &firstId);
    // After a failed read the list shows no rows, so the rows of the earlier selection are not
    // mistaken for the narrowed ones.
    if (!read)
        emptied_ = true;
    replaceRows(hasRows, firstId);
    // Has to follow replaceRows, which resets failures_.
    if (!read)
        failures_.toldNow();
}

// Needs no database access; the next Refresh brings the rows back.
void Adodc::empty() {
    emptied_ = true;
    replaceRows(false, 0);
}

QString Adodc::unreadable(const QString& reason) const {
    return QString("The list \"%1\" could not be read.\n%2").arg(source_.source, reason);
}

// With the key cleared, the next Refresh cannot take the shortcut and tries the read again. The
// result is false, so callers can report and return in one statement.
bool Adodc::requeryFailed(const QString& what) {
    failures_.toldNow();
    readKey_.clear();
    return fail(what);
}

void Adodc::readFailure(const QString& what, Telling telling) const {
    // The next re-query reads everything again, whatever the database's state.
    readKey_.clear();
    failures_.note(what, connection_, this, telling == Telling::Now);
}

bool Adodc::fail(const QString& what) const {
    connection_->reportFailure({what});
    return false;
}

} // namespace data
