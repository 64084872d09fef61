/*
 * Builds SQL text and runs nothing. Table and column names pass through quotedName because they
 * cannot be bound, while each value becomes a question mark that the caller binds in the same
 * order.
 */
#include "data/TableSql.h"

#include "data/Names.h"

namespace data::tablesql {

namespace {

QStringList quotedNames(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted << quotedName(name);
    return quoted;
}

QString marks(qsizetype count) {
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << "?";
    return marks.join(", ");
}

} // namespace

QString cells(const QString& table, const QStringList& columns, int rows) {
    // The row id is result column 0 and the asked columns follow from 1. Passing the texts to one
    // arg call keeps a percent sign in a name from being taken as a placeholder.
    return QString("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
        .arg(columns.isEmpty() ? QString("*") : quotedNames(columns).join(", "), quotedName(table),
             marks(rows));
}

QString value(const QString& table, const QString& column) {
    return QString("SELECT %1 FROM %2 WHERE rowid = ?").arg(quotedName(column), quotedName(table));
}

QString insert(const QString& table, const QStringList& columns) {
    // SQLite does not accept an empty column list in parentheses, so this form is needed.
    if (columns.isEmpty())
        return QString("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(table));
    return QString("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quotedName(table), quotedNames(columns).join(", "), marks(columns.size()));
}

QString update(const QString& table, const QStringList& columns) {
    QStringList sets;
    for (const QString& name : quotedNames(columns))
        sets << name + " = ?";
    // With two columns the row id is bound as value 3.
    return QString("UPDATE %1 SET %2 WHERE rowid = ?").arg(quotedName(table), sets.join(", "));
}

QString remove(const QString& table) {
    return QString("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(table));
}

} // namespace data::tablesql
