#include "data/KeyCode.h"

#include "data/Connection.h"
#include "data/Names.h"
#include "data/Statement.h"
#include "platform/MessageBox.h"

namespace data {

namespace {

constexpr int digits = 4;
constexpr int highestNumber = 9999;

// The prefix followed by four digits, as a GLOB pattern that takes the prefix literally.
QString codePattern(const QString& prefix) {
    QString pattern;
    for (const QChar c : prefix)
        pattern += QStringLiteral("*?[").contains(c) ? QString('[') + c + ']' : QString(c);
    return pattern + QStringLiteral("[0-9]").repeated(digits);
}

// The first column of the first row of a statement run with the values; no value without
// rows or on failure (kept in the statement). A column without a value reads as empty text.
std::optional<QString> firstText(Statement& stmt, const QVariantList& values = {}) {
    stmt.reset();
    if (!stmt.bindAll(values) || !stmt.next())
        return std::nullopt;
    return stmt.text(0);
}

NextCode readFailed(const KeyCodeRule& rule, Connection& connection, const QString& reason) {
    connection.setLastError(reason);
    platform::msgBox(
        QStringList{QString("The key codes of %1 could not be read.").arg(rule.table), reason},
        platform::Icon::Critical, "Database Error");
    return {};
}

} // namespace

std::optional<QString> codeAfter(const QString& prefix, const std::optional<QString>& lastCode) {
    if (!lastCode)
        return prefix + QString(digits, '0');
    if (lastCode->size() < digits)
        return std::nullopt;
    const QString lastDigits = lastCode->right(digits);
    for (const QChar c : lastDigits)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int next = lastDigits.toInt() + 1;
    if (next > highestNumber)
        return std::nullopt;
    return prefix + QString::number(next).rightJustified(digits, '0');
}

NextCode nextKeyCode(const KeyCodeRule& rule, Connection& connection) {
    const QString column = quotedName(rule.column);
    const QString table = quotedName(rule.table);
    // Codes of one prefix and four digits sort as text in numeric order; other values of the
    // column take no part in the highest code.
    Statement last(
        connection,
        rule.last == KeyCodeRule::Last::HighestCode
            ? QString("SELECT %1 FROM %2 WHERE %1 GLOB ?1 ORDER BY %1 DESC LIMIT 1")
                  .arg(column, table)
            : QString("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1").arg(column, table));
    const auto lastCode = rule.last == KeyCodeRule::Last::HighestCode
                              ? firstText(last, {codePattern(rule.prefix)})
                              : firstText(last);
    if (!last.ok())
        return readFailed(rule, connection, last.error());

    Statement held(connection,
                   QString("SELECT %1 FROM %2 WHERE %1 = ?1 LIMIT 1").arg(column, table));
    auto code = codeAfter(rule.prefix, lastCode);
    while (code && firstText(held, {*code}))
        code = codeAfter(rule.prefix, code);
    if (!held.ok())
        return readFailed(rule, connection, held.error());
    return {true, code};
}

} // namespace data
