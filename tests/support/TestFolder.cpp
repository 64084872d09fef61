#include "TestFolder.h"

#include "data/Connection.h"
#include "platform/ProgramInfo.h"

#include <QTest>

#include <sqlite3.h>

namespace {

// Runs sql on a connection of its own, so tests see exactly what is stored.
QList<QVariantList> run(const QString& sql, const QVariantList& values) {
    sqlite3* db = nullptr;
    const QByteArray path = data::databasePath().toUtf8();
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        qFatal("test database cannot be opened: %s", path.constData());
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("test SQL rejected: %s: %s", text.constData(), sqlite3_errmsg(db));
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values[i];
        if (v.isNull())
            sqlite3_bind_null(stmt, i + 1);
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(stmt, i + 1, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        else
            sqlite3_bind_text(stmt, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    QList<QVariantList> result;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_NULL:
                row << QVariant();
                break;
            case SQLITE_INTEGER:
                row << QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(stmt, c));
                break;
            default:
                row << QVariant(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            }
        }
        result << row;
    }
    if (rc != SQLITE_DONE)
        qFatal("test SQL failed: %s: %s", text.constData(), sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

} // namespace

TestFolder::TestFolder(bool withDatabase) {
    platform::setProgramFolder(dir_.path());
    if (withDatabase) {
        const auto error = data::createDatabase(dir_.path(), defaults());
        if (error)
            qFatal("test database not created: %s", qPrintable(*error));
    }
}

TestFolder::~TestFolder() {
    QString ignored;
    data::Connection::closeAll(&ignored);
    platform::setProgramFolder({});
}

data::FirstValues TestFolder::defaults() {
    return {"SANTOS", "ANA", "R", "admin", "secret1", "unlock1", "PRESIDENT ONE", "OFFICER ONE"};
}

void TestFolder::exec(const QString& sql, const QVariantList& values) const {
    run(sql, values);
}

QList<QVariantList> TestFolder::rows(const QString& sql, const QVariantList& values) const {
    return run(sql, values);
}

QVariant TestFolder::scalar(const QString& sql, const QVariantList& values) const {
    const auto result = run(sql, values);
    return result.isEmpty() || result.first().isEmpty() ? QVariant() : result.first().first();
}
