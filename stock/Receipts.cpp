/*
 * Finds one stored receipt and rewrites it. findReceipt keeps "nothing found" apart from "could
 * not read", since its caller adds a new receipt in the first case and must stop in the second.
 * rewriteReceipt takes the number found that way and reports its own failures.
 */
#include "stock/Receipts.h"

#include "data/Connection.h"
#include "data/Names.h"
#include "data/Quantities.h"
#include "data/Statement.h"

namespace stock {

namespace {

namespace Receive = data::column::Receive;

using data::quotedName;

} // namespace

ReceiptSearch findReceipt(data::Connection& connection, const QString& transNo,
                          const QString& itemCode) {
    // Receipt numbers are whole numbers written as such; any other text names no receipt.
    bool isNumber = false;
    const qlonglong number = transNo.toLongLong(&isNumber);
    // Writing the number back rules out "007" or "+7", which both convert to 7. An empty text does
    // not convert, so a window with no receipt loaded gets a good read with nothing found.
    if (!isNumber || QString::number(number) != transNo)
        return {true, std::nullopt};
    data::Statement find(connection,
                         QString("SELECT %1 FROM %2 WHERE %1 = ?1 AND %3 = ?2")
                             .arg(quotedName(Receive::TransNo), quotedName(data::table::Receive),
                                  quotedName(Receive::ItemCode)));
    find.bind(1, number);
    find.bind(2, itemCode);
    if (find.next())
        return {true, find.integer(0)};
    // No row can mean the end of the rows or an error; ok() tells them apart.
    if (!find.ok()) {
        connection.reportFailure({"The receipts could not be read.", find.error()});
        return {};
    }
    return {true, std::nullopt};
}

bool rewriteReceipt(data::Connection& connection, std::int64_t transNo, const QString& supplier,
                    const ReceivedItem& item, double quantity) {
    // An UPDATE that matches no row is no error in SQL, so RETURNING gives a row back to show that
    // the receipt was there.
    data::Statement rewrite(
        connection, QString("UPDATE %1 SET %2 = ?2, %3 = ?3, %4 = ?4, %5 = ?5, %6 = %8 "
                            "WHERE %7 = ?1 RETURNING 1")
                        .arg(quotedName(data::table::Receive), quotedName(Receive::Supplier),
                             quotedName(Receive::ItemCode), quotedName(Receive::Description),
                             quotedName(Receive::Size), quotedName(Receive::Qty),
                             quotedName(Receive::TransNo), data::keptQuantity("?6")));
    rewrite.bindAll({static_cast<qlonglong>(transNo), supplier, item.code, item.description,
                     item.size, quantity});
    const bool changed = rewrite.next();
    const QString failure = QString("The receipt %1 could not be changed.").arg(transNo);
    if (!rewrite.ok()) {
        connection.reportFailure({failure, rewrite.error()});
        return false;
    }
    if (!changed) {
        connection.reportFailure({failure, "It is no longer in the database."});
        return false;
    }
    return true;
}

} // namespace stock
