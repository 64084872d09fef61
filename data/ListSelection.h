#pragma once

#include "data/RecordSource.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <vector>

namespace data {

// A statement's text and the values bound to it, in order.
struct Sql {
    QString text;
    QVariantList values;
};

// What a data control's list selects from its table, as SQL: the rows under the live search
// in force (a listed column begins with the text, letter case ignored; the text stands for
// itself) and under any narrowing, in the list's order. That order is the order column, then
// the order stored; without an order column, the order stored. Rows without a value in the
// order column come first. Names enter the text quoted; values are only bound.
class ListSelection {
public:
    enum class Order : std::uint8_t { None, Forward, Reverse };

    explicit ListSelection(const RecordSource& source) { setSource(source); }

    // A new record source: its table and order column; the search and narrowing end.
    void setSource(const RecordSource& source);
    void setSearch(const QStringList& columns, const QString& text);
    // Keeps only rows whose column equals the value, until the narrowing ends.
    void narrow(const QString& column, const QVariant& value);
    void endNarrowing();

    // The table behind the record source; empty when the database holds no such name.
    const QString& table() const { return table_; }
    const QString& orderBy() const { return orderBy_; }
    const QString& searchText() const { return searchText_; }

    // Selects `what` from the rows, where the conditions also hold (the caller appends their
    // values), in the order asked for.
    Sql select(const QString& what, const QStringList& conditions = {},
               Order order = Order::Forward) const;
    // Selections whose first row, tried in turn, is the row next to `rowId` in the list's order
    // (after it, or before it), given the row's value in the order column (invalid: none).
    std::vector<Sql> nextRows(std::int64_t rowId, const QVariant& orderValue, bool forward) const;

private:
    QString table_;
    QString orderBy_;
    QStringList searchColumns_;
    QString searchText_;
    QStringList narrowing_;
    QVariantList narrowingValues_;
};

} // namespace data
