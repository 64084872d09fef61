#pragma once

#include "data/NewDatabase.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A fresh program folder for one test: the program points at it while this lives. With a
// database, DataBase/db2.sqlite is made by the same code as the database tool.
class TestFolder {
public:
    explicit TestFolder(bool withDatabase = true);
    ~TestFolder();

    // The first administrator and settings every test database starts with.
    static data::FirstValues defaults();

    QString path() const { return dir_.path(); }

    // Runs one statement on the test database with bound values; fails the test on error.
    void exec(const QString& sql, const QVariantList& values = {}) const;
    // The rows of a query, each a list of column values (null as an invalid QVariant).
    QList<QVariantList> rows(const QString& sql, const QVariantList& values = {}) const;
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const;
    // A connection of its own can begin a write at once: no connection holds the database.
    bool writableElsewhere() const;

private:
    QTemporaryDir dir_;
};
