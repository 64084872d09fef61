-- The stock database. Column order is part of the format: some columns are read by position.
CREATE TABLE "Table1" (
    "Lastname" TEXT,
    "Firstname" TEXT,
    "MI" TEXT,
    "username" TEXT,
    "password" TEXT,
    "userlevel" TEXT
) STRICT;

CREATE TABLE "Table3" ("School_President" TEXT) STRICT;

CREATE TABLE "Table4" ("HRMO_Officer" TEXT) STRICT;

CREATE TABLE "UnlockerCode" ("Code" TEXT) STRICT;

CREATE TABLE "Items" (
    "ItemCode" TEXT,
    "ItemDescription" TEXT,
    "Size" TEXT,
    "SupplierCode" TEXT
) STRICT;

CREATE TABLE "Supplier" (
    "SupplierCode" TEXT,
    "CompanyName" TEXT,
    "ContactNo" TEXT,
    "Address" TEXT,
    "WebSite" TEXT
) STRICT;

CREATE TABLE "Emp" (
    "EmpID" TEXT,
    "Lastname" TEXT,
    "Firstname" TEXT,
    "MI" TEXT,
    "Department" TEXT,
    "Designation" TEXT
) STRICT;

CREATE TABLE "Dep" ("Department" TEXT) STRICT;

CREATE TABLE "Receive" (
    "TransNo" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Supplier" TEXT,
    "ItemCode" TEXT,
    "Description" TEXT,
    "Size" TEXT,
    "Qty" REAL,
    "DateReceived" TEXT,
    "RecievedBy" TEXT
) STRICT;

CREATE TABLE "ItemOut" (
    "TransNo" TEXT,
    "ItemCode" TEXT,
    "Description" TEXT,
    "Size" TEXT,
    "Qty" REAL,
    "DateIssue" TEXT,
    "ReceivedBy" TEXT,
    "ReleasedBy" TEXT
) STRICT;

CREATE TABLE "Return" (
    "TransNo" TEXT,
    "ItemCode" TEXT,
    "Description" TEXT,
    "Size" TEXT,
    "Qty" REAL,
    "DateReturned" TEXT,
    "RecievedBy" TEXT,
    "ReturnedBy" TEXT
) STRICT;

CREATE TABLE "Inventory" (
    "ItemCode" TEXT,
    "Description" TEXT,
    "Size" TEXT,
    "StockEntry" REAL,
    "Additional" REAL,
    "StockIssue" REAL,
    "StockOnHand" REAL
) STRICT;

CREATE VIEW "ItemsQuery" AS SELECT * FROM "Items";
CREATE VIEW "SupplierQuery" AS SELECT * FROM "Supplier";
CREATE VIEW "EmpQuery" AS SELECT * FROM "Emp";
CREATE VIEW "DepQuery" AS SELECT * FROM "Dep";
CREATE VIEW "InventoryQuery" AS SELECT * FROM "Inventory";
CREATE VIEW "receivequery" AS SELECT * FROM "Receive";
CREATE VIEW "itemoutquery" AS SELECT * FROM "ItemOut";
CREATE VIEW "returnquery" AS SELECT * FROM "Return";
