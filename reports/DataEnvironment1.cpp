#include "reports/DataEnvironment1.h"

#include "reports/Like.h"

#include "data/Names.h"
#include "data/Statement.h"

namespace reports {

namespace column = data::column;

namespace {

// A cell as the report prints it: text as stored, a number as a person writes it (5, 2.5;
// never 5.0), the same under every locale; empty for a cell that holds no value.
QString cellText(const data::Statement& statement, int column) {
    const QVariant value = statement.value(column);
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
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
    data::Statement statement(Connection1, "select*from " + command.storedQuery_);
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
    for (; hasRow; hasRow = statement.next()) {
        std::vector<QString> cells;
        cells.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column)
            cells.push_back(cellText(statement, column));
        if (!filter || likeMatches(cells[static_cast<std::size_t>(filterField)], filter->value))
            rows.append(std::move(cells));
    }
    if (!statement.ok())
        return unreadable(statement.error());
    command.open_ = true;
    command.filter_ = filter;
    return rows;
}

} // namespace reports
