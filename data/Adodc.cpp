#include "data/Adodc.h"

#include "data/Credential.h"
#include "data/Names.h"
#include "data/Quantities.h"
#include "data/Statement.h"

#include <QMetaMethod>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace data {

namespace {

// Rows whose cells are read together, and how many such blocks are kept.
constexpr int blockRows = 32;
constexpr std::size_t keptBlocks = 32;
// Row ids read together.
constexpr std::size_t chunkRows = 1024;

// The whole text as a number, read the same under every locale.
std::optional<double> parseNumber(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    double value = 0;
    const char* end = bytes.constData() + bytes.size();
    const auto result = std::from_chars(bytes.constData(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

// The cells of up to `rows` rows (a block, or one), found by their row ids.
QString rowsSql(const QString& table, const QStringList& columns, int rows = blockRows) {
    QStringList names;
    for (const QString& column : columns)
        names << quotedName(column);
    QStringList marks;
    for (int i = 0; i < rows; ++i)
        marks << "?";
    return QString("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
        .arg(columns.isEmpty() ? QString("*") : names.join(", "), quotedName(table),
             marks.join(","));
}

// A declared column type whose values are texts.
bool isTextType(const char* declared) {
    const QByteArray type = QByteArray(declared ? declared : "").toUpper();
    return type.contains("TEXT") || type.contains("CHAR") || type.contains("CLOB");
}

} // namespace

Adodc::Adodc(RecordSource source, QObject* parent)
    : QObject(parent), source_(std::move(source)), baseTable_(baseTable(source_.source)),
      connection_(std::make_shared<Connection>()) {}

Adodc::~Adodc() = default;

void Adodc::shareConnection(SharedConnection connection) {
    if (!connection)
        return;
    connection_ = std::move(connection);
    readKey_.clear();
    forgetCells();
}

void Adodc::setRecordSource(RecordSource source) {
    narrowing_.clear();
    narrowingValues_.clear();
    source_ = std::move(source);
    baseTable_ = baseTable(source_.source);
    searchColumns_.clear();
    searchText_.clear();
}

Adodc::Sql Adodc::select(const QString& what, const QStringList& conditions, Order order) const {
    Sql sql{QString("SELECT %1 FROM %2").arg(what, quotedName(baseTable_)), {}};
    QStringList where;
    if (!searchColumns_.isEmpty()) {
        QStringList tests;
        for (const QString& column : searchColumns_)
            tests << QString("ledgrim_prefix(%1, ?1)").arg(quotedName(column));
        where << "(" + tests.join(" OR ") + ")";
        sql.values << searchText_;
    }
    where += narrowing_;
    sql.values += narrowingValues_;
    where += conditions;
    if (!where.isEmpty())
        sql.text += " WHERE " + where.join(" AND ");
    if (order == Order::None)
        return sql;
    const QString direction = order == Order::Reverse ? " DESC" : "";
    sql.text += " ORDER BY " + (source_.orderBy.isEmpty() ? "rowid" + direction
                                                          : quotedName(source_.orderBy) +
                                                                direction + ", rowid" + direction);
    return sql;
}

bool Adodc::readColumns() {
    Statement stmt(*connection_, rowsSql(baseTable_, source_.columns), Statement::Reuse::Kept);
    if (!stmt)
        return requeryFailed(unreadable(stmt.error()));
    columns_.clear();
    textColumns_.clear();
    for (int c = 1; c < stmt.columnCount(); ++c) {
        columns_ << stmt.columnName(c);
        textColumns_.push_back(isTextType(sqlite3_column_decltype(stmt.handle(), c)));
    }
    return true;
}

bool Adodc::Refresh() {
    if (baseTable_.isEmpty())
        return requeryFailed(
            QString("The list \"%1\" is not in the database.").arg(source_.source));
    // A re-query ends any narrowing.
    narrowing_.clear();
    narrowingValues_.clear();
    emptied_ = false;
    const QString key = select("rowid").text + QChar(0x1f) + searchText_ + QChar(0x1f) +
                        source_.columns.join(QChar(0x1f));
    const Connection::Stamp stamp = connection_->changeStamp();
    if (key == readKey_ && stamp == readStamp_) {
        // Nothing changed since the last re-query: its rows stand.
        setCurrent(hasRows_ ? 0 : -1);
        return true;
    }
    bool hasRows = false;
    if (!readColumns() || !anyRow(&hasRows))
        return false;
    replaceRows(hasRows);
    readKey_ = key;
    readStamp_ = stamp;
    return true;
}

bool Adodc::anyRow(bool* found) {
    Sql sql = select("rowid");
    sql.text += " LIMIT 1";
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    *found = stmt.next();
    firstId_ = *found ? stmt.integer(0) : 0;
    if (!stmt.ok())
        return requeryFailed(unreadable(stmt.error()));
    return true;
}

int Adodc::RecordCount() const {
    if (count_ != unknownCount)
        return count_;
    // Counted when first asked for: a list scanned without being shown is never counted.
    const Sql sql = select("count(*)", {}, Order::None);
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    // The count is set before the failure is told: what asks for it meanwhile gets it.
    count_ = stmt.next() ? static_cast<int>(stmt.integer(0)) : 0;
    chunks_.assign((static_cast<std::size_t>(count_) + chunkRows - 1) / chunkRows, {});
    if (!stmt.ok())
        readFailure(unreadable(stmt.error()), Telling::Later);
    return count_;
}

void Adodc::replaceRows(bool hasRows) {
    hasRows_ = hasRows && !emptied_;
    count_ = hasRows_ ? unknownCount : 0;
    chunks_.clear();
    located_.clear();
    readKey_.clear();
    readFailed_ = false;
    failureTold_ = false;
    written_ = false;
    forgetCells();
    emit rowsChanged();
    setCurrent(hasRows_ ? 0 : -1);
}

std::int64_t Adodc::rowIdAt(int position) const {
    if (position < 0 || position >= RecordCount())
        return 0;
    const auto index = static_cast<std::size_t>(position);
    const std::size_t chunk = index / chunkRows;
    if (chunks_[chunk].empty())
        loadChunk(chunk);
    const std::vector<std::int64_t>& ids = chunks_[chunk];
    const std::size_t at = index % chunkRows;
    return at < ids.size() ? ids[at] : 0;
}

void Adodc::loadChunk(std::size_t chunk) const {
    // Chunks in the later half are read from the end, so the last rows cost as little as the
    // first ones.
    const std::size_t first = chunk * chunkRows;
    const std::size_t length = std::min(chunkRows, static_cast<std::size_t>(count_) - first);
    const bool fromEnd = first > static_cast<std::size_t>(count_) / 2;
    Sql sql = select("rowid", {}, fromEnd ? Order::Reverse : Order::Forward);
    sql.text += " LIMIT ? OFFSET ?";
    sql.values << static_cast<qlonglong>(length)
               << static_cast<qlonglong>(fromEnd ? static_cast<std::size_t>(count_) - first - length
                                                 : first);
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    std::vector<std::int64_t> ids;
    ids.reserve(length);
    while (stmt.next())
        ids.push_back(stmt.integer(0));
    if (!stmt.ok()) {
        ids.clear();
        readFailure(unreadable(stmt.error()), Telling::Later);
    }
    if (fromEnd)
        std::reverse(ids.begin(), ids.end());
    // Rows gone since the re-query leave their places without a row (id 0).
    ids.resize(length, 0);
    chunks_[chunk] = std::move(ids);
}

void Adodc::forgetCells() const {
    blocks_.clear();
    currentCellsId_ = 0;
}

bool Adodc::search(const QString& storedQuery, const QStringList& columns, const QString& text) {
    source_ = RecordSource::of(storedQuery);
    baseTable_ = baseTable(storedQuery);
    searchColumns_ = columns;
    searchText_ = text;
    return Refresh();
}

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
    if (isSignalConnected(QMetaMethod::fromSignal(&Adodc::currentChanged)))
        emit currentChanged(currentRow());
}

void Adodc::MoveFirst() {
    if (count_ == unknownCount)
        setCurrent(hasRows_ ? 0 : -1);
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
    if (count_ != unknownCount || !hasRows_) {
        setCurrentRow(RecordCount() - 1);
        return;
    }
    // A list not counted yet: its last row, without counting them all.
    Sql sql = select("rowid", {}, Order::Reverse);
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

void Adodc::move(int direction) {
    if (!hasCurrent()) {
        setCurrent(-1);
        return;
    }
    if (count_ != unknownCount) {
        setCurrentRow(currentRow() + direction);
        return;
    }
    // A list not counted yet: the row next to the current one in the list's order, found
    // through the order column's index: first among rows of the same value, then beyond.
    const std::int64_t id = currentRowId();
    const bool forward = direction > 0;
    const QString beyondId = forward ? "rowid > ?" : "rowid < ?";
    const QVariant rowId = static_cast<qlonglong>(id);
    std::vector<std::pair<QString, QVariantList>> tries;
    if (source_.orderBy.isEmpty()) {
        tries.push_back({beyondId, {rowId}});
    } else {
        const QString key = quotedName(source_.orderBy);
        QVariant current;
        if (const Cell* cell = currentCell(columnIndex(source_.orderBy))) {
            if (cell->type == CellType::Text)
                current = cell->text;
            else if (cell->type != CellType::Null)
                current = cell->number;
        } else {
            Statement value(
                *connection_,
                QString("SELECT %1 FROM %2 WHERE rowid = ?").arg(key, quotedName(baseTable_)),
                Statement::Reuse::Kept);
            value.bind(1, rowId);
            if (!value.next()) {
                setCurrent(-1);
                if (!value.ok())
                    readFailure(unreadable(value.error()), Telling::Now);
                return;
            }
            current = value.value(0);
        }
        // Rows without a value come first in the order.
        if (current.isValid()) {
            tries.push_back({key + " = ? AND " + beyondId, {current, rowId}});
            tries.push_back({key + (forward ? " > ?" : " < ?"), {current}});
            if (!forward)
                tries.push_back({key + " IS NULL", {}});
        } else {
            tries.push_back({key + " IS NULL AND " + beyondId, {rowId}});
            if (forward)
                tries.push_back({key + " IS NOT NULL", {}});
        }
    }
    for (const auto& [condition, values] : tries) {
        Sql sql = select("rowid", {condition}, forward ? Order::Forward : Order::Reverse);
        sql.values += values;
        sql.text += " LIMIT 1";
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

const Adodc::Cell* Adodc::cellAt(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0 || column >= columns_.size())
        return nullptr;
    const int first = row - row % blockRows;
    const auto at =
        static_cast<std::size_t>(row - first) * static_cast<std::size_t>(columns_.size()) +
        static_cast<std::size_t>(column);
    for (const Block& block : blocks_)
        if (block.first == first)
            return &block.cells[at];
    std::vector<std::int64_t> ids;
    for (int i = first; i < std::min(first + blockRows, RecordCount()); ++i)
        ids.push_back(rowIdAt(i));
    if (blocks_.size() >= keptBlocks)
        blocks_.erase(blocks_.begin());
    QString error;
    blocks_.push_back({first, readCells(ids, &error)});
    if (!error.isEmpty())
        readFailure(unreadable(error), Telling::Later);
    return &blocks_.back().cells[at];
}

const Adodc::Cell* Adodc::currentCell(int column) const {
    // In a list counted already, by its place; otherwise by its row id.
    if (current_ >= 0 && count_ != unknownCount)
        return cellAt(current_, column);
    if (!hasCurrent() || column < 0 || column >= columns_.size())
        return nullptr;
    const std::int64_t id = currentRowId();
    if (currentCellsId_ != id) {
        QString error;
        currentCells_ = readCells({id}, &error);
        currentCellsId_ = id;
        if (!error.isEmpty())
            readFailure(unreadable(error), Telling::Later);
    }
    return &currentCells_[static_cast<std::size_t>(column)];
}

std::vector<Adodc::Cell> Adodc::readCells(const std::vector<std::int64_t>& ids,
                                          QString* error) const {
    // One statement for up to a block of rows; a row gone from the database shows no values.
    const auto columns = static_cast<std::size_t>(columns_.size());
    std::vector<Cell> cells(ids.size() * columns);
    const int marks = ids.size() == 1 ? 1 : blockRows;
    Statement stmt(*connection_, rowsSql(baseTable_, source_.columns, marks),
                   Statement::Reuse::Kept);
    for (std::size_t i = 0; i < static_cast<std::size_t>(marks); ++i)
        stmt.bind(static_cast<int>(i) + 1,
                  i < ids.size() ? QVariant(static_cast<qlonglong>(ids[i])) : QVariant());
    while (stmt.next()) {
        const auto slot = static_cast<std::size_t>(
            std::find(ids.begin(), ids.end(), stmt.integer(0)) - ids.begin());
        if (slot >= ids.size())
            continue;
        for (std::size_t c = 0; c < columns; ++c) {
            Cell& cell = cells[slot * columns + c];
            const int index = static_cast<int>(c) + 1;
            switch (sqlite3_column_type(stmt.handle(), index)) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                cell.type = CellType::Integer;
                cell.number = static_cast<double>(stmt.integer(index));
                cell.text = QString::number(stmt.integer(index));
                break;
            case SQLITE_FLOAT:
                cell.type = CellType::Real;
                cell.number = stmt.number(index);
                cell.text = quantityText(cell.number);
                break;
            default:
                cell.type = CellType::Text;
                cell.text = stmt.text(index);
            }
        }
    }
    if (!stmt.ok()) {
        *error = stmt.error();
        // None of the rows is taken as read.
        cells.assign(cells.size(), Cell());
    }
    return cells;
}

int Adodc::positionOf(std::int64_t rowId) const {
    if (const auto known = located_.find(rowId); known != located_.end())
        return known->second;
    for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
        const auto& ids = chunks_[chunk];
        const auto found = std::find(ids.begin(), ids.end(), rowId);
        if (found != ids.end())
            return static_cast<int>(chunk * chunkRows) + static_cast<int>(found - ids.begin());
    }
    // Read the row ids from both ends at once: a row near either end is found at once.
    const Sql forward = select("rowid");
    const Sql backward = select("rowid", {}, Order::Reverse);
    Statement fromStart(*connection_, forward.text);
    Statement fromEnd(*connection_, backward.text);
    fromStart.bindAll(forward.values);
    fromEnd.bindAll(backward.values);
    int position = -1;
    const int count = RecordCount();
    for (int step = 0; position < 0 && step <= (count - 1) / 2; ++step) {
        const bool more = fromStart.next();
        if (more && fromStart.integer(0) == rowId)
            position = step;
        else if (fromEnd.next() && fromEnd.integer(0) == rowId)
            position = count - 1 - step;
        else if (!more)
            break;
    }
    if (!fromStart.ok() || !fromEnd.ok())
        readFailure(unreadable(!fromStart.ok() ? fromStart.error() : fromEnd.error()),
                    Telling::Later);
    located_[rowId] = position;
    return position;
}

bool Adodc::holds(const Cell& cell, const Condition& condition) const {
    // A column without a value, or with empty text, satisfies no condition.
    if (cell.type == CellType::Null || cell.text.isEmpty())
        return false;
    if (condition.secret)
        return credential::match(condition.value, cell.text).matched;
    return cell.text == condition.value;
}

std::optional<std::vector<std::int64_t>> Adodc::matching(const std::vector<Condition>& conditions,
                                                         std::size_t limit) {
    // Text conditions are tested by the database; numbers are found by the database and
    // their text compared here, as are secrets (after every other condition).
    QStringList where;
    QVariantList values;
    std::vector<std::pair<int, const Condition*>> checks;
    std::vector<std::pair<int, const Condition*>> secrets;
    for (const Condition& condition : conditions) {
        const int index = columnIndex(condition.column);
        // No row holds a condition on a column the list does not have, or on empty text.
        if (index < 0 || (!condition.secret && condition.value.isEmpty()))
            return std::vector<std::int64_t>{};
        const QString name = quotedName(columns_[index]);
        if (condition.secret) {
            secrets.emplace_back(index, &condition);
        } else if (textColumns_[static_cast<std::size_t>(index)]) {
            where << name + " = ?";
            values << condition.value;
        } else {
            const std::optional<double> number = parseNumber(condition.value);
            if (!number)
                return std::vector<std::int64_t>{};
            where << name + " = ?";
            values << *number;
            checks.emplace_back(index, &condition);
        }
    }
    checks.insert(checks.end(), secrets.begin(), secrets.end());

    Sql sql = select("rowid", where);
    sql.values += values;
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    std::vector<std::int64_t> found;
    QString error;
    while (found.size() < limit && error.isEmpty() && stmt.next()) {
        const std::int64_t id = stmt.integer(0);
        const std::vector<Cell> cells =
            checks.empty() ? std::vector<Cell>() : readCells({id}, &error);
        const bool all = std::all_of(checks.begin(), checks.end(), [&](const auto& check) {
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

int Adodc::find(const std::vector<Condition>& conditions) {
    followWrites(true);
    if (!hasRows_)
        return -1;
    const auto found = matching(conditions, 1);
    return found && !found->empty() ? positionOf(found->front()) : -1;
}

bool Adodc::scan(const std::vector<Condition>& conditions) {
    followWrites(false);
    if (!hasRows_)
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
    if (current_ == unknownPosition)
        current_ = positionOf(currentId_);
    return current_;
}

QString Adodc::text(const ColumnRef& column) const {
    const Cell* cell = currentCell(columnIndex(column));
    return cell ? cell->text : QString();
}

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
    return !cell || cell->type == CellType::Null;
}

std::int64_t Adodc::currentRowId() const {
    if (current_ == unknownPosition)
        return currentId_;
    if (current_ == 0 && count_ == unknownCount)
        return firstId_;
    return rowIdAt(current_);
}

bool Adodc::AddNew(const std::vector<Assignment>& values) {
    QStringList names;
    QStringList marks;
    std::vector<QVariant> bound;
    for (const Assignment& assignment : values) {
        const QString name = columnName(assignment.column);
        if (name.isEmpty())
            return fail(QString("The new row could not be added to %1: it has no such column.")
                            .arg(baseTable_));
        names << quotedName(name);
        marks << "?";
        bound.push_back(assignment.value);
    }
    const QString sql = names.isEmpty()
                            ? QString("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(baseTable_))
                            : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quotedName(baseTable_), names.join(", "), marks.join(", "));
    return write(sql, bound, QString("The new row could not be added to %1.").arg(baseTable_),
                 false);
}

bool Adodc::Update(const std::vector<Assignment>& values) {
    const QString failure = QString("The change could not be saved in %1.").arg(baseTable_);
    if (!hasCurrent())
        return fail(failure + "\nNo row is chosen.");
    QStringList sets;
    std::vector<QVariant> bound;
    for (const Assignment& assignment : values) {
        const QString name = columnName(assignment.column);
        if (name.isEmpty())
            return fail(failure + "\nThe list has no such column.");
        sets << quotedName(name) + " = ?";
        bound.push_back(assignment.value);
    }
    bound.push_back(static_cast<qlonglong>(currentRowId()));
    return write(
        QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(quotedName(baseTable_), sets.join(", ")),
        bound, failure, true);
}

bool Adodc::Delete() {
    const QString failure = QString("The row could not be deleted from %1.").arg(baseTable_);
    if (!hasCurrent())
        return fail(failure + "\nNo row is chosen.");
    return write(QString("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(baseTable_)),
                 {static_cast<qlonglong>(currentRowId())}, failure, true);
}

bool Adodc::write(const QString& sql, const std::vector<QVariant>& values, const QString& failure,
                  bool needsOneRow) {
    if (baseTable_.isEmpty())
        return fail(QString("The list \"%1\" is not in the database.").arg(source_.source));
    Statement stmt(*connection_, sql, Statement::Reuse::Kept);
    for (std::size_t i = 0; i < values.size(); ++i)
        stmt.bind(static_cast<int>(i) + 1, values[i]);
    if (!stmt.run())
        return fail(failure + "\n" + stmt.error());
    written_ = true;
    forgetCells();
    if (needsOneRow && sqlite3_changes(connection_->handle()) != 1)
        return fail(failure + "\nThe row is no longer in the database.");
    return true;
}

void Adodc::narrow(const QString& column, const QString& value) {
    // Rows whose column equals the value exactly; no row holds empty text.
    const int index = columnIndex(column);
    if (index < 0 || value.isEmpty()) {
        emptied_ = true;
    } else if (textColumns_[static_cast<std::size_t>(index)]) {
        narrowing_ << quotedName(columns_[index]) + " = ?";
        narrowingValues_ << value;
    } else if (const std::optional<double> number = parseNumber(value)) {
        narrowing_ << quotedName(columns_[index]) + " = ?";
        narrowingValues_ << *number;
    } else {
        emptied_ = true;
    }
    bool hasRows = false;
    const bool read = emptied_ || anyRow(&hasRows);
    if (!read)
        emptied_ = true;
    replaceRows(hasRows);
    if (!read)
        readFailed_ = failureTold_ = true;
}

void Adodc::empty() {
    emptied_ = true;
    replaceRows(false);
}

void Adodc::followWrites(bool keepCurrent) {
    if (!written_)
        return;
    const std::int64_t current = keepCurrent && hasCurrent() ? currentRowId() : 0;
    bool hasRows = false;
    if (!anyRow(&hasRows))
        return;
    replaceRows(hasRows);
    if (current != 0) {
        current_ = positionOf(current);
        emit currentChanged(current_);
    }
}

QString Adodc::unreadable(const QString& reason) const {
    return QString("The list \"%1\" could not be read.\n%2").arg(source_.source, reason);
}

bool Adodc::requeryFailed(const QString& what) {
    readFailed_ = true;
    failureTold_ = true;
    readKey_.clear();
    return fail(what);
}

void Adodc::readFailure(const QString& what, Telling telling) const {
    readFailed_ = true;
    // The next re-query reads everything again, whatever the database's state.
    readKey_.clear();
    if (failureTold_)
        return;
    failureTold_ = true;
    if (telling == Telling::Now)
        fail(what);
    else
        QTimer::singleShot(0, this, [this, what] { fail(what); });
}

bool Adodc::fail(const QString& what) const {
    connection_->reportFailure({what});
    return false;
}

} // namespace data
