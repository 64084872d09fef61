#pragma once

#include "TestFolder.h"

#include <QList>
#include <QString>

// StockEntry, Additional, StockIssue, StockOnHand of each Inventory row of an item, in stored
// order.
using Balances = QList<QList<double>>;

inline Balances balancesOf(const TestFolder& folder, const QString& code) {
    Balances balances;
    for (const QVariantList& row :
         folder.rows("SELECT StockEntry, Additional, StockIssue, StockOnHand FROM Inventory "
                     "WHERE ItemCode = ? ORDER BY rowid",
                     {code}))
        balances << QList<double>{row[0].toDouble(), row[1].toDouble(), row[2].toDouble(),
                                  row[3].toDouble()};
    return balances;
}
