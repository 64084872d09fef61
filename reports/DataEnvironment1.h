#pragma once

#include "data/Connection.h"
#include "reports/Filter.h"
#include "reports/Recordset.h"
#include "reports/Report.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

// One command of the data environment: every column of one stored query, and the filter
// that stays with it for the run. Only ShowReport sets the filter (see ShowReport.h).
class Command {
public:
    Command(QString name, QString storedQuery, QStringList filterColumns);

    // The command's name, which is also the name of the report bound to it.
    const QString& name() const { return name_; }
    const QString& storedQuery() const { return storedQuery_; }
    // The columns a clause may name; a clause on any other column is refused.
    const QStringList& filterColumns() const { return filterColumns_; }

    // The filter in force: none (every row) until a clause is set.
    const Filter& filter() const { return filter_; }

private:
    friend class DataEnvironment1;

    QString name_;
    QString storedQuery_;
    QStringList filterColumns_;
    Filter filter_;
    bool open_ = false;
};

// The one data source of the printed reports: the connection Connection1 and the seven
// commands, each named as its report. One belongs to the run (the main window holds it;
// tests build their own). Rows are read afresh at every showing and no statement stays open
// between showings. A restore of the database closes Connection1 (data::Connection::closeAll);
// the commands then open again at their next use, with no filter.
class DataEnvironment1 {
public:
    DataEnvironment1();
    DataEnvironment1(const DataEnvironment1&) = delete;
    DataEnvironment1& operator=(const DataEnvironment1&) = delete;

    data::Connection Connection1;

    // In their stored order, with the columns their report paths filter on.
    Command Employee;    // EmpQuery: Lastname, EmpID, Department
    Command Supplier;    // SupplierQuery: never filtered
    Command Items;       // ItemsQuery: ItemDescription, SupplierCode
    Command Inventory;   // InventoryQuery: ItemCode, Description
    Command Receive;     // receivequery: Description, DateReceived, Supplier
    Command ItemOut;     // itemoutquery: ReceivedBy, Description, DateIssue
    Command ReturnItems; // returnquery: ReturnedBy, Description, DateReturned

    Command& command(Report report);
    const Command& command(Report report) const;

    // Applies `choice` to the command's filter and reads the command's rows as the database
    // now holds them, kept to that filter. On failure (a clause on a column the command is not
    // filtered on, the database or its stored query unreadable) returns none with the reason
    // in *error, and the filter stays as it was.
    std::optional<Recordset> refresh(Command& command, const FilterChoice& choice, QString* error);

private:
    void reopenAfterClose();
};

} // namespace reports
