/*
 * Wraps a SQLite statement from preparation to release. The constructors obtain stmt_, prepared
 * afresh or taken from the connection's kept ones; bind and next work on it, and the column
 * readers fetch from the current row. A failure is stored in error_, which ok() tests, so bind and
 * next refuse to go on after one. Without stmt_ the readers return empty or zero values. The
 * connection must outlive the statement, since the destructor may hand stmt_ back to it.
 */
#include "data/Statement.h"

#include "data/Connection.h"

#include <sqlite3.h>

namespace data {

Statement::Statement(Connection& connection, const QString& sql, Reuse reuse)
    : connection_(&connection), reuse_(reuse) {
    db_ = connection.handle();
    if (!db_) {
        error_ = connection.lastError();
        if (error_.isEmpty())
            error_ = "The database cannot be opened.";
        return;
    }
    if (reuse_ == Reuse::Kept) {
        key_ = sql.toStdString();
        stmt_ = connection.takeKept(key_);
    }
    // Reached with no statement either because none was kept under this text or because reuse was
    // not asked for.
    if (!stmt_)
        prepare(sql);
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    if (!db_) {
        error_ = "The database is not open.";
        return;
    }
    prepare(sql);
}

Statement::~Statement() {
    if (!stmt_)
        return;
    if (reuse_ == Reuse::Kept && connection_)
        connection_->giveBack(key_, stmt_);
    else
        sqlite3_finalize(stmt_);
}

void Statement::prepare(const QString& sql) {
    const QByteArray text = sql.toUtf8();
    const unsigned int flags = reuse_ == Reuse::Kept ? SQLITE_PREPARE_PERSISTENT : 0;
    // No tail pointer is passed, so only the first statement in the text is compiled and anything
    // after it goes unnoticed.
    if (sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()), flags, &stmt_,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        failWithHandle();
        return;
    }
    // SQLite accepts blank text or a lone comment without an error but yields no statement, so
    // this case needs its own message.
    if (!stmt_)
        error_ = "The statement is empty.";
}

bool Statement::failWithHandle() {
    // A message already set, such as the one bind writes for a wrong index, is more exact than the
    // handle's and is kept.
    if (error_.isEmpty()) {
        error_ = failureOf(db_);
        if (error_.isEmpty())
            error_ = "The database gave no reason.";
    }
    if (connection_)
        connection_->setLastError(error_);
    return false;
}

bool Statement::bind(int index, const QVariant& value) {
    if (!ok())
        return false;
    int rc;
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, value.toDouble());
            break;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy, because text is destroyed at the
            // end of this block, before any step.
            rc = sqlite3_bind_text(stmt_, index, text.constData(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
        }
        }
    }
    if (rc == SQLITE_OK)
        return true;
    if (rc == SQLITE_RANGE)
        error_ = QString("The statement takes no value number %1.").arg(index);
    return failWithHandle();
}

bool Statement::bindAll(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        if (!bind(i + 1, values[i]))
            return false;
    return true;
}

bool Statement::next() {
    if (!ok())
        return false;
    // Once the end was reached, another step would start the statement over, so callers stop at
    // the first false.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    return failWithHandle();
}

bool Statement::run() {
    while (next()) {
    }
    return ok();
}

void Statement::reset() {
    // A statement that could not be prepared keeps its error, so ok() stays false.
    if (!stmt_)
        return;
    sqlite3_reset(stmt_);
    // sqlite3_reset leaves bound values in place; after this call an index that is not bound again
    // counts as NULL.
    sqlite3_clear_bindings(stmt_);
    error_.clear();
}

int Statement::columnCount() const {
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Statement::columnName(int column) const {
    return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, column)) : QString();
}

bool Statement::isNull(int column) const {
    return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool Statement::isReal(int column) const {
    return stmt_ && sqlite3_column_type(stmt_, column) == SQLITE_FLOAT;
}

QString Statement::text(int column) const {
    const std::string_view text = utf8(column);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view Statement::utf8(int column) const {
    if (!stmt_)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (!text)
        return {};
    // The length must follow sqlite3_column_text, which may convert the cell: the integer 12
    // becomes a text of 2 bytes.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

double Statement::number(int column) const {
    return stmt_ ? sqlite3_column_double(stmt_, column) : 0.0;
}

std::int64_t Statement::integer(int column) const {
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

QVariant Statement::value(int column) const {
    if (!stmt_)
        return {};
    // The type is read before any conversion, as SQLite leaves it undefined afterwards. Text and
    // blobs both take the default branch.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    default:
        return QVariant(text(column));
    }
}

} // namespace data
