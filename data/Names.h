#pragma once

#include <QString>

namespace data {

// Tables of the stock database, named as the file names them.
namespace table {
inline const QString Table1 = "Table1";
inline const QString Table3 = "Table3";
inline const QString Table4 = "Table4";
inline const QString UnlockerCode = "UnlockerCode";
inline const QString Items = "Items";
inline const QString Supplier = "Supplier";
inline const QString Emp = "Emp";
inline const QString Dep = "Dep";
inline const QString Receive = "Receive";
inline const QString ItemOut = "ItemOut";
inline const QString Return = "Return";
inline const QString Inventory = "Inventory";
} // namespace table

// Stored queries of the database; each presents all columns of one table.
namespace query {
inline const QString ItemsQuery = "ItemsQuery";
inline const QString SupplierQuery = "SupplierQuery";
inline const QString EmpQuery = "EmpQuery";
inline const QString DepQuery = "DepQuery";
inline const QString InventoryQuery = "InventoryQuery";
inline const QString receivequery = "receivequery";
inline const QString itemoutquery = "itemoutquery";
inline const QString returnquery = "returnquery";
} // namespace query

// The table whose rows a table or stored query name presents, matched without regard to
// letter case; empty for a name the database does not hold.
QString baseTable(const QString& recordSource);

} // namespace data
