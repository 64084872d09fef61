/*
 * Resolves table and stored query names to the table behind them, and quotes names for SQL text.
 */
#include "data/Names.h"

#include <array>
#include <utility>

namespace data {

QString baseTable(const QString& recordSource) {
    // Tables map to themselves, so the result has the declared spelling whatever the letter case
    // given: "items" and "ITEMSQUERY" both give "Items".
    static const std::array<std::pair<QString, QString>, 20> names{{
        {table::Table1, table::Table1},
        {table::Table3, table::Table3},
        {table::Table4, table::Table4},
        {table::UnlockerCode, table::UnlockerCode},
        {table::Items, table::Items},
        {table::Supplier, table::Supplier},
        {table::Emp, table::Emp},
        {table::Dep, table::Dep},
        {table::Receive, table::Receive},
        {table::ItemOut, table::ItemOut},
        {table::Return, table::Return},
        {table::Inventory, table::Inventory},
        {query::ItemsQuery, table::Items},
        {query::SupplierQuery, table::Supplier},
        {query::EmpQuery, table::Emp},
        {query::DepQuery, table::Dep},
        {query::InventoryQuery, table::Inventory},
        {query::receivequery, table::Receive},
        {query::itemoutquery, table::ItemOut},
        {query::returnquery, table::Return},
    }};
    for (const auto& [name, base] : names)
        if (name.compare(recordSource, Qt::CaseInsensitive) == 0)
            return base;
    // An empty result is the only sign of an unknown name, so callers must test for it.
    return {};
}

QString quotedName(const QString& name) {
    // Works on a copy because replace changes its string in place; a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

} // namespace data
