/*
 * Checks number parsing, the cell cache, condition splitting, cell matching and row positions of
 * the data layer without any window. Qt Test runs each private slot as a test; a slot ending in
 * _data runs first and fills the table whose rows the slot of the same name then fetches one by
 * one. A failed QCOMPARE or QVERIFY leaves the current function, so later checks in a slot can
 * rely on earlier ones. Only the last test touches a database, which it fills itself.
 */
#include "TestFolder.h"

#include "data/Cells.h"
#include "data/Conditions.h"
#include "data/Connection.h"
#include "data/ListSelection.h"
#include "data/Names.h"
#include "data/RowIndex.h"

#include <QTest>

#include <optional>

using data::Cell;
using data::CellCache;
using data::CellType;
using data::Condition;

// The parts of the data control that have rules of their own.
class AdodcPartsTest : public QObject {
    Q_OBJECT

private slots:
    void numbersReadFromText_data() {
        QTest::addColumn<QString>("text");
        // An empty optional means the text was refused, which keeps a refusal distinct from a
        // parsed 0.
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("whole") << "5" << std::optional<double>(5);
        QTest::newRow("fraction") << "2.5" << std::optional<double>(2.5);
        QTest::newRow("negative") << "-5" << std::optional<double>(-5);
        QTest::newRow("decimal comma") << "2,5" << std::optional<double>();
        // Blanks on either side make the text invalid; they are not trimmed.
        QTest::newRow("blank before") << " 5" << std::optional<double>();
        QTest::newRow("blank after") << "5 " << std::optional<double>();
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("no number") << "five" << std::optional<double>();
    }
    void numbersReadFromText() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, number);
        QCOMPARE(data::parseNumber(text), number);
    }

    void cacheKeepsTheLastBlocksRead() {
        CellCache cache;
        const auto block = [](const QString& text) {
            return std::vector<Cell>(1, Cell{CellType::Text, text, 0});
        };
        // One block more than the cache keeps, so storing the last one must push out block 0 while
        // block 1 stays.
        const int blocks = static_cast<int>(CellCache::keptBlocks) + 1;
        for (int b = 0; b < blocks; ++b)
            QCOMPARE(cache.keepBlock(b * CellCache::blockRows, block(QString::number(b)), 0)->text,
                     QString::number(b));
        // The oldest went first.
        QVERIFY(!cache.inBlock(0, 0));
        QCOMPARE(cache.inBlock(CellCache::blockRows, 0)->text, QString("1"));
        QCOMPARE(cache.inBlock((blocks - 1) * CellCache::blockRows, 0)->text,
                 QString::number(blocks - 1));
        // Single rows are found through ofRow, apart from the blocks, and forget must empty both
        // stores.
        cache.keepRow(7, block("ROW"));
        QCOMPARE(cache.ofRow(7)->front().text, QString("ROW"));
        QVERIFY(!cache.ofRow(8));
        cache.forget();
        QVERIFY(!cache.inBlock(CellCache::blockRows, 0));
        QVERIFY(!cache.ofRow(7));
    }

    void conditionsHeldByNoRow_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("holdsForNone");
        QTest::addColumn<int>("checkedHere");
        QTest::newRow("text column") << "ItemCode"
                                     << "IC-0000" << false << 0;
        QTest::newRow("number column") << "Qty"
                                       << "5" << false << 1;
        QTest::newRow("no such column") << "Colour"
                                        << "RED" << true << 0;
        QTest::newRow("empty text") << "ItemCode"
                                    << "" << true << 0;
        QTest::newRow("no number for a number column") << "Qty"
                                                       << "five" << true << 0;
    }
    void conditionsHeldByNoRow() {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(bool, holdsForNone);
        QFETCH(int, checkedHere);
        const QStringList columns{"ItemCode", "Qty", "Secret"};
        // indexOf gives -1 for an unknown name such as Colour, and that alone makes the condition
        // hold for no row.
        const auto index = [&columns](const data::ColumnRef& ref) {
            return static_cast<int>(columns.indexOf(ref.name()));
        };
        // A secret is tested last, whatever its place among the conditions.
        const std::vector<Condition> conditions{Condition::matchesSecret("Secret", "typed"),
                                                Condition::equals(column, value)};
        // The flags run parallel to columns: Qty has false, and its condition is then checked here
        // as well as in the query.
        const data::ConditionTest test =
            data::conditionTest(conditions, index, columns, {true, false, true});
        QCOMPARE(test.holdsForNone, holdsForNone);
        if (holdsForNone)
            return;
        // The secret never goes into the query conditions, so only the other condition is counted.
        // For Qty = 5 that gives one entry in where and two checks, the secret being last although
        // it was passed first.
        QCOMPARE(test.where.size(), 1);
        QCOMPARE(static_cast<int>(test.checks.size()), checkedHere + 1);
        QVERIFY(test.checks.back().second->secret);
    }

    void cellsHoldingNoCondition() {
        QVERIFY(!data::holds(Cell{}, Condition::equals("ItemCode", "")));
        QVERIFY(!data::holds(Cell{CellType::Text, "", 0}, Condition::equals("ItemCode", "")));
        QVERIFY(data::holds(Cell{CellType::Text, "PEN", 0}, Condition::equals("ItemCode", "PEN")));
        QVERIFY(!data::holds(Cell{CellType::Text, "PEN", 0}, Condition::equals("ItemCode", "pen")));
        QVERIFY(data::holds(Cell{CellType::Real, "5", 5}, Condition::equals("Qty", "5")));
        // Matching goes by the cell's text, so 5.0 fails against 5 although the numbers are equal.
        QVERIFY(!data::holds(Cell{CellType::Real, "5", 5}, Condition::equals("Qty", "5.0")));
    }

    // Row ids and places across chunks, from both ends of a long list.
    void placesOfRowsInALongList() {
        TestFolder folder;
        // Codes are inserted from IC-2999 down to IC-0000, so insertion order is the reverse of
        // list order and a row id can't pass for a place. Four-digit padding makes text order
        // agree with number order: place 7 is IC-0007.
        folder.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                    "2999) INSERT INTO Items SELECT printf('IC-%04d', 2999 - i), 'ITEM', NULL, "
                    "NULL FROM n");
        data::Connection connection;
        const data::ListSelection selection({data::table::Items, {}, "ItemCode"});
        // Declared before both indexes, since their callbacks hold a reference to it.
        QStringList failures;
        const auto idOf = [&folder](int number) {
            return folder
                .scalar("SELECT rowid FROM Items WHERE ItemCode = ?",
                        {QString("IC-%1").arg(number, 4, 10, QChar('0'))})
                .toLongLong();
        };
        data::RowIndex list(selection, [&failures](const QString& reason) { failures << reason; });
        list.reset(true, idOf(0));
        // Resetting doesn't count the rows; that waits until count is called.
        QVERIFY(!list.counted());
        QCOMPARE(list.count(connection), 3000);
        // The places sit on both sides of multiples of 1024, plus the first, a middle and the last
        // row.
        for (const int place : {0, 1023, 1024, 1500, 2047, 2048, 2999}) {
            QCOMPARE(list.idAt(connection, place), idOf(place));
            QCOMPARE(list.positionOf(connection, idOf(place)), place);
        }
        // Places outside 0 to 2999 give id 0.
        QCOMPARE(list.idAt(connection, 3000), 0);
        QCOMPARE(list.idAt(connection, -1), 0);
        // A row not in the list, found neither among the ids read nor in the database.
        data::RowIndex fresh(selection, [&failures](const QString& reason) { failures << reason; });
        // A new index has none of the ids read above, so the lookups near the end and then near
        // the start begin afresh.
        fresh.reset(true, idOf(0));
        QCOMPARE(fresh.positionOf(connection, idOf(2998)), 2998);
        QCOMPARE(fresh.positionOf(connection, idOf(1)), 1);
        QCOMPARE(fresh.positionOf(connection, 999999), -1);
        // A place out of range or an unknown id is an ordinary answer and must not reach the
        // failure callback.
        QVERIFY(failures.isEmpty());
    }
};

QTEST_GUILESS_MAIN(AdodcPartsTest)
#include "tst_adodcparts.moc"
