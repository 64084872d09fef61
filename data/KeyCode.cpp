#include "data/KeyCode.h"

#include "data/Connection.h"
#include "data/Names.h"
#include "data/Statement.h"
#include "platform/MessageBox.h"

namespace data {

namespace {

constexpr int digits = 4;

// The prefix followed by a number of `count` digits as this rule writes it (four digits, or
// more without a leading zero), as a GLOB pattern that takes the prefix literally.
QString codePattern(const QString& prefix, int count) {
    QString pattern;
    for (const QChar c : prefix)
        pattern += QStringLiteral("*?[").contains(c) ? QString('[') + c + ']' : QString(c);
    if (count > digits)
        return pattern + "[1-9]" + QStringLiteral("[0-9]").repeated(count - 1);
    return pattern + QStringLiteral("[0-9]").repeated(count);
}

// The text just above every text that begins with the prefix, for a range over the column's
// index: the prefix with its last character raised by one.
QString pastPrefix(QString prefix) {
    prefix.back() = QChar(prefix.back().unicode() + 1);
    return prefix;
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

// The highest code of the prefix and a number of four to maxCodeDigits digits, by number: the
// codes of the most digits are the highest, and among codes of one length text order is
// numeric order. From the length of the longest value that begins with the prefix (found over
// the column's index) down, the first length that codes have gives the code. No value without
// such a code, or on failure (kept in `failed`).
std::optional<QString> highestCode(const KeyCodeRule& rule, Connection& connection,
                                   std::optional<QString>& failed) {
    const QString column = quotedName(rule.column);
    const QString table = quotedName(rule.table);
    Statement longest(connection, QString("SELECT max(length(%1)) FROM %2 WHERE %1 >= ?1 AND "
                                          "%1 < ?2")
                                      .arg(column, table));
    const auto length = firstText(longest, {rule.prefix, pastPrefix(rule.prefix)});
    if (!longest.ok()) {
        failed = longest.error();
        return std::nullopt;
    }
    if (!length || length->isEmpty())
        return std::nullopt;
    Statement highest(
        connection,
        QString("SELECT %1 FROM %2 WHERE %1 GLOB ?1 ORDER BY %1 DESC LIMIT 1").arg(column, table));
    const int mostDigits =
        std::min(length->toInt() - static_cast<int>(rule.prefix.size()), maxCodeDigits);
    for (int count = mostDigits; count >= digits; --count) {
        auto code = firstText(highest, {codePattern(rule.prefix, count)});
        if (!highest.ok()) {
            failed = highest.error();
            return std::nullopt;
        }
        if (code)
            return code;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> codeAfter(const QString& prefix, const std::optional<QString>& lastCode) {
    if (!lastCode)
        return prefix + QString(digits, '0');
    qsizetype start = lastCode->size();
    while (start > 0 && lastCode->at(start - 1) >= '0' && lastCode->at(start - 1) <= '9')
        --start;
    const qsizetype count = lastCode->size() - start;
    if (count < digits || count > maxCodeDigits)
        return std::nullopt;
    const QString next = QString::number(lastCode->mid(start).toLongLong() + 1);
    if (next.size() > maxCodeDigits)
        return std::nullopt;
    return prefix + next.rightJustified(digits, '0');
}

NextCode nextKeyCode(const KeyCodeRule& rule, Connection& connection) {
    const QString column = quotedName(rule.column);
    const QString table = quotedName(rule.table);
    std::optional<QString> failed;
    std::optional<QString> lastCode;
    if (rule.last == KeyCodeRule::Last::HighestCode)
        lastCode = highestCode(rule, connection, failed);
    else {
        Statement last(connection,
                       QString("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1").arg(column, table));
        lastCode = firstText(last);
        if (!last.ok())
            failed = last.error();
    }
    if (failed)
        return readFailed(rule, connection, *failed);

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
