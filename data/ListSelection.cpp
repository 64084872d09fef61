/*
 * Turns the list's state (table, order column, search, narrowing) into SELECT statements with
 * their bound values. select() joins the search, the narrowing and the caller's conditions with
 * AND, and nextRows() builds on it to step from one row to its neighbour. Placeholders and values
 * must stay in the same sequence throughout: search text, narrowing values, then the caller's.
 */
#include "data/ListSelection.h"

#include "data/Names.h"

#include <utility>

namespace data {

void ListSelection::setSource(const RecordSource& source) {
    table_ = baseTable(source.source);
    orderBy_ = source.orderBy;
    searchColumns_.clear();
    searchText_.clear();
    endNarrowing();
}

void ListSelection::setSearch(const QStringList& columns, const QString& text) {
    searchColumns_ = columns;
    searchText_ = text;
}

void ListSelection::narrow(const QString& column, const QVariant& value) {
    narrowing_ << quotedName(column) + " = ?";
    narrowingValues_ << value;
}

void ListSelection::endNarrowing() {
    narrowing_.clear();
    narrowingValues_.clear();
}

Sql ListSelection::select(const QString& what, const QStringList& conditions, Order order) const {
    Sql sql{QString("SELECT %1 FROM %2").arg(what, quotedName(table_)), {}};
    QStringList where;
    if (!searchColumns_.isEmpty()) {
        QStringList tests;
        for (const QString& column : searchColumns_)
            tests << QString("ledgrim_prefix(%1, ?1)").arg(quotedName(column));
        where << "(" + tests.join(" OR ") + ")";
        // All the column tests share ?1, so the text is bound once; each plain ? after it takes
        // the next number, which is why this value must come first.
        sql.values << searchText_;
    }
    where += narrowing_;
    sql.values += narrowingValues_;
    where += conditions;
    if (!where.isEmpty())
        sql.text += " WHERE " + where.join(" AND ");
    if (order == Order::None)
        return sql;
    const QString direction = order == Order::Reverse ? " DESC" : "";
    // The rowid turns with the order column, so that Reverse is the exact mirror of Forward even
    // among rows of equal value.
    sql.text += " ORDER BY " + (orderBy_.isEmpty()
                                    ? "rowid" + direction
                                    : quotedName(orderBy_) + direction + ", rowid" + direction);
    return sql;
}

std::vector<Sql> ListSelection::nextRows(std::int64_t rowId, const QVariant& orderValue,
                                         bool forward) const {
    // First among rows of the same value, then beyond it.
    const QString beyondId = forward ? "rowid > ?" : "rowid < ?";
    const QVariant id = static_cast<qlonglong>(rowId);
    // SQL comparisons with NULL are never true, so rows without a value need tries of their own.
    // Going back from a row with value B and rowid 7, the tries are B with rowid below 7, then
    // values below B, then NULL rows, which sort first.
    std::vector<std::pair<QString, QVariantList>> tries;
    if (orderBy_.isEmpty()) {
        tries.push_back({beyondId, {id}});
    } else {
        const QString key = quotedName(orderBy_);
        if (orderValue.isValid()) {
            tries.push_back({key + " = ? AND " + beyondId, {orderValue, id}});
            tries.push_back({key + (forward ? " > ?" : " < ?"), {orderValue}});
            if (!forward)
                tries.push_back({key + " IS NULL", {}});
        } else {
            // From a row without a value, going back can only reach other such rows, while going
            // forward reaches them first and then the lowest value.
            tries.push_back({key + " IS NULL AND " + beyondId, {id}});
            if (forward)
                tries.push_back({key + " IS NOT NULL", {}});
        }
    }
    std::vector<Sql> selections;
    for (const auto& [condition, values] : tries) {
        Sql sql = select("rowid", {condition}, forward ? Order::Forward : Order::Reverse);
        sql.values += values;
        sql.text += " LIMIT 1";
        selections.push_back(std::move(sql));
    }
    return selections;
}

} // namespace data
