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

// Columns of each table, in the order the file holds them, named exactly as it names them
// (`Receive` and `Return` have `RecievedBy`, `ItemOut` has `ReceivedBy`). A stored query
// presents the columns of its table.
namespace column {
namespace Table1 {
inline const QString Lastname = "Lastname";
inline const QString Firstname = "Firstname";
inline const QString MI = "MI";
inline const QString username = "username";
inline const QString password = "password";
inline const QString userlevel = "userlevel";
} // namespace Table1
namespace Table3 {
inline const QString School_President = "School_President";
} // namespace Table3
namespace Table4 {
inline const QString HRMO_Officer = "HRMO_Officer";
} // namespace Table4
namespace UnlockerCode {
inline const QString Code = "Code";
} // namespace UnlockerCode
namespace Items {
inline const QString ItemCode = "ItemCode";
inline const QString ItemDescription = "ItemDescription";
inline const QString Size = "Size";
inline const QString SupplierCode = "SupplierCode";
} // namespace Items
namespace Supplier {
inline const QString SupplierCode = "SupplierCode";
inline const QString CompanyName = "CompanyName";
inline const QString ContactNo = "ContactNo";
inline const QString Address = "Address";
inline const QString WebSite = "WebSite";
} // namespace Supplier
namespace Emp {
inline const QString EmpID = "EmpID";
inline const QString Lastname = "Lastname";
inline const QString Firstname = "Firstname";
inline const QString MI = "MI";
inline const QString Department = "Department";
inline const QString Designation = "Designation";
} // namespace Emp
namespace Dep {
inline const QString Department = "Department";
} // namespace Dep
namespace Receive {
inline const QString TransNo = "TransNo";
inline const QString Supplier = "Supplier";
inline const QString ItemCode = "ItemCode";
inline const QString Description = "Description";
inline const QString Size = "Size";
inline const QString Qty = "Qty";
inline const QString DateReceived = "DateReceived";
inline const QString RecievedBy = "RecievedBy";
} // namespace Receive
namespace ItemOut {
inline const QString TransNo = "TransNo";
inline const QString ItemCode = "ItemCode";
inline const QString Description = "Description";
inline const QString Size = "Size";
inline const QString Qty = "Qty";
inline const QString DateIssue = "DateIssue";
inline const QString ReceivedBy = "ReceivedBy";
inline const QString ReleasedBy = "ReleasedBy";
} // namespace ItemOut
namespace Return {
inline const QString TransNo = "TransNo";
inline const QString ItemCode = "ItemCode";
inline const QString Description = "Description";
inline const QString Size = "Size";
inline const QString Qty = "Qty";
inline const QString DateReturned = "DateReturned";
inline const QString RecievedBy = "RecievedBy";
inline const QString ReturnedBy = "ReturnedBy";
} // namespace Return
namespace Inventory {
inline const QString ItemCode = "ItemCode";
inline const QString Description = "Description";
inline const QString Size = "Size";
inline const QString StockEntry = "StockEntry";
inline const QString Additional = "Additional";
inline const QString StockIssue = "StockIssue";
inline const QString StockOnHand = "StockOnHand";
} // namespace Inventory
} // namespace column

// The table whose rows a table or stored query name presents, matched without regard to
// letter case; empty for a name the database does not hold.
QString baseTable(const QString& recordSource);

// A table, stored query or column name as it is written into SQL text: in double quotes, each
// quote inside it doubled, so that any name stands for itself. The only way a name enters SQL.
QString quotedName(const QString& name);

} // namespace data
