/*
 * Maps a report to the name its command and design share; a value outside the enum gives an empty
 * string.
 */
#include "reports/Report.h"

namespace reports {

QString reportName(Report report) {
    switch (report) {
    case Report::Employee:
        return "Employee";
    case Report::Supplier:
        return "Supplier";
    case Report::Items:
        return "Items";
    case Report::Inventory:
        return "Inventory";
    case Report::Receive:
        return "Receive";
    case Report::ItemOut:
        return "ItemOut";
    case Report::ReturnItems:
        return "ReturnItems";
    }
    return {};
}

} // namespace reports
