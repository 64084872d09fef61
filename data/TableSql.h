#pragma once

#include <QString>
#include <QStringList>

namespace data {

// The SQL text of steps on one table's rows, each row found by its row id (the first value
// bound, "?", unless said otherwise). Names enter the text quoted; values are only bound.
namespace tablesql {

// The row id and the columns (all when none are listed) of up to `rows` rows, whose ids are
// bound in order.
QString cells(const QString& table, const QStringList& columns, int rows);
// One value of one row.
QString value(const QString& table, const QString& column);
// A new row with the columns set to the values bound in order; none: every column's default.
QString insert(const QString& table, const QStringList& columns);
// The columns of one row set to the values bound in order, the row id bound last.
QString update(const QString& table, const QStringList& columns);
QString remove(const QString& table);

} // namespace tablesql

} // namespace data
