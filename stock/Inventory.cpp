/*
 * Posts stock movements to the Inventory table, each through SQL built here and run on the
 * caller's connection. A posting makes its SET list, updateFirstRow narrows it to the item's first
 * row, and run turns the outcome into a Posting. Only a receipt goes on to insert a row when the
 * update finds none. Nothing here begins or commits a transaction, so a caller that pairs a
 * posting with another write has to open one on the same connection.
 */
#include "stock/Inventory.h"

#include "data/Connection.h"
#include "data/Names.h"
#include "data/Quantities.h"
#include "data/Statement.h"

#include <QVariant>

namespace stock {

namespace {

namespace Inventory = data::column::Inventory;

using data::quotedName;

// The table behind the stored query that every posting reads and writes through.
QString inventoryTable() {
    // The statements pick rows by rowid, which belongs to a table and not to a query over it, so
    // the query's name is resolved to its table first.
    return quotedName(data::baseTable(data::query::InventoryQuery));
}

// A stored quantity as a number: one without a value counts as 0.
QString amount(const QString& column) {
    // In SQL a sum with NULL is NULL, so without coalesce one missing value would wipe the balance
    // instead of starting it at 0.
    return QString("coalesce(%1, 0)").arg(quotedName(column));
}

// The first row of the item ?1 in stored order, when it meets `condition`: a second row of
// the item is never looked at.
QString firstRowOf(const QString& condition = {}) {
    // The condition stands outside the subquery on purpose. If an item has rows 3 and 7 and only
    // row 7 meets the condition, the subquery still picks row 3 and nothing matches; inside the
    // subquery, the condition would let row 7 be changed.
    return QString("rowid = (SELECT rowid FROM %1 WHERE %2 = ?1 ORDER BY rowid LIMIT 1)%3")
        .arg(inventoryTable(), quotedName(Inventory::ItemCode),
             condition.isEmpty() ? QString() : " AND " + condition);
}

// A NULL in Additional counts as zero here, so a row meets either this test or
// additionalIsNotZero, never both and never neither.
QString additionalIsZero() {
    return amount(Inventory::Additional) + " = 0";
}

QString additionalIsNotZero() {
    return amount(Inventory::Additional) + " <> 0";
}

Posting failed(data::Connection& connection, const QString& itemCode, const QString& reason) {
    connection.reportFailure(
        {QString("The stock balance of %1 could not be saved.").arg(itemCode), reason});
    return Posting::Failed;
}

// Runs a statement with its values bound: Posted when it returned a row (a changed row
// returns one), NoInventoryRow when it returned none, Failed (shown) when refused.
Posting run(const QString& itemCode, data::Connection& connection, const QString& sql,
            const QVariantList& values) {
    data::Statement statement(connection, sql);
    statement.bindAll(values);
    const bool found = statement.next();
    // next() gives false both for an error and for no row, so the error has to be ruled out before
    // `found` is read as a missing row.
    if (!statement.ok())
        return failed(connection, itemCode, statement.error());
    return found ? Posting::Posted : Posting::NoInventoryRow;
}

// Sets the columns of the item's first row that meets `condition`; `sets` may use the
// values ?2 onwards.
Posting updateFirstRow(data::Connection& connection, const QString& itemCode, const QString& sets,
                       const QString& condition, QVariantList values) {
    // Puts the code at ?1, where firstRowOf expects it, and so moves the caller's first value to
    // ?2.
    values.prepend(itemCode);
    return run(itemCode, connection,
               QString("UPDATE %1 SET %2 WHERE %3 RETURNING 1")
                   .arg(inventoryTable(), sets, firstRowOf(condition)),
               values);
}

} // namespace

// Receiving 3 of an item with Additional 5 and StockOnHand 12 leaves 8 and 15. For an item without
// a row, the insert stores StockEntry 3 and StockOnHand 3.
Posting postReceipt(data::Connection& connection, const ReceivedItem& item, double quantity) {
    const Posting added =
        updateFirstRow(connection, item.code,
                       QString("%1 = %2, %3 = %4")
                           .arg(quotedName(Inventory::Additional),
                                data::keptQuantity(amount(Inventory::Additional) + " + ?2"),
                                quotedName(Inventory::StockOnHand),
                                data::keptQuantity(amount(Inventory::StockOnHand) + " + ?2")),
                       {}, {quantity});
    // A failed update returns here as well; only a missing row may lead to the insert.
    if (added != Posting::NoInventoryRow)
        return added;
    return run(item.code, connection,
               QString("INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) "
                       "VALUES (?1, ?2, ?3, %9, 0, 0, %9) RETURNING 1")
                   .arg(inventoryTable(), quotedName(Inventory::ItemCode),
                        quotedName(Inventory::Description), quotedName(Inventory::Size),
                        quotedName(Inventory::StockEntry), quotedName(Inventory::Additional),
                        quotedName(Inventory::StockIssue), quotedName(Inventory::StockOnHand),
                        data::keptQuantity("?4")),
               {item.code, item.description, item.size, quantity});
}

// StockOnHand moves by the difference so that issued stock stays deducted: with entry 10, issued 4
// and on hand 6, a correction from 10 to 12 gives entry 12 and on hand 8. StockEntry is
// overwritten instead, so the balance holds only if it equalled oldQuantity before. A first row
// whose Additional is not zero gives NoInventoryRow.
Posting postEntryCorrection(data::Connection& connection, const ReceivedItem& item,
                            double oldQuantity, double newQuantity) {
    return updateFirstRow(connection, item.code,
                          QString("%1 = %2, %3 = %4, %5 = ?1, %6 = ?4, %7 = ?5")
                              .arg(quotedName(Inventory::StockOnHand),
                                   data::keptQuantity(amount(Inventory::StockOnHand) + " + ?2"),
                                   quotedName(Inventory::StockEntry), data::keptQuantity("?3"),
                                   quotedName(Inventory::ItemCode),
                                   quotedName(Inventory::Description), quotedName(Inventory::Size)),
                          additionalIsZero(),
                          {newQuantity - oldQuantity, newQuantity, item.description, item.size});
}

Posting postAdditionalCorrection(data::Connection& connection, const ReceivedItem& item,
                                 double oldQuantity, double newQuantity) {
    // Uses the same row test as the update below, so an unchanged quantity still answers
    // NoInventoryRow when the first row does not qualify.
    if (newQuantity == oldQuantity)
        // The row is left untouched; it only has to be there.
        return run(item.code, connection,
                   QString("SELECT 1 FROM %1 WHERE %2")
                       .arg(inventoryTable(), firstRowOf(additionalIsNotZero())),
                   {item.code});
    // Both columns move by one difference: correcting 5 to 3 turns Additional 7 and StockOnHand 15
    // into 5 and 13.
    return updateFirstRow(connection, item.code,
                          QString("%1 = %2, %3 = %4, %5 = ?1, %6 = ?3, %7 = ?4")
                              .arg(quotedName(Inventory::StockOnHand),
                                   data::keptQuantity(amount(Inventory::StockOnHand) + " + ?2"),
                                   quotedName(Inventory::Additional),
                                   data::keptQuantity(amount(Inventory::Additional) + " + ?2"),
                                   quotedName(Inventory::ItemCode),
                                   quotedName(Inventory::Description), quotedName(Inventory::Size)),
                          additionalIsNotZero(),
                          {newQuantity - oldQuantity, item.description, item.size});
}

// Works from the stored values, not from figures a window shows: issuing 5 with 3 issued and 12 on
// hand gives 8 and 7. Issuing 20 from 12 would store -8, so any limit has to be tested by the
// caller.
Posting postIssue(data::Connection& connection, const QString& itemCode, double quantity) {
    return updateFirstRow(connection, itemCode,
                          QString("%1 = %2, %3 = %4")
                              .arg(quotedName(Inventory::StockIssue),
                                   data::keptQuantity(amount(Inventory::StockIssue) + " + ?2"),
                                   quotedName(Inventory::StockOnHand),
                                   data::keptQuantity(amount(Inventory::StockOnHand) + " - ?2")),
                          {}, {quantity});
}

// Writes finished values rather than differences, so both must come from the same read of the row
// and keep their sum: returning 2 with 7 on hand and 8 issued means passing 9 and 6.
Posting postReturn(data::Connection& connection, const QString& itemCode, double newOnHand,
                   double newIssued) {
    return updateFirstRow(connection, itemCode,
                          QString("%1 = %2, %3 = %4")
                              .arg(quotedName(Inventory::StockOnHand), data::keptQuantity("?2"),
                                   quotedName(Inventory::StockIssue), data::keptQuantity("?3")),
                          {}, {newOnHand, newIssued});
}

} // namespace stock
