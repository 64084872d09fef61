#include "data/NewDatabase.h"

#include "data/Credential.h"
#include "data/SchemaText.h"
#include "data/SignInState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace data {

namespace {

class Builder {
public:
    explicit Builder(const QString& path) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            error_ = message();
    }
    ~Builder() { sqlite3_close(db_); }

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    void exec(const char* sql) {
        if (!ok())
            return;
        char* text = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &text) != SQLITE_OK)
            error_ = QString::fromUtf8(text ? text : sqlite3_errmsg(db_));
        sqlite3_free(text);
    }

    void insert(const char* sql, const QStringList& values) {
        if (!ok())
            return;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            error_ = message();
            return;
        }
        for (int i = 0; i < values.size(); ++i)
            sqlite3_bind_text(stmt, i + 1, values[i].toUtf8().constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            error_ = message();
        sqlite3_finalize(stmt);
    }

private:
    QString message() const {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : "out of memory";
    }

    sqlite3* db_ = nullptr;
    QString error_;
};

std::optional<QString> build(const QString& path, const FirstValues& values) {
    const QString password = credential::store(values.password);
    const QString code = credential::store(values.unlockCode);
    if (password.isEmpty() || code.isEmpty())
        return QString("The password and the unlock code could not be hashed.");

    Builder builder(path);
    builder.exec("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN;");
    builder.exec(schemaSql);
    builder.insert("INSERT INTO \"Table1\" VALUES (?, ?, ?, ?, ?, ?)",
                   {values.lastname, values.firstname, values.middleInitial, values.username,
                    password, administratorLevel});
    builder.insert("INSERT INTO \"UnlockerCode\" VALUES (?)", {code});
    builder.insert("INSERT INTO \"Table3\" VALUES (?)", {values.schoolPresident});
    builder.insert("INSERT INTO \"Table4\" VALUES (?)", {values.hrmoOfficer});
    builder.exec("COMMIT;");
    if (!builder.ok())
        return builder.error();
    return std::nullopt;
}

} // namespace

std::optional<QString> createDatabase(const QString& programFolder, const FirstValues& values) {
    const QDir folder(programFolder);
    const QString target = folder.filePath("DataBase/db2.sqlite");
    if (QFileInfo::exists(target))
        return QString("A database already exists at %1; it is left as it is.").arg(target);
    if (!folder.mkpath("DataBase"))
        return QString("The folder %1 cannot be created.").arg(folder.filePath("DataBase"));
    if (!folder.mkpath("DbBackup"))
        return QString("The folder %1 cannot be created.").arg(folder.filePath("DbBackup"));

    // Built beside the target and renamed into place only when complete.
    const QString partial = target + ".new";
    QFile::remove(partial);
    QFile::remove(partial + "-journal");
    if (const auto error = build(partial, values)) {
        QFile::remove(partial);
        QFile::remove(partial + "-journal");
        return QString("The database could not be created: %1").arg(*error);
    }
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return QString("The database could not be put in place at %1.").arg(target);
    }
    return std::nullopt;
}

} // namespace data
