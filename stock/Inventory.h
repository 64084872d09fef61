#pragma once

#include <QString>

namespace data {
class Connection;
}

namespace stock {

// What a posting did to the item's Inventory row. A failure has been shown to the user; a
// missing row has not (the caller says what it means for its movement). Either way the
// caller rolls its movement row back.
enum class Posting {
    Posted,         // the row changed, or was left as it was where the rule says so
    NoInventoryRow, // no row of the item to post to; nothing changed
    Failed,         // the database refused a step; shown to the user
};

// The item fields a receipt copies into its Inventory row.
struct ReceivedItem {
    QString code;
    QString description;
    QString size;
};

// Every posting acts on the first Inventory row (in stored order) whose ItemCode is the
// item's code, exactly; a second row of the same code never changes. Each keeps
// StockOnHand = StockEntry + Additional - StockIssue by moving StockOnHand with the
// right-hand side, and never recomputes it. A stored quantity without a value counts as 0.
// Every amount written is rounded to data::quantityDecimals decimals (data/Quantities.h).

// Receipt: the item's row gains q in Additional and StockOnHand; an item without a row gets
// one with StockEntry and StockOnHand q, Additional and StockIssue 0.
Posting postReceipt(data::Connection& connection, const ReceivedItem& item, double quantity);

// Receipt correction from o to n, on the item's first row when its Additional is 0:
// StockOnHand moves by n - o, StockEntry becomes n, StockIssue is left as it is, and the
// item fields are rewritten with the receipt's.
Posting postEntryCorrection(data::Connection& connection, const ReceivedItem& item,
                            double oldQuantity, double newQuantity);

// Receipt correction from o to n, on the item's first row when its Additional is not 0:
// Additional and StockOnHand move by n - o and the item fields are rewritten; when n equals o
// the row is left untouched.
Posting postAdditionalCorrection(data::Connection& connection, const ReceivedItem& item,
                                 double oldQuantity, double newQuantity);

// Issue: StockIssue gains q and StockOnHand loses it; the balance is not looked at.
Posting postIssue(data::Connection& connection, const QString& itemCode, double quantity);

// Return: StockOnHand and StockIssue take the values the returns window worked out from the
// row as it read it at the pick (on hand + q, issued - q).
Posting postReturn(data::Connection& connection, const QString& itemCode, double newOnHand,
                   double newIssued);

} // namespace stock
