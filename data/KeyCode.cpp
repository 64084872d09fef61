#include "data/KeyCode.h"

#include "data/Connection.h"
#include "platform/MessageBox.h"

#include <sqlite3.h>

namespace data {

namespace {

constexpr int digits = 4;
constexpr int highestNumber = 9999;

QString quoted(const QString& identifier) {
    return '"' + QString(identifier).replace('"', "\"\"") + '"';
}

// The prefix followed by four digits, as a GLOB pattern that takes the prefix literally.
QString codePattern(const QString& prefix) {
    QString pattern;
    for (const QChar c : prefix)
        pattern += QStringLiteral("*?[").contains(c) ? QString('[') + c + ']' : QString(c);
    return pattern + QStringLiteral("[0-9]").repeated(digits);
}

// One prepared statement whose first column of the first row is read, again and again with
// new values. The first failure is kept and ends every later read.
class FirstText {
public:
    FirstText(sqlite3* db, const QString& sql) : db_(db) {
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK)
            error_ = QString::fromUtf8(sqlite3_errmsg(db_));
    }
    ~FirstText() { sqlite3_finalize(stmt_); }
    FirstText(const FirstText&) = delete;
    FirstText& operator=(const FirstText&) = delete;

    bool failed() const { return !error_.isEmpty(); }
    QString error() const { return error_; }

    // No value without rows (or on failure); a column without a value reads as empty text.
    std::optional<QString> read(const QStringList& values = {}) {
        if (failed())
            return std::nullopt;
        sqlite3_reset(stmt_);
        for (int i = 0; i < values.size(); ++i)
            sqlite3_bind_text(stmt_, i + 1, values[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, 0)));
        if (rc != SQLITE_DONE)
            error_ = QString::fromUtf8(sqlite3_errmsg(db_));
        return std::nullopt;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    QString error_;
};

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
    sqlite3* db = connection.handle();
    if (!db)
        return readFailed(rule, connection, connection.lastError());

    const QString column = quoted(rule.column);
    const QString table = quoted(rule.table);
    // Codes of one prefix and four digits sort as text in numeric order; other values of the
    // column take no part in the highest code.
    FirstText last(
        db, rule.last == KeyCodeRule::Last::HighestCode
                ? QString("SELECT %1 FROM %2 WHERE %1 GLOB ?1 ORDER BY %1 DESC LIMIT 1")
                      .arg(column, table)
                : QString("SELECT %1 FROM %2 ORDER BY rowid DESC LIMIT 1").arg(column, table));
    const auto lastCode = rule.last == KeyCodeRule::Last::HighestCode
                              ? last.read({codePattern(rule.prefix)})
                              : last.read();
    if (last.failed())
        return readFailed(rule, connection, last.error());

    FirstText held(db, QString("SELECT %1 FROM %2 WHERE %1 = ?1 LIMIT 1").arg(column, table));
    auto code = codeAfter(rule.prefix, lastCode);
    while (code && held.read({*code}))
        code = codeAfter(rule.prefix, code);
    if (held.failed())
        return readFailed(rule, connection, held.error());
    return {true, code};
}

} // namespace data
