#pragma once

#include <QString>

#include <array>

namespace reports {

// The seven printed reports, in the data environment's order. Each is bound to the command of
// its own name and prints that command's rows.
enum class Report { Employee, Supplier, Items, Inventory, Receive, ItemOut, ReturnItems };

inline constexpr std::array<Report, 7> allReports{
    Report::Employee, Report::Supplier, Report::Items,      Report::Inventory,
    Report::Receive,  Report::ItemOut,  Report::ReturnItems};

// The report's (and its command's) name: "Employee", "ReturnItems".
QString reportName(Report report);

} // namespace reports
