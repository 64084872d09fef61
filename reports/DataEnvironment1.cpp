#include "reports/DataEnvironment1.h"

#include "reports/Like.h"

#include "data/Names.h"
#include "data/Statement.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

namespace reports {

namespace column = data::column;

namespace {

// A cell as the report prints it, in UTF-8: text as stored, a number as a person writes it
// (5, 2.5; never 5.0) the same under every locale, nothing for a cell that holds no value.
// Numbers are written into `buffer`.
std::string_view cellText(const data::Statement& statement, int column,
                          std::array<char, 32>& buffer) {
    if (statement.isNull(column))
        return {};
    if (!statement.isReal(column))
        return statement.utf8(column);
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       statement.number(column), std::chars_format::general, 15);
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
}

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
    // Cells are read as the database holds them, without a copy until they are kept.
    std::vector<std::array<char, 32>> numbers(static_cast<std::size_t>(columns));
    std::vector<std::string_view> cells(static_cast<std::size_t>(columns));
    for (; hasRow; hasRow = statement.next()) {
        for (int column = 0; column < columns; ++column)
            cells[static_cast<std::size_t>(column)] =
                cellText(statement, column, numbers[static_cast<std::size_t>(column)]);
        if (filter) {
            const std::string_view cell = cells[static_cast<std::size_t>(filterField)];
            if (!likeMatches(QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())),
                             filter->value))
                continue;
        }
        rows.append(cells);
    }
    if (!statement.ok())
        return unreadable(statement.error());
    command.open_ = true;
    command.filter_ = filter;
    return rows;
}

} // namespace reports
