#include "data/Adodc.h"

#include "data/Credential.h"
#include "data/Names.h"
#include "platform/MessageBox.h"

#include <sqlite3.h>

#include "data/Statement.h"

#include <charconv>
#include <cstring>

namespace data {

namespace {

QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

// A number as a person writes it: 5, 2.5, -5; never 5.0. The same under every locale.
std::size_t formatReal(double value, char* buffer, std::size_t size) {
    const auto result = std::to_chars(buffer, buffer + size, value, std::chars_format::general, 15);
    return static_cast<std::size_t>(result.ptr - buffer);
}

// The whole text as a number, read the same under every locale; 0 when it is none.
double parseNumber(const char* text, std::size_t length) {
    double value = 0;
    const char* end = text + length;
    const auto result = std::from_chars(text, end, value);
    return result.ec == std::errc() && result.ptr == end ? value : 0.0;
}

} // namespace

Adodc::Adodc(RecordSource source, QObject* parent)
    : QObject(parent), source_(std::move(source)), baseTable_(baseTable(source_.source)),
      connection_(std::make_shared<Connection>()) {}

Adodc::~Adodc() = default;

void Adodc::shareConnection(SharedConnection connection) {
    if (connection)
        connection_ = std::move(connection);
}

void Adodc::setRecordSource(RecordSource source) {
    source_ = std::move(source);
    baseTable_ = baseTable(source_.source);
    searchColumns_.clear();
    searchText_.clear();
}

bool Adodc::Refresh() {
    if (baseTable_.isEmpty())
        return fail(QString("The list \"%1\" is not in the database.").arg(source_.source));
    const QString columns = source_.columns.isEmpty() ? QString("*") : [this] {
        QStringList names;
        for (const QString& column : source_.columns)
            names << quoted(column);
        return names.join(", ");
    }();
    QString sql = QString("SELECT rowid, %1 FROM %2").arg(columns, quoted(baseTable_));
    QStringList values;
    if (!searchColumns_.isEmpty()) {
        QStringList tests;
        for (const QString& column : searchColumns_)
            tests << QString("ledgrim_prefix(%1, ?1)").arg(quoted(column));
        sql += " WHERE " + tests.join(" OR ");
        values << searchText_;
    }
    sql += " ORDER BY " +
           (source_.orderBy.isEmpty() ? QString("rowid") : quoted(source_.orderBy) + ", rowid");
    return read(sql, values);
}

bool Adodc::search(const QString& storedQuery, const QStringList& columns, const QString& text) {
    source_ = RecordSource::of(storedQuery);
    baseTable_ = baseTable(storedQuery);
    searchColumns_ = columns;
    searchText_ = text;
    return Refresh();
}

bool Adodc::read(const QString& sql, const QStringList& searchValues) {
    Statement stmt(*connection_, sql);
    for (qsizetype i = 0; i < searchValues.size(); ++i)
        stmt.bind(static_cast<int>(i) + 1, searchValues[i]);
    if (!stmt)
        return fail(
            QString("The list \"%1\" could not be read.\n%2").arg(source_.source, stmt.error()));

    const int columnCount = sqlite3_column_count(stmt.handle()) - 1;
    QStringList columns;
    for (int c = 0; c < columnCount; ++c)
        columns << QString::fromUtf8(sqlite3_column_name(stmt.handle(), c + 1));

    std::vector<std::int64_t> rowIds;
    std::vector<std::uint32_t> offsets{0};
    std::vector<CellType> types;
    std::string arena;
    char number[32];
    while (stmt.next()) {
        rowIds.push_back(sqlite3_column_int64(stmt.handle(), 0));
        for (int c = 1; c <= columnCount; ++c) {
            switch (sqlite3_column_type(stmt.handle(), c)) {
            case SQLITE_NULL:
                types.push_back(CellType::Null);
                break;
            case SQLITE_FLOAT: {
                types.push_back(CellType::Real);
                arena.append(number, formatReal(sqlite3_column_double(stmt.handle(), c), number,
                                                sizeof number));
                break;
            }
            default: {
                types.push_back(sqlite3_column_type(stmt.handle(), c) == SQLITE_INTEGER
                                    ? CellType::Integer
                                    : CellType::Text);
                const auto* text = sqlite3_column_text(stmt.handle(), c);
                arena.append(reinterpret_cast<const char*>(text),
                             static_cast<size_t>(sqlite3_column_bytes(stmt.handle(), c)));
            }
            }
            offsets.push_back(static_cast<std::uint32_t>(arena.size()));
        }
    }
    if (!stmt.ok())
        return fail(
            QString("The list \"%1\" could not be read.\n%2").arg(source_.source, stmt.error()));

    columns_ = columns;
    rowIds_ = std::move(rowIds);
    offsets_ = std::move(offsets);
    types_ = std::move(types);
    arena_ = std::move(arena);
    visible_.resize(rowIds_.size());
    for (size_t i = 0; i < visible_.size(); ++i)
        visible_[i] = static_cast<int>(i);
    emit rowsChanged();
    setCurrent(visible_.empty() ? -1 : 0);
    return true;
}

int Adodc::columnIndex(const ColumnRef& column) const {
    if (column.byPosition())
        return column.position() >= 0 && column.position() < columns_.size() ? column.position()
                                                                             : -1;
    const QString& name = column.name();
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(name, Qt::CaseInsensitive) == 0)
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

std::size_t Adodc::storedCell(int storedRow, int column) const {
    return static_cast<std::size_t>(storedRow) * static_cast<std::size_t>(columns_.size()) +
           static_cast<std::size_t>(column);
}

std::size_t Adodc::cell(int row, int column) const {
    return storedCell(visible_[static_cast<std::size_t>(row)], column);
}

bool Adodc::holds(int storedRow, int column, const Condition& condition,
                  const QByteArray& wanted) const {
    const std::size_t cell = storedCell(storedRow, column);
    const std::size_t length = offsets_[cell + 1] - offsets_[cell];
    // A column without a value, or with empty text, satisfies no condition.
    if (types_[cell] == CellType::Null || length == 0)
        return false;
    const char* value = arena_.data() + offsets_[cell];
    if (condition.secret)
        return credential::match(condition.value,
                                 QString::fromUtf8(value, static_cast<qsizetype>(length)))
            .matched;
    return length == static_cast<size_t>(wanted.size()) &&
           std::memcmp(value, wanted.constData(), length) == 0;
}

bool Adodc::scan(const std::vector<Condition>& conditions) {
    if (RecordCount() == 0)
        return false;
    std::vector<int> columns;
    std::vector<QByteArray> wanted;
    for (const Condition& condition : conditions) {
        wanted.push_back(condition.value.toUtf8());
        const int index = columnIndex(condition.column);
        if (index < 0) {
            // A condition on a column the list does not have never holds.
            setCurrent(-1);
            return false;
        }
        columns.push_back(index);
    }
    // Exact conditions first, so a secret is compared only on rows that pass them.
    std::vector<size_t> order;
    for (size_t i = 0; i < conditions.size(); ++i)
        if (!conditions[i].secret)
            order.push_back(i);
    for (size_t i = 0; i < conditions.size(); ++i)
        if (conditions[i].secret)
            order.push_back(i);

    for (int row = 0; row < RecordCount(); ++row) {
        bool all = true;
        for (size_t i : order)
            if (!holds(visible_[static_cast<std::size_t>(row)], columns[i], conditions[i],
                       wanted[i])) {
                all = false;
                break;
            }
        if (all) {
            setCurrent(row);
            return true;
        }
    }
    setCurrent(-1);
    return false;
}

QString Adodc::text(const ColumnRef& column) const {
    const int index = columnIndex(column);
    if (current_ < 0 || index < 0)
        return {};
    return text(current_, index);
}

double Adodc::number(const ColumnRef& column) const {
    const int index = columnIndex(column);
    if (current_ < 0 || index < 0)
        return 0.0;
    const std::size_t at = cell(current_, index);
    if (types_[at] == CellType::Null)
        return 0.0;
    return parseNumber(arena_.data() + offsets_[at], offsets_[at + 1] - offsets_[at]);
}

QString Adodc::text(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0 || column >= columns_.size())
        return {};
    const std::size_t at = cell(row, column);
    return QString::fromUtf8(arena_.data() + offsets_[at],
                             static_cast<qsizetype>(offsets_[at + 1] - offsets_[at]));
}

bool Adodc::isNull(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0 || column >= columns_.size())
        return true;
    return types_[cell(row, column)] == CellType::Null;
}

std::int64_t Adodc::currentRowId() const {
    return rowIds_[static_cast<std::size_t>(visible_[static_cast<std::size_t>(current_)])];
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
    Statement stmt(*connection_, sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        stmt.bind(static_cast<int>(i) + 1, values[i]);
    if (!stmt.run())
        return fail(failure + "\n" + stmt.error());
    if (needsOneRow && sqlite3_changes(connection_->handle()) != 1)
        return fail(failure + "\nThe row is no longer in the database.");
    return true;
}

void Adodc::narrow(const QString& column, const QString& value) {
    const int index = columnIndex(column);
    std::vector<int> kept;
    if (index >= 0) {
        const Condition condition = Condition::equals(index, value);
        const QByteArray wanted = value.toUtf8();
        for (int stored : visible_)
            if (holds(stored, index, condition, wanted))
                kept.push_back(stored);
    }
    visible_ = std::move(kept);
    emit rowsChanged();
    setCurrent(visible_.empty() ? -1 : 0);
}

void Adodc::empty() {
    visible_.clear();
    emit rowsChanged();
    setCurrent(-1);
}

bool Adodc::fail(const QString& what) {
    platform::msgBox(what, platform::Icon::Critical, "Database Error");
    return false;
}

} // namespace data
