#pragma once

#include "stock/Inventory.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace data {
class Connection;
}

namespace stock {

// A receipt searched for by its number as the log shows it and its item code, over the whole
// Receive table, whatever a search of the log shows.
struct ReceiptSearch {
    bool readOk = false;                 // false: the table could not be read (shown)
    std::optional<std::int64_t> transNo; // the receipt found
};
ReceiptSearch findReceipt(data::Connection& connection, const QString& transNo,
                          const QString& itemCode);

// Rewrites a stored receipt in place: its supplier, item and quantity (kept to the decimals
// of a quantity); its date and receiver stay. A failure, or a receipt no longer there, is
// shown to the user and gives false.
bool rewriteReceipt(data::Connection& connection, std::int64_t transNo, const QString& supplier,
                    const ReceivedItem& item, double quantity);

} // namespace stock
