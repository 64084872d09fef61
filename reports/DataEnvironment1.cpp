#include "reports/DataEnvironment1.h"

#include "reports/Like.h"

#include "data/Names.h"
#include "data/Quantities.h"
#include "data/Statement.h"

#include <sqlite3.h>

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace reports {

namespace column = data::column;

namespace {

// A cell as the report prints it, in UTF-8: text as stored, a number as a person writes it
// (5, 2.5; never 5.0) the same under every locale and a real as the windows show a quantity
// (four decimals at most, no exponent), nothing for a cell that holds no value. Numbers are
// written into `buffer`. The caller holds the connection's lock (ConnectionLock).
std::string_view cellText(sqlite3_stmt* statement, int column, data::QuantityBuffer& buffer) {
    sqlite3_value* cell = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const auto written =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), sqlite3_value_int64(cell));
        return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
    }
    case SQLITE_FLOAT:
        return data::quantityText(sqlite3_value_double(cell), buffer);
    default:
        break;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    if (!text)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(cell))};
}

// A connection's lock, held while its rows are read: a cell is then read through its value,
// which needs the lock held, and no cell read takes the lock again.
class ConnectionLock {
public:
    explicit ConnectionLock(sqlite3_stmt* statement)
        : mutex_(statement ? sqlite3_db_mutex(sqlite3_db_handle(statement)) : nullptr) {
        sqlite3_mutex_enter(mutex_);
    }
    ~ConnectionLock() { sqlite3_mutex_leave(mutex_); }
    ConnectionLock(const ConnectionLock&) = delete;
    ConnectionLock& operator=(const ConnectionLock&) = delete;

private:
    sqlite3_mutex* mutex_;
};

} // namespace

Command::Command(QString name, QString storedQuery, QStringList filterColumns)
    : name_(std::move(name)), storedQuery_(std::move(storedQuery)),
      filterColumns_(std::move(filterColumns)) {}

DataEnvironment1::DataEnvironment1()
    : Employee("Employee", "empquery",
               {column::Emp::Lastname, column::Emp::EmpID, column::Emp::Department}),
      Supplier("Supplier", "supplierquery", {}),
      Items("Items", "itemsquery", {column::Items::ItemDescription, column::Items::SupplierCode}),
      Inventory("Inventory", "inventoryquery",
                {column::Inventory::ItemCode, column::Inventory::Description}),
      Receive(
          "Receive", "receivequery",
          {column::Receive::Description, column::Receive::DateReceived, column::Receive::Supplier}),
      ItemOut(
          "ItemOut", "itemoutquery",
          {column::ItemOut::ReceivedBy, column::ItemOut::Description, column::ItemOut::DateIssue}),
      ReturnItems("ReturnItems", "returnquery",
                  {column::Return::ReturnedBy, column::Return::Description,
                   column::Return::DateReturned}) {}

Command& DataEnvironment1::command(Report report) {
    return const_cast<Command&>(std::as_const(*this).command(report));
}

const Command& DataEnvironment1::command(Report report) const {
    switch (report) {
    case Report::Employee:
        return Employee;
    case Report::Supplier:
        return Supplier;
    case Report::Items:
        return Items;
    case Report::Inventory:
        return Inventory;
    case Report::Receive:
        return Receive;
    case Report::ItemOut:
        return ItemOut;
    case Report::ReturnItems:
        break;
    }
    return ReturnItems;
}

// A connection closed under the commands (by a restore) closes them too: they open again
// with no filter.
void DataEnvironment1::reopenAfterClose() {
    if (Connection1.isOpen())
        return;
    for (Report report : allReports) {
        Command& each = command(report);
        each.open_ = false;
        each.filter_.reset();
    }
}

std::optional<Recordset> DataEnvironment1::refresh(Command& command, const FilterChoice& choice,
                                                   QString* error) {
    reopenAfterClose();
    const Filter filter = choice.appliedTo(command.filter_);
    if (filter && !command.filterColumns_.contains(filter->column)) {
        *error = QString("The %1 report cannot be narrowed on the column %2.")
                     .arg(command.name_, filter->column);
        return std::nullopt;
    }
    auto unreadable = [&](const QString& reason) {
        *error =
            QString("The stored query %1 cannot be read: %2").arg(command.storedQuery_, reason);
        return std::nullopt;
    };
    data::Statement statement(Connection1,
                              "SELECT * FROM " + data::quotedName(command.storedQuery_));
    // The columns are taken after the first step: a statement prepared before the stored
    // query was changed is prepared again by that step.
    bool hasRow = statement.next();
    if (!statement.ok())
        return unreadable(statement.error());
    const int columns = statement.columnCount();
    QStringList fields;
    for (int column = 0; column < columns; ++column)
        fields << statement.columnName(column);
    const int filterField = filter ? static_cast<int>(fields.indexOf(filter->column)) : -1;
    if (filter && filterField < 0) {
        *error = QString("The stored query %1 has no column %2.")
                     .arg(command.storedQuery_, filter->column);
        return std::nullopt;
    }
    Recordset rows(fields);
    const std::optional<LikePattern> pattern =
        filter ? std::optional<LikePattern>(filter->value) : std::nullopt;
    // Cells are read as the database holds them, without a copy until they are kept.
    std::vector<data::QuantityBuffer> numbers(static_cast<std::size_t>(columns));
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns));
    const ConnectionLock lock(statement.handle());
    for (; hasRow; hasRow = statement.next()) {
        for (int column = 0; column < columns; ++column)
            cells[static_cast<std::size_t>(column)] =
                cellText(statement.handle(), column, numbers[static_cast<std::size_t>(column)]);
        if (pattern && !pattern->matches(cells[static_cast<std::size_t>(filterField)]))
            continue;
        rows.append(cells);
    }
    if (!statement.ok())
        return unreadable(statement.error());
    command.open_ = true;
    command.filter_ = filter;
    return rows;
}

} // namespace reports
