#include "reports/DataEnvironment1.h"

#include "reports/Like.h"

#include <sqlite3.h>

namespace reports {

namespace {

// A cell as the report prints it: text as stored, a number as a person writes it.
QString cellText(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return QString::number(sqlite3_column_double(statement, column), 'g', 15);
    default:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
            sqlite3_column_bytes(statement, column));
    }
}

} // namespace

Command::Command(QString name, QString storedQuery, QStringList filterColumns)
    : name_(std::move(name)), storedQuery_(std::move(storedQuery)),
      filterColumns_(std::move(filterColumns)) {}

DataEnvironment1::DataEnvironment1()
    : Employee("Employee", "empquery", {"Lastname", "EmpID", "Department"}),
      Supplier("Supplier", "supplierquery", {}),
      Items("Items", "itemsquery", {"ItemDescription", "SupplierCode"}),
      Inventory("Inventory", "inventoryquery", {"ItemCode", "Description"}),
      Receive("Receive", "receivequery", {"Description", "DateReceived", "Supplier"}),
      ItemOut("ItemOut", "itemoutquery", {"ReceivedBy", "Description", "DateIssue"}),
      ReturnItems("ReturnItems", "returnquery", {"ReturnedBy", "Description", "DateReturned"}) {}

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
    sqlite3* db = Connection1.handle();
    if (!db) {
        *error = Connection1.lastError();
        return std::nullopt;
    }
    const QByteArray sql = ("select*from " + command.storedQuery_).toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
        *error = QString("The stored query %1 cannot be read: %2")
                     .arg(command.storedQuery_, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    const int columns = sqlite3_column_count(statement);
    QStringList fields;
    for (int column = 0; column < columns; ++column)
        fields << QString::fromUtf8(sqlite3_column_name(statement, column));
    Recordset rows(fields);
    const int filterField = filter ? static_cast<int>(fields.indexOf(filter->column)) : -1;
    if (filter && filterField < 0) {
        *error = QString("The stored query %1 has no column %2.")
                     .arg(command.storedQuery_, filter->column);
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<QString> cells;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column)
            cells.push_back(cellText(statement, column));
        if (filter && !likeMatches(cells[static_cast<std::size_t>(filterField)], filter->value))
            continue;
        rows.append(std::move(cells));
    }
    if (rc != SQLITE_DONE) {
        *error = QString("The stored query %1 cannot be read: %2")
                     .arg(command.storedQuery_, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    sqlite3_finalize(statement);
    command.open_ = true;
    command.filter_ = filter;
    return rows;
}

} // namespace reports
