/*
 * Gives a test its own temporary program folder and raw SQL access to the database in it. The
 * constructor copies a template database, built on first use, and then points the program at the
 * copy. The query methods all go through run(), which opens and closes a separate connection per
 * call, so they see only what other connections have committed. Any SQL error ends the test
 * program through qFatal.
 */
#include "TestFolder.h"

#include "data/Connection.h"
#include "platform/ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sqlite3.h>

namespace {

// Runs sql on a connection of its own, so tests see exactly what is stored.
QList<QVariantList> run(const QString& sql, const QVariantList& values) {
    sqlite3* db = nullptr;
    const QByteArray path = data::databasePath().toUtf8();
    // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        qFatal("test database cannot be opened: %s", path.constData());
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is compiled; anything after its semicolon is ignored.
    if (sqlite3_prepare_v2(db, text.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        qFatal("test SQL rejected: %s: %s", text.constData(), sqlite3_errmsg(db));
    // SQLite numbers parameters from 1, so values[0] goes to the first placeholder. Types not
    // listed are bound as text: a bool true is stored as "true", not 1. SQLITE_TRANSIENT makes
    // SQLite copy the bytes, which is needed because the toUtf8() temporary dies with the
    // statement.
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
            // Blobs land here too and are read as UTF-8 up to the first zero byte.
            default:
                row << QVariant(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
            }
        }
        result << row;
    }
    // The loop also stops on errors such as a busy database or a broken constraint; only
    // SQLITE_DONE means the statement finished.
    if (rc != SQLITE_DONE)
        qFatal("test SQL failed: %s: %s", text.constData(), sqlite3_errmsg(db));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// The database made once per test program by the database tool's code; each test folder gets
// a copy, so the slow hashing of the first password and code runs once.
QString templateFolder() {
    static QTemporaryDir folder;
    // A static initializer runs once, on the first call; folder is declared before it so that its
    // path exists by then.
    static const bool made = [] {
        const auto error = data::createDatabase(folder.path(), TestFolder::defaults());
        if (error)
            qFatal("test database not created: %s", qPrintable(*error));
        return true;
    }();
    Q_UNUSED(made);
    return folder.path();
}

void copyFile(const QString& from, const QString& to) {
    if (!QFile::copy(from, to))
        qFatal("test database not copied to %s", qPrintable(to));
}

} // namespace

TestFolder::TestFolder(bool withDatabase) {
    if (withDatabase) {
        const QDir source(templateFolder());
        const QDir target(dir_.path());
        if (!target.mkpath("DataBase") || !target.mkpath("DbBackup"))
            qFatal("test folders not made in %s", qPrintable(dir_.path()));
        copyFile(source.filePath("DataBase/db2.sqlite"), target.filePath("DataBase/db2.sqlite"));
    }
    platform::setProgramFolder(dir_.path());
}

// The connections are closed in the body because dir_, a member, removes the folder only after the
// body ends.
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

bool TestFolder::writableElsewhere() const {
    sqlite3* db = nullptr;
    // BEGIN IMMEDIATE asks for the write lock without changing data, and a fresh connection has no
    // busy timeout by default, so a held lock gives false without waiting.
    const bool began = sqlite3_open_v2(data::databasePath().toUtf8().constData(), &db,
                                       SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                       sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (began)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return began;
}

QVariant TestFolder::scalar(const QString& sql, const QVariantList& values) const {
    const auto result = run(sql, values);
    // No row and a NULL in the first column both give an invalid QVariant, while a COUNT(*) of
    // nothing gives a valid 0.
    return result.isEmpty() || result.first().isEmpty() ? QVariant() : result.first().first();
}
