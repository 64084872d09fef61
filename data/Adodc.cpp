#include "data/Adodc.h"

#include "data/Credential.h"
#include "data/Names.h"
#include "data/Statement.h"
#include "platform/MessageBox.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace data {

namespace {

// Rows whose cells are read together, and how many such blocks are kept.
constexpr int blockRows = 64;
constexpr std::size_t keptBlocks = 16;

QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

// A number as a person writes it: 5, 2.5, -5; never 5.0. The same under every locale.
QString formatReal(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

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
    source_ = std::move(source);
    baseTable_ = baseTable(source_.source);
    searchColumns_.clear();
    searchText_.clear();
}

Adodc::Sql Adodc::select(const QString& what, const QStringList& conditions) const {
    Sql sql{QString("SELECT %1 FROM %2").arg(what, quoted(baseTable_)), {}};
    QStringList where;
    if (!searchColumns_.isEmpty()) {
        QStringList tests;
        for (const QString& column : searchColumns_)
            tests << QString("ledgrim_prefix(%1, ?1)").arg(quoted(column));
        where << "(" + tests.join(" OR ") + ")";
        sql.values << searchText_;
    }
    where += conditions;
    if (!where.isEmpty())
        sql.text += " WHERE " + where.join(" AND ");
    sql.text += " ORDER BY " + (source_.orderBy.isEmpty() ? QString("rowid")
                                                          : quoted(source_.orderBy) + ", rowid");
    return sql;
}

// The cells of a block of rows, found by their row ids.
static QString rowsSql(const QString& table, const QStringList& columns) {
    QStringList names;
    for (const QString& column : columns)
        names << quoted(column);
    QStringList marks;
    for (int i = 0; i < blockRows; ++i)
        marks << "?";
    return QString("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
        .arg(columns.isEmpty() ? QString("*") : names.join(", "), quoted(table), marks.join(","));
}

bool Adodc::readColumns() {
    Statement stmt(*connection_, rowsSql(baseTable_, source_.columns), Statement::Reuse::Kept);
    if (!stmt)
        return fail(
            QString("The list \"%1\" could not be read.\n%2").arg(source_.source, stmt.error()));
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
        return fail(QString("The list \"%1\" is not in the database.").arg(source_.source));
    const Sql sql = select("rowid");
    const QString key =
        sql.text + QChar(0x1f) + searchText_ + QChar(0x1f) + source_.columns.join(QChar(0x1f));
    const Connection::Stamp stamp = connection_->changeStamp();
    if (key == readKey_ && stamp == readStamp_) {
        // Nothing changed since the last re-query: its rows stand.
        setCurrent(rowIds_.empty() ? -1 : 0);
        return true;
    }
    if (!readColumns())
        return false;
    Statement stmt(*connection_, sql.text, Statement::Reuse::Kept);
    stmt.bindAll(sql.values);
    std::vector<std::int64_t> rowIds;
    rowIds.reserve(rowIds_.size());
    while (stmt.next())
        rowIds.push_back(stmt.integer(0));
    if (!stmt.ok())
        return fail(
            QString("The list \"%1\" could not be read.\n%2").arg(source_.source, stmt.error()));
    ascending_ = source_.orderBy.isEmpty();
    replaceRows(std::move(rowIds));
    readKey_ = key;
    readStamp_ = stamp;
    return true;
}

void Adodc::replaceRows(std::vector<std::int64_t> rowIds) {
    rowIds_ = std::move(rowIds);
    readKey_.clear();
    forgetCells();
    emit rowsChanged();
    setCurrent(rowIds_.empty() ? -1 : 0);
}

void Adodc::forgetCells() const {
    blocks_.clear();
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

void Adodc::MoveFirst() {
    setCurrentRow(RecordCount() > 0 ? 0 : -1);
}

void Adodc::MoveNext() {
    setCurrentRow(current_ < 0 ? -1 : current_ + 1);
}

void Adodc::MovePrevious() {
    setCurrentRow(current_ - 1);
}

void Adodc::MoveLast() {
    setCurrentRow(RecordCount() - 1);
}

const Adodc::Cell* Adodc::cellAt(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0 || column >= columns_.size())
        return nullptr;
    const auto columns = static_cast<std::size_t>(columns_.size());
    const int first = row - row % blockRows;
    const auto at =
        static_cast<std::size_t>(row - first) * columns + static_cast<std::size_t>(column);
    for (const Block& block : blocks_)
        if (block.first == first)
            return &block.cells[at];

    // Read the block's rows in one statement; a row gone from the database shows no values.
    const int count = std::min(blockRows, RecordCount() - first);
    Block block{first, std::vector<Cell>(static_cast<std::size_t>(count) * columns)};
    const auto firstId = rowIds_.begin() + first;
    Statement stmt(*connection_, rowsSql(baseTable_, source_.columns), Statement::Reuse::Kept);
    for (int i = 0; i < blockRows; ++i)
        stmt.bind(i + 1, i < count ? QVariant(static_cast<qlonglong>(firstId[i])) : QVariant());
    while (stmt.next()) {
        const std::int64_t id = stmt.integer(0);
        const auto slot = std::find(firstId, firstId + count, id) - firstId;
        if (slot >= count)
            continue;
        for (std::size_t c = 0; c < columns; ++c) {
            Cell& cell = block.cells[static_cast<std::size_t>(slot) * columns + c];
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
                cell.text = formatReal(cell.number);
                break;
            default:
                cell.type = CellType::Text;
                cell.text = stmt.text(index);
            }
        }
    }
    if (blocks_.size() >= keptBlocks)
        blocks_.erase(blocks_.begin());
    blocks_.push_back(std::move(block));
    return &blocks_.back().cells[at];
}

int Adodc::positionOf(std::int64_t rowId) const {
    const auto found = ascending_ ? std::lower_bound(rowIds_.begin(), rowIds_.end(), rowId)
                                  : std::find(rowIds_.begin(), rowIds_.end(), rowId);
    if (found == rowIds_.end() || *found != rowId)
        return -1;
    return static_cast<int>(found - rowIds_.begin());
}

bool Adodc::holds(const Cell& cell, const Condition& condition) const {
    // A column without a value, or with empty text, satisfies no condition.
    if (cell.type == CellType::Null || cell.text.isEmpty())
        return false;
    if (condition.secret)
        return credential::match(condition.value, cell.text).matched;
    return cell.text == condition.value;
}

std::optional<std::vector<int>> Adodc::matching(const std::vector<Condition>& conditions,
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
            return std::vector<int>{};
        const QString name = quoted(columns_[index]);
        if (condition.secret) {
            secrets.emplace_back(index, &condition);
        } else if (textColumns_[static_cast<std::size_t>(index)]) {
            where << name + " = ?";
            values << condition.value;
        } else {
            const std::optional<double> number = parseNumber(condition.value);
            if (!number)
                return std::vector<int>{};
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
    std::vector<int> found;
    while (found.size() < limit && stmt.next()) {
        const int position = positionOf(stmt.integer(0));
        if (position < 0)
            continue;
        const bool all = std::all_of(checks.begin(), checks.end(), [&](const auto& check) {
            const Cell* cell = cellAt(position, check.first);
            return cell && holds(*cell, *check.second);
        });
        if (all)
            found.push_back(position);
    }
    if (!stmt.ok()) {
        fail(QString("The list \"%1\" could not be searched.\n%2")
                 .arg(source_.source, stmt.error()));
        return std::nullopt;
    }
    return found;
}

int Adodc::find(const std::vector<Condition>& conditions) {
    if (RecordCount() == 0)
        return -1;
    const auto found = matching(conditions, 1);
    return found && !found->empty() ? found->front() : -1;
}

bool Adodc::scan(const std::vector<Condition>& conditions) {
    if (RecordCount() == 0)
        return false;
    setCurrent(find(conditions));
    return hasCurrent();
}

QString Adodc::text(const ColumnRef& column) const {
    return text(current_, columnIndex(column));
}

double Adodc::number(const ColumnRef& column) const {
    const Cell* cell = cellAt(current_, columnIndex(column));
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
    return rowIds_[static_cast<std::size_t>(current_)];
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
        names << quoted(name);
        marks << "?";
        bound.push_back(assignment.value);
    }
    const QString sql = names.isEmpty()
                            ? QString("INSERT INTO %1 DEFAULT VALUES").arg(quoted(baseTable_))
                            : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoted(baseTable_), names.join(", "), marks.join(", "));
    return write(sql, bound, QString("The new row could not be added to %1.").arg(baseTable_),
                 false);
}

bool Adodc::Update(const std::vector<Assignment>& values) {
    const QString failure = QString("The change could not be saved in %1.").arg(baseTable_);
    if (current_ < 0)
        return fail(failure + "\nNo row is chosen.");
    QStringList sets;
    std::vector<QVariant> bound;
    for (const Assignment& assignment : values) {
        const QString name = columnName(assignment.column);
        if (name.isEmpty())
            return fail(failure + "\nThe list has no such column.");
        sets << quoted(name) + " = ?";
        bound.push_back(assignment.value);
    }
    bound.push_back(static_cast<qlonglong>(currentRowId()));
    return write(
        QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(baseTable_), sets.join(", ")), bound,
        failure, true);
}

bool Adodc::Delete() {
    const QString failure = QString("The row could not be deleted from %1.").arg(baseTable_);
    if (current_ < 0)
        return fail(failure + "\nNo row is chosen.");
    return write(QString("DELETE FROM %1 WHERE rowid = ?").arg(quoted(baseTable_)),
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
    forgetCells();
    if (needsOneRow && sqlite3_changes(connection_->handle()) != 1)
        return fail(failure + "\nThe row is no longer in the database.");
    return true;
}

void Adodc::narrow(const QString& column, const QString& value) {
    std::vector<std::int64_t> kept;
    if (columnIndex(column) >= 0)
        if (const auto found = matching({Condition::equals(column, value)},
                                        std::numeric_limits<std::size_t>::max()))
            for (const int position : *found)
                kept.push_back(rowIds_[static_cast<std::size_t>(position)]);
    replaceRows(std::move(kept));
}

void Adodc::empty() {
    replaceRows({});
}

bool Adodc::fail(const QString& what) const {
    platform::msgBox(what, platform::Icon::Critical, "Database Error");
    return false;
}

} // namespace data
