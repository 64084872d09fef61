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

-- Indexes on the columns that lists are sorted by and that look-ups compare. They change no
-- order: every list without an order of its own comes in table order.
CREATE INDEX "Table1_username" ON "Table1" ("username");
CREATE INDEX "Items_ItemCode" ON "Items" ("ItemCode");
CREATE INDEX "Items_ItemDescription" ON "Items" ("ItemDescription");
CREATE INDEX "Items_SupplierCode" ON "Items" ("SupplierCode");
CREATE INDEX "Supplier_SupplierCode" ON "Supplier" ("SupplierCode");
CREATE INDEX "Supplier_CompanyName" ON "Supplier" ("CompanyName");
CREATE INDEX "Emp_EmpID" ON "Emp" ("EmpID");
CREATE INDEX "Emp_Lastname" ON "Emp" ("Lastname");
CREATE INDEX "Dep_Department" ON "Dep" ("Department");
CREATE INDEX "Receive_DateReceived" ON "Receive" ("DateReceived");
CREATE INDEX "Receive_ItemCode" ON "Receive" ("ItemCode");
CREATE INDEX "ItemOut_TransNo" ON "ItemOut" ("TransNo");
CREATE INDEX "ItemOut_ItemCode" ON "ItemOut" ("ItemCode");
CREATE INDEX "Return_TransNo" ON "Return" ("TransNo");
CREATE INDEX "Return_ItemCode" ON "Return" ("ItemCode");
CREATE INDEX "Inventory_ItemCode" ON "Inventory" ("ItemCode");
