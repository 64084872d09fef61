/*
 * Drives the Adodc data control against an SQLite database in a folder made anew for each test,
 * and checks what the control reads, finds, writes and reports. A typical test stores rows through
 * the folder, opens a control on a table or stored query, calls Refresh or search, and compares
 * the current row, the row count and the texts. Writes are mostly checked by asking the folder for
 * the stored rows, so a control is not its own witness. A recorder collects messages where a test
 * expects one or must prove there was none. Some tests bind a grid or combo box to the control and
 * check that the current row travels both ways.
 */
#include "DatabaseFiles.h"
#include "Recorder.h"
#include "TestFolder.h"

#include "data/Adodc.h"
#include "data/BoundGrid.h"
#include "data/KeyCode.h"
#include "data/Names.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sqlite3.h>

#include <clocale>
#include <optional>
#include <string>

using data::Adodc;
using data::Condition;
using data::RecordSource;

// A slot whose name ends in _data supplies the rows for the slot named without that ending. Qt
// Test runs that second slot once per row, so the folder and the control are new for every row and
// nothing carries over.
class AdodcTest : public QObject {
    Q_OBJECT

private:
    // Stores a row directly, not through the control under test. Values go in the column order of
    // Items: code, description, size, supplier. A size left out, or given as {}, is a null
    // QVariant and is stored as NULL.
    static void addItem(const TestFolder& folder, const QVariant& code, const QVariant& description,
                        const QVariant& size = QVariant(), const QVariant& supplier = "SUP-0000") {
        folder.exec("INSERT INTO Items VALUES (?, ?, ?, ?)", {code, description, size, supplier});
    }

private slots:
    // An empty table is a normal result: Refresh succeeds, the count is 0, no row is current, and
    // a scan returns false without a message.
    void emptyTableHasNoRowsAndScanFindsNothing() {
        TestFolder folder;
        MessageRecorder messages;
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        QCOMPARE(items.RecordCount(), 0);
        QVERIFY(!items.hasCurrent());
        QVERIFY(!items.scan({Condition::equals("ItemCode", "IC-0000")}));
        QVERIFY(messages.messages.isEmpty());
    }

    // A scan compares the whole text, letter case and blanks included. IC-000 begins both stored
    // codes and still finds nothing; that kind of match belongs to search, tested further down.
    void scanComparesExactly_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<bool>("found");
        QTest::newRow("same text") << "IC-0001" << true;
        QTest::newRow("other letter case") << "ic-0001" << false;
        QTest::newRow("trailing blank") << "IC-0001 " << false;
        QTest::newRow("prefix only") << "IC-000" << false;
        QTest::newRow("empty value") << "" << false;
    }
    void scanComparesExactly() {
        QFETCH(QString, wanted);
        QFETCH(bool, found);
        TestFolder folder;
        addItem(folder, "IC-0000", "PAPER");
        addItem(folder, "IC-0001", "PEN");
        Adodc items(RecordSource::of(data::query::ItemsQuery));
        QVERIFY(items.Refresh());
        QCOMPARE(items.scan({Condition::equals("ItemCode", wanted)}), found);
        // Refresh made the first row current, yet a scan that finds nothing must leave no row
        // current. A caller therefore cannot go on to change the row that was current before.
        QCOMPARE(items.hasCurrent(), found);
        if (found)
            QCOMPARE(items.text("ItemDescription"), QString("PEN"));
    }

    // Conditions are joined by "and". For PEN and RED, IC-0000 fails on its size, IC-0001 and
    // IC-0002 both fit, and the earlier one wins.
    void scanNeedsEveryConditionAndTakesTheFirstMatch() {
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN", "BLUE");
        addItem(folder, "IC-0001", "PEN", "RED");
        addItem(folder, "IC-0002", "PEN", "RED");
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        // A condition names its column by name or by position counted from 0, so 2 is Size here.
        QVERIFY(
            items.scan({Condition::equals("ItemDescription", "PEN"), Condition::equals(2, "RED")}));
        QCOMPARE(items.text(0), QString("IC-0001"));
        QVERIFY(!items.scan(
            {Condition::equals("ItemDescription", "PEN"), Condition::equals("Size", "GREEN")}));
        QVERIFY(!items.hasCurrent());
        // A column that the record source lacks makes the scan find nothing, even though PEN is
        // stored in another column.
        QVERIFY(!items.scan({Condition::equals("NoSuchColumn", "PEN")}));
    }

    // NULL and the empty string both count as having no value. Even a condition that asks for ""
    // does not match them, so a blank entry field cannot pick out a row that was left blank.
    void emptyColumnNeverMatches() {
        TestFolder folder;
        addItem(folder, "IC-0000", QVariant(), QVariant());
        addItem(folder, "IC-0001", "", "");
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        QVERIFY(!items.scan({Condition::equals("ItemDescription", "")}));
        QVERIFY(!items.scan({Condition::equals("Size", "")}));
        // The failed scans left no current row, so one must be chosen before its text can be read.
        // The first row holds NULL, which reads as empty text.
        items.MoveFirst();
        QCOMPARE(items.text("ItemDescription"), QString());
    }

    // Table1 already holds one account in a new folder, SANTOS, which also has the user name
    // admin. The row inserted here is the second, with its password stored as readable text.
    void secretConditionMatchesStoredForm() {
        TestFolder folder;
        folder.exec("INSERT INTO Table1 VALUES ('CRUZ', 'BEN', 'L', 'admin', 'plainpass', "
                    "'LIMITED')");
        Adodc accounts(RecordSource::of(data::table::Table1));
        QVERIFY(accounts.Refresh());
        // Two accounts share the user name; the password tells them apart.
        QVERIFY(accounts.scan({Condition::equals("username", "admin"),
                               Condition::matchesSecret("password", "plainpass")}));
        QCOMPARE(accounts.text("Lastname"), QString("CRUZ"));
        QVERIFY(accounts.scan({Condition::equals("username", "admin"),
                               Condition::matchesSecret("password", "secret1")}));
        QCOMPARE(accounts.text("Lastname"), QString("SANTOS"));
        // Letter case counts in the secret too: secret1 found SANTOS just above, SECRET1 finds no
        // account.
        QVERIFY(!accounts.scan({Condition::equals("username", "admin"),
                                Condition::matchesSecret("password", "SECRET1")}));
    }

    // The typed text must begin a value in one of the listed columns, and its characters stand for
    // themselves. With wildcards, % alone would list everything and A_ would also list AXB TAPE
    // (IC-0007). Case is ignored beyond ASCII, which SQLite's built-in LIKE does not do: peña
    // finds PEÑA BINDER. N and Ñ remain different letters, so PEN lists only PENCIL.
    void liveSearchMatchesPrefixLiterallyIgnoringCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("code in lower case") << "ic-0001" << QStringList{"IC-0001"};
        QTest::newRow("description prefix") << "pen" << QStringList{"IC-0001"};
        QTest::newRow("accented letter differs") << "PEN" << QStringList{"IC-0001"};
        QTest::newRow("not a prefix") << "EN" << QStringList{};
        QTest::newRow("quote") << "O'B" << QStringList{"IC-0002"};
        QTest::newRow("percent") << "50%" << QStringList{"IC-0003"};
        QTest::newRow("percent alone") << "%" << QStringList{};
        QTest::newRow("underscore") << "A_B" << QStringList{"IC-0004"};
        QTest::newRow("underscore is no wildcard") << "A_" << QStringList{"IC-0004"};
        QTest::newRow("bracket") << "[X" << QStringList{"IC-0005"};
        QTest::newRow("non-ASCII letters") << "peña" << QStringList{"IC-0006"};
        QTest::newRow("non-ASCII upper") << "PEÑA" << QStringList{"IC-0006"};
        // Every value begins with the empty text, so this lists each row that has a value in a
        // searched column: seven of the nine stored rows.
        QTest::newRow("empty text: rows with a value")
            << "" << QStringList{"IC-0001", "IC-0002", "IC-0003", "IC-0004",
                                 "IC-0005", "IC-0006", "IC-0007"};
    }
    // A match in either column is enough: ic-0001 is found through ItemCode, pen through
    // ItemDescription. The result is compared as a list, so the rows must also come in the order
    // they were stored.
    void liveSearchMatchesPrefixLiterallyIgnoringCase() {
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        TestFolder folder;
        addItem(folder, "IC-0001", "PENCIL");
        addItem(folder, "IC-0002", "O'BRIEN FOLDER");
        addItem(folder, "IC-0003", "50% RECYCLED PAPER");
        addItem(folder, "IC-0004", "A_B TAPE");
        addItem(folder, "IC-0005", "[X] MARKER");
        addItem(folder, "IC-0006", "PEÑA BINDER");
        addItem(folder, "IC-0007", "AXB TAPE");
        // Every listed column empty: never shown.
        addItem(folder, QVariant(), QVariant());
        // Differs from the row before in holding empty strings instead of NULLs; both kinds must
        // stay out of the list.
        addItem(folder, "", "");
        MessageRecorder messages;
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.search(data::query::ItemsQuery, {"ItemCode", "ItemDescription"}, text));
        QStringList found;
        for (int row = 0; row < items.RecordCount(); ++row)
            found << items.text(row, items.columnIndex("ItemCode"));
        QCOMPARE(found, codes);
        QVERIFY(messages.messages.isEmpty());
    }

    // A search limits what the control lists and scans, but a new key code must take account of
    // the whole table. The stored codes run from IC-0000 to IC-0010, so the next is IC-0011.
    // Worked out from the searched list, which holds only IC-0003, it would be IC-0004, a code
    // already in use.
    void searchNarrowsScansButNotTheNextKeyCode() {
        TestFolder folder;
        for (int i = 0; i <= 10; ++i)
            addItem(folder, QString("IC-%1").arg(i, 4, 10, QChar('0')), QString("ITEM %1").arg(i));
        Adodc items(RecordSource::of(data::query::ItemsQuery));
        QVERIFY(items.search(data::query::ItemsQuery, {"ItemCode"}, "IC-0003"));
        QCOMPARE(items.RecordCount(), 1);
        // IC-0007 is in the table but outside the search, so the scan does not reach it.
        QVERIFY(!items.scan({Condition::equals("ItemCode", "IC-0007")}));
        // A re-query keeps the search.
        QVERIFY(items.Refresh());
        QCOMPARE(items.RecordCount(), 1);
        // The next code is read through a connection of its own, apart from the searched control.
        data::Connection connection;
        const data::NextCode next = data::nextKeyCode(data::itemCodes, connection);
        QVERIFY(next.readOk);
        QCOMPARE(next.code.value_or(QString()), QString("IC-0011"));
    }

    // The control is opened on a stored query, and adding, changing and deleting must still reach
    // the Supplier table behind it.
    void writesGoThroughStoredQueriesToTheTable() {
        TestFolder folder;
        Adodc suppliers(RecordSource::of(data::query::SupplierQuery));
        QVERIFY(suppliers.Refresh());
        QVERIFY(suppliers.AddNew({{"SupplierCode", "SUP-0000"}, {"CompanyName", "ACME"}}));
        QVERIFY(suppliers.AddNew({{"SupplierCode", "SUP-0001"}, {"CompanyName", "BOLT"}}));
        // The list is read again after the writes, which also makes the first row, ACME, current.
        QVERIFY(suppliers.Refresh());
        QCOMPARE(suppliers.RecordCount(), 2);
        QCOMPARE(suppliers.text(1), QString("ACME"));

        // Update and Delete act on the current row, so a scan chooses the row first, both here and
        // before the Delete below. Had the scan found nothing, there would be no row to write.
        QVERIFY(suppliers.scan({Condition::equals(0, "SUP-0001")}));
        // Values, like conditions, may name their column by position or by name, even mixed in one
        // call.
        QVERIFY(suppliers.Update({{1, "BOLT AND NUT"}, {"ContactNo", "555"}}));
        QCOMPARE(folder.scalar("SELECT CompanyName FROM Supplier WHERE SupplierCode='SUP-0001'"),
                 QVariant("BOLT AND NUT"));

        QVERIFY(suppliers.Refresh());
        QVERIFY(suppliers.scan({Condition::equals("SupplierCode", "SUP-0000")}));
        QVERIFY(suppliers.Delete());
        QCOMPARE(folder.scalar("SELECT count(*) FROM Supplier"), QVariant(1LL));
    }

    // No company name begins with ZZZ, so the list is empty, and adding a row must work all the
    // same. ACME does not fit the search and stays hidden after the re-query, so a count of 0 here
    // does not mean that nothing was stored.
    void searchedControlAddsRowsOutsideTheSelection() {
        TestFolder folder;
        Adodc suppliers(RecordSource::of(data::query::SupplierQuery));
        QVERIFY(suppliers.search(data::query::SupplierQuery, {"CompanyName"}, "ZZZ"));
        QVERIFY(suppliers.AddNew({{"SupplierCode", "SUP-0000"}, {"CompanyName", "ACME"}}));
        QVERIFY(suppliers.Refresh());
        QCOMPARE(suppliers.RecordCount(), 0);
        QCOMPARE(folder.scalar("SELECT count(*) FROM Supplier"), QVariant(1LL));
    }

    // Without a current row, Update and Delete return false, and each tells the user separately,
    // which makes two messages.
    void changeOrDeleteWithoutCurrentRowFails() {
        TestFolder folder;
        MessageRecorder messages;
        Adodc officers(RecordSource::of(data::table::Table3));
        // Emptied before the first Refresh, so the control never has a row to make current.
        folder.exec("DELETE FROM Table3");
        QVERIFY(officers.Refresh());
        QVERIFY(!officers.Update({{0, "NEW NAME"}}));
        QVERIFY(!officers.Delete());
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.last().title, QString("Database Error"));
        QCOMPARE(messages.last().icon, platform::Icon::Critical);
    }

    // The control still holds a current row that is gone from the table. For SQLite, an UPDATE
    // that matches no row is a success, so the control has to notice by itself that nothing was
    // changed and say so.
    void changeOfARowDeletedElsewhereFails() {
        TestFolder folder;
        MessageRecorder messages;
        Adodc officers(RecordSource::of(data::table::Table4));
        QVERIFY(officers.Refresh());
        folder.exec("DELETE FROM Table4");
        QVERIFY(!officers.Update({{0, "NEW NAME"}}));
        QVERIFY(messages.last().text.contains("no longer in the database"));
    }

    // A read that fails is never taken for a value without a word: the control says so until
    // its next re-query, and the user is told once, never from inside the read itself (a
    // paint or an accessor), however often the list is read while the message is up.
    void failedReadIsToldOnceAndMarked_data() {
        // Each row names one kind of read that meets a locked database. Five are accessors, which
        // may run inside a paint and so leave the message for the event loop. The two moves report
        // before they return.
        QTest::addColumn<QString>("read");
        QTest::addColumn<bool>("toldAtOnce"); // a step of a handler, not an accessor
        QTest::newRow("cell of the current row") << "current" << false;
        QTest::newRow("cell of a counted list") << "held" << false;
        QTest::newRow("row count") << "count" << false;
        QTest::newRow("place of a row found") << "place" << false;
        QTest::newRow("row ids of a long list") << "long" << false;
        QTest::newRow("next row of a list not counted") << "next" << true;
        QTest::newRow("last row of a list not counted") << "last" << true;
    }
    void failedReadIsToldOnceAndMarked() {
        QFETCH(QString, read);
        QFETCH(bool, toldAtOnce);
        TestFolder folder;
        // The long list has 2500 rows, IC-0000 to IC-2499, so that row 2000 lies far from anything
        // read before the lock.
        if (read == "long")
            folder.exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                        "i < 2499) INSERT INTO Items SELECT printf('IC-%04d', i), 'ITEM', NULL, "
                        "NULL FROM n");
        else
            for (const char* code : {"IC-0000", "IC-0001", "IC-0002"})
                addItem(folder, code, "PEN");
        MessageRecorder messages;
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        // Counting succeeds before the lock here, so the read that fails later is that of the row.
        // The other cases leave the list uncounted, so their own read is the first to meet the
        // lock.
        if (read == "held" || read == "long")
            QVERIFY(items.RecordCount() > 0);
        // The scan finds the row but does not ask for its place in the list. currentRow has to
        // work that out later, under the lock.
        if (read == "place")
            QVERIFY(items.scan({Condition::equals("ItemCode", "IC-0002")}));
        // Asked for again while the message is up: no second message.
        messages.onMessage = [&items](const platform::Message&) {
            // Both reads fail again because the lock is still held. Handling events at this point
            // would bring up a second message if either of them had queued one.
            items.RecordCount();
            items.text(0, 1);
            QCoreApplication::processEvents();
        };
        // With no busy timeout, SQLite reports a locked database at once instead of retrying, so
        // each failing read returns without delay.
        sqlite3_busy_timeout(items.connection().handle(), 0);
        {
            // Holds the database until the end of this block; the Refresh further down needs it
            // released.
            ExclusiveLock other;
            // A failed read returns the same value as an absent one: empty text, a count of 0 or a
            // place of -1. Only readFailed tells the two apart, which is why it is checked for
            // every case.
            if (read == "current")
                QCOMPARE(items.text("ItemCode"), QString());
            else if (read == "held")
                QCOMPARE(items.text(1, 0), QString());
            else if (read == "count")
                QCOMPARE(items.RecordCount(), 0);
            else if (read == "place")
                QCOMPARE(items.currentRow(), -1);
            else if (read == "long")
                QCOMPARE(items.text(2000, 0), QString());
            else if (read == "next")
                items.MoveNext();
            else
                items.MoveLast();
            // A move that could not read its target leaves no row current, rather than staying on
            // the old one.
            if (read == "next" || read == "last")
                QVERIFY(!items.hasCurrent());
            QVERIFY(items.readFailed());
            QCOMPARE(messages.messages.size(), toldAtOnce ? 1 : 0);
            // One more failing read, then the event loop runs. For an accessor the waiting message
            // appears now and the count goes from 0 to 1; for a move it stays at 1.
            items.text(1, 1);
            QCoreApplication::processEvents();
            QCOMPARE(messages.messages.size(), 1);
        }
        QCOMPARE(messages.last().title, QString("Database Error"));
        QVERIFY2(messages.last().text.contains("\"Items\" could not be read.\n"
                                               "database is locked"),
                 qPrintable(messages.last().text));
        // Still marked, and read again at the next re-query.
        QVERIFY(items.readFailed());
        // The end of the lock does not clear the mark by itself; a Refresh that succeeds does. The
        // list is then complete again, its first row is current, and no further message has been
        // shown.
        QVERIFY(items.Refresh());
        QVERIFY(!items.readFailed());
        QCOMPARE(items.text("ItemCode"), QString("IC-0000"));
        QCOMPARE(items.RecordCount(), read == "long" ? 2500 : 3);
        QCOMPARE(messages.messages.size(), 1);
    }

    // A bound grid painted while the database is held shows one message, however many of its
    // cells could not be read.
    void gridOverAHeldDatabaseToldOnce() {
        // A hundred rows are more than the grid can show at once, so scrolling makes it ask for
        // cells it has not painted yet.
        TestFolder folder;
        for (int i = 0; i < 100; ++i)
            addItem(folder, QString("IC-%1").arg(i, 4, 10, QChar('0')), "PEN");
        MessageRecorder messages;
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        // Without this, each cell painted under the lock could wait for the busy timeout before it
        // failed.
        sqlite3_busy_timeout(items.connection().handle(), 0);
        data::BoundGrid grid(nullptr, items);
        grid.resize(400, 600);
        {
            ExclusiveLock other;
            grid.show();
            QVERIFY(QTest::qWaitForWindowExposed(&grid));
            // Scrolling and repainting make the grid read again and again while the database is
            // held.
            grid.scrollToBottom();
            grid.repaint();
            // The message is not shown from inside the paint, so the check has to let the event
            // loop run until it arrives.
            QTRY_COMPARE(messages.messages.size(), 1);
        }
        // Lets anything still queued come up, to prove that no second message was waiting.
        QCoreApplication::processEvents();
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(items.readFailed());
    }

    // A scan after a write, before any re-query, finds the rows as the database holds them
    // now: the row it finds is the one a change then writes.
    void scanAfterAWriteFindsTheRowsAsStored_data() {
        // The columns row and count are the place of the found row and the length of the list
        // after the write. With IC-0001 deleted, IC-0002 moves from place 2 to place 1 and two
        // rows remain. The added IC-0003 comes last, at place 3 of four.
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("found");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::newRow("row added") << "add"
                                   << "IC-0003" << 3 << 4;
        QTest::newRow("row before it deleted") << "delete"
                                               << "IC-0002" << 1 << 2;
    }
    void scanAfterAWriteFindsTheRowsAsStored() {
        QFETCH(QString, write);
        QFETCH(QString, found);
        QFETCH(int, row);
        QFETCH(int, count);
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN");
        addItem(folder, "IC-0001", "INK");
        addItem(folder, "IC-0002", "PAD");
        MessageRecorder messages;
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        // Shown first, as a grid shows the list: its rows and their places are read.
        QCOMPARE(items.text(2, 0), QString("IC-0002"));
        // No Refresh follows either write. The places read above are out of date by then, and the
        // scan must not rely on them.
        if (write == "add") {
            QVERIFY(items.AddNew({{"ItemCode", "IC-0003"}, {"ItemDescription", "TAPE"}}));
        } else {
            QVERIFY(items.scan({Condition::equals("ItemCode", "IC-0001")}));
            QVERIFY(items.Delete());
        }
        QVERIFY(items.scan({Condition::equals("ItemCode", found)}));
        QCOMPARE(items.currentRow(), row);
        QCOMPARE(items.RecordCount(), count);
        // Writes through the row just found. The stored rows must show the change in that row and
        // no other; a place left over from before the delete could have pointed elsewhere.
        QVERIFY(items.Update({{"Size", "CHANGED"}}));
        QCOMPARE(folder.rows("SELECT ItemCode FROM Items WHERE Size = 'CHANGED'"),
                 (QList<QVariantList>{{found}}));
        QVERIFY(messages.messages.isEmpty());
    }

    // A quantity reads without needless decimals, so 5.0 is shown as 5, while 2.5 keeps its
    // fraction. A number handed over as text reads the same as one handed over as a number.
    void quantitiesReadAsWritten_data() {
        QTest::addColumn<QVariant>("qty");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole number") << QVariant(5.0) << "5";
        QTest::newRow("fraction") << QVariant(2.5) << "2.5";
        QTest::newRow("negative") << QVariant(-5.0) << "-5";
        QTest::newRow("text of a number") << QVariant("12") << "12";
    }
    void quantitiesReadAsWritten() {
        QFETCH(QVariant, qty);
        QFETCH(QString, shown);
        TestFolder folder;
        Adodc receipts(RecordSource::of(data::query::receivequery));
        // The control has not been refreshed yet: AddNew does not need a list that was read
        // before.
        QVERIFY(receipts.AddNew({{"Supplier", "ACME"}, {"ItemCode", "IC-0000"}, {"Qty", qty}}));
        QVERIFY(receipts.Refresh());
        QCOMPARE(receipts.text("Qty"), shown);
        // The database numbers receipts.
        QCOMPARE(receipts.text("TransNo"), QString("1"));
    }

    // number gives 0 for NULL, for empty text and for text that is not wholly a number. The text
    // 2,5 gives 0, not the 2 that a reader stopping at the comma would return. Neither column has
    // to be numeric: Size holds text, and 0.25 is read from it.
    void numbersOfTheCurrentRow_data() {
        QTest::addColumn<QVariant>("qty");
        QTest::addColumn<QVariant>("size");
        QTest::addColumn<double>("qtyNumber");
        QTest::addColumn<double>("sizeNumber");
        QTest::newRow("fraction and text of a number")
            << QVariant(2.5) << QVariant("12") << 2.5 << 12.0;
        QTest::newRow("negative and decimal text")
            << QVariant(-5.0) << QVariant("0.25") << -5.0 << 0.25;
        QTest::newRow("no values") << QVariant() << QVariant() << 0.0 << 0.0;
        QTest::newRow("empty text") << QVariant(1e6) << QVariant("") << 1e6 << 0.0;
        QTest::newRow("text that is no number") << QVariant(3.0) << QVariant("2,5") << 3.0 << 0.0;
    }
    void numbersOfTheCurrentRow() {
        QFETCH(QVariant, qty);
        QFETCH(QVariant, size);
        QFETCH(double, qtyNumber);
        QFETCH(double, sizeNumber);
        TestFolder folder;
        folder.exec("INSERT INTO Receive (ItemCode, Size, Qty) VALUES ('IC-0000', ?, ?)",
                    {size, qty});
        Adodc receipts(RecordSource::of(data::query::receivequery));
        QVERIFY(receipts.Refresh());
        QCOMPARE(receipts.number(data::column::Receive::Qty), qtyNumber);
        QCOMPARE(receipts.number(data::column::Receive::Size), sizeNumber);
        // A code such as IC-0000 is no number either and gives 0.
        QCOMPARE(receipts.number(data::column::Receive::ItemCode), 0.0);
        // Steps past the only row. With no current row, number also gives 0.
        receipts.MoveNext();
        QCOMPARE(receipts.number(data::column::Receive::Qty), 0.0);
    }

    // The C library's number functions follow LC_NUMERIC, so under this locale they would write
    // 2.5 as 2,5 and stop reading 2.5 at the point. The control must use a decimal point whatever
    // the locale.
    void numbersAreTheSameUnderACommaLocale() {
        // The C library's locale, as an application takes it from LC_ALL=de_DE.UTF-8.
        const std::string before = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale returns null when the locale is not installed; the second test makes sure that
        // the decimal sign really is a comma.
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || *std::localeconv()->decimal_point != ',')
            QSKIP("The de_DE.UTF-8 locale is not installed.");
        TestFolder folder;
        Adodc receipts(RecordSource::of(data::query::receivequery));
        // Results are only collected while the comma locale is in force. A failing QVERIFY or
        // QCOMPARE returns from the slot at once and would leave the locale set for the tests that
        // follow.
        const bool added = receipts.AddNew({{data::column::Receive::Qty, 2.5}});
        const bool read = receipts.Refresh();
        const QString shown = receipts.text(data::column::Receive::Qty);
        const double number = receipts.number(data::column::Receive::Qty);
        // The old name was copied into a std::string because a later setlocale call may overwrite
        // the text it returned.
        std::setlocale(LC_NUMERIC, before.c_str());
        QVERIFY(added && read);
        QCOMPARE(shown, QString("2.5"));
        QCOMPARE(number, 2.5);
    }

    // One bad value refuses the whole row: the item code is fine, but nothing is stored. The
    // single message names the table.
    void valueTheColumnCannotHoldIsRefused() {
        TestFolder folder;
        MessageRecorder messages;
        Adodc receipts(RecordSource::of(data::table::Receive));
        QVERIFY(!receipts.AddNew({{"ItemCode", "IC-0000"}, {"Qty", "five"}}));
        QCOMPARE(folder.scalar("SELECT count(*) FROM Receive"), QVariant(0LL));
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.last().text.contains("Receive"));
    }

    // The folder is made without a database. Refresh returns false with one message that names the
    // file, and the program goes on.
    void missingDatabaseIsReportedNotFatal() {
        TestFolder folder(false);
        MessageRecorder messages;
        Adodc accounts(RecordSource::of(data::table::Table1));
        QVERIFY(!accounts.Refresh());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.last().text.contains("db2.sqlite"));
        // SQLite's plain open call creates a missing file. The control must not, or the next start
        // would find an empty database instead of none.
        QVERIFY(!QFile::exists(data::databasePath()));
    }

    // A record source is not checked when the control is made; the unknown name comes to light at
    // Refresh, and the message repeats it.
    void unknownRecordSourceIsReported() {
        TestFolder folder;
        MessageRecorder messages;
        Adodc unknown(RecordSource::of("NoSuchQuery"));
        QVERIFY(!unknown.Refresh());
        QVERIFY(messages.last().text.contains("NoSuchQuery"));
    }

    // Rows are stored in the order 2, 0, 1 and must be listed by code, so the descriptions read C,
    // A, B. Only the columns asked for are present, in the order asked for.
    void orderAndColumnsOfARecordSource() {
        TestFolder folder;
        addItem(folder, "IC-0002", "B");
        addItem(folder, "IC-0000", "C");
        addItem(folder, "IC-0001", "A");
        Adodc items({data::query::ItemsQuery, {"ItemCode", "ItemDescription"}, "ItemCode"});
        QVERIFY(items.Refresh());
        QCOMPARE(items.columnNames(), (QStringList{"ItemCode", "ItemDescription"}));
        items.MoveLast();
        QCOMPARE(items.text("ItemCode"), QString("IC-0002"));
        // From IC-0002 back to IC-0001, whose description is A.
        items.MovePrevious();
        QCOMPARE(items.text(1), QString("A"));
        // The first step returns to the last row and the second goes past it, which leaves no
        // current row.
        items.MoveNext();
        items.MoveNext();
        QVERIFY(!items.hasCurrent());
    }

    // narrow keeps the rows whose column equals the value exactly, letter case included, and makes
    // the first of them current. Unlike a search, it is dropped by the next Refresh, which lists
    // all three rows again.
    void narrowKeepsEqualRowsAndEmptyDropsAll() {
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN", {}, "SUP-0001");
        addItem(folder, "IC-0001", "INK", {}, "SUP-0002");
        addItem(folder, "IC-0002", "PAD", {}, "SUP-0001");
        Adodc items(RecordSource::of(data::query::ItemsQuery));
        QVERIFY(items.Refresh());
        items.narrow("SupplierCode", "SUP-0001");
        QCOMPARE(items.RecordCount(), 2);
        QCOMPARE(items.text("ItemCode"), QString("IC-0000"));
        items.narrow("SupplierCode", "sup-0001");
        QCOMPARE(items.RecordCount(), 0);
        QVERIFY(items.Refresh());
        QCOMPARE(items.RecordCount(), 3);
        items.empty();
        QCOMPARE(items.RecordCount(), 0);
        QVERIFY(!items.hasCurrent());
    }

    // The two cases differ in where a change comes from: the list's own connection, or another
    // one. A re-query must pick up both.
    void requeryReadsWhatEveryWriterStored_data() {
        QTest::addColumn<bool>("shared");
        QTest::newRow("another data control of the same connection") << true;
        QTest::newRow("a data control of its own connection") << false;
    }
    void requeryReadsWhatEveryWriterStored() {
        QFETCH(bool, shared);
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN");
        addItem(folder, "IC-0001", "INK");
        auto connection = std::make_shared<data::Connection>();
        Adodc list(RecordSource::of(data::table::Items));
        Adodc writer(RecordSource::of(data::table::Items));
        // The connection is handed over before the first Refresh. In the second case the writer is
        // given none and uses its own.
        list.shareConnection(connection);
        if (shared)
            writer.shareConnection(connection);
        QVERIFY(list.Refresh());
        // Moved off the first row, so the check below proves that Refresh goes back to it even
        // when no data has changed.
        list.MoveLast();
        // Nothing changed: the same rows, the first current again.
        QVERIFY(list.Refresh());
        QCOMPARE(list.RecordCount(), 2);
        QCOMPARE(list.currentRow(), 0);
        QVERIFY(writer.AddNew({{"ItemCode", "IC-0002"}, {"ItemDescription", "PAD"}}));
        QVERIFY(list.Refresh());
        QCOMPARE(list.RecordCount(), 3);
        QVERIFY(writer.Refresh());
        QVERIFY(writer.scan({Condition::equals("ItemCode", "IC-0000")}));
        // The number of rows stays the same here; a re-query that only compared counts would miss
        // this change.
        QVERIFY(writer.Update({{"ItemDescription", "BLUE PEN"}}));
        QVERIFY(list.Refresh());
        QCOMPARE(list.text("ItemDescription"), QString("BLUE PEN"));
        // A third writer, the folder itself, removes the row in the middle. PAD then moves from
        // place 2 to place 1.
        folder.exec("DELETE FROM Items WHERE ItemCode = 'IC-0001'");
        QVERIFY(list.Refresh());
        QCOMPARE(list.RecordCount(), 2);
        QVERIFY(list.scan({Condition::equals("ItemDescription", "PAD")}));
        QCOMPARE(list.currentRow(), 1);
    }

    // Numbers are compared by the text they show: 5.0 is shown as 5, so 5 matches and 5.0 does
    // not. The list is ordered by Qty, which puts 2.5, 5 and 9 at rows 0, 1 and 2.
    void scansCompareNumbersAsTheyRead_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("row"); // -1: no match
        QTest::newRow("whole number") << "5" << 1;
        QTest::newRow("fraction") << "2.5" << 0;
        QTest::newRow("not as it reads") << "5.0" << -1;
        QTest::newRow("no number") << "five" << -1;
        QTest::newRow("database number") << "2" << 1;
    }
    void scansCompareNumbersAsTheyRead() {
        QFETCH(QString, wanted);
        QFETCH(int, row);
        TestFolder folder;
        for (const double qty : {2.5, 5.0, 9.0})
            folder.exec("INSERT INTO Receive (ItemCode, Qty) VALUES ('IC-0000', ?)", {qty});
        Adodc receipts({data::query::receivequery, {}, data::column::Receive::Qty});
        QVERIFY(receipts.Refresh());
        // The wanted text 2 is looked for among the receipt numbers, the rest among the
        // quantities. Receipt 2 is the second one stored, with quantity 5, so it stands at row 1.
        const bool byTransNo = wanted == "2";
        QCOMPARE(
            receipts.scan({Condition::equals(
                byTransNo ? data::column::Receive::TransNo : data::column::Receive::Qty, wanted)}),
            row >= 0);
        // After a scan without a match there is no current row and the place is -1, the same mark
        // the data rows use.
        QCOMPARE(receipts.currentRow(), row);
    }

    // After closeAll the control stays usable and its next Refresh opens the database again. It
    // then lists two rows: the account the folder came with and the one added here.
    void closedConnectionsOpenAgainOnNextUse() {
        TestFolder folder;
        Adodc accounts(RecordSource::of(data::table::Table1));
        QVERIFY(accounts.Refresh());
        QString error;
        QVERIFY(data::Connection::closeAll(&error));
        folder.exec("INSERT INTO Table1 (Lastname) VALUES ('NEW')");
        QVERIFY(accounts.Refresh());
        QCOMPARE(accounts.RecordCount(), 2);
    }

    // Grid and control must agree when no row is current. If the grid kept its old row, clicking
    // that row would be no change for Qt's selection model, no signal would come, and the control
    // would stay without a row.
    void gridAndControlAgreeAfterAScanThatFindsNothing() {
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN");
        addItem(folder, "IC-0001", "INK");
        addItem(folder, "IC-0002", "PAD");
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        data::BoundGrid grid(nullptr, items);
        grid.resize(400, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Sends a real mouse click to the middle of the cell in column 1, so the row changes the
        // way a user changes it.
        const auto clickRow = [&grid](int row) {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              grid.visualRect(grid.model()->index(row, 1)).center());
        };
        clickRow(1);
        QCOMPARE(items.currentRow(), 1);
        QVERIFY(!items.scan({Condition::equals("ItemCode", "IC-9999")}));
        // The grid shows no row current, as the data control has none.
        QVERIFY(!grid.currentIndex().isValid());
        QVERIFY(grid.selectionModel()->selectedRows().isEmpty());
        // Clicking the row chosen before makes it current again.
        clickRow(1);
        QCOMPARE(items.currentRow(), 1);
        QCOMPARE(items.text("ItemCode"), QString("IC-0001"));
        // The click has to give the control a row it can write, not only a highlight in the grid.
        QVERIFY(items.Update({{"Size", "SMALL"}}));
        QCOMPARE(folder.scalar("SELECT Size FROM Items WHERE ItemCode = 'IC-0001'"),
                 QVariant("SMALL"));
    }

    // Row r must hold the code number firstNumber + step * r. In table order, row 64 is 2499 - 64,
    // so IC-2435; sorted by code, it is IC-0064. The search ic-1 fits IC-1000 to IC-1999, 1000
    // rows that start at 1999 and run down.
    void longListsKeepTheirOrder_data() {
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstNumber"); // the code number of row 0
        QTest::addColumn<int>("step");        // how the number changes from row to row
        QTest::newRow("table order") << ""
                                     << "" << 2500 << 2499 << -1;
        QTest::newRow("sorted by code") << "ItemCode"
                                        << "" << 2500 << 0 << 1;
        // A search lists the stored query in its own order.
        QTest::newRow("searched") << "ItemCode"
                                  << "ic-1" << 1000 << 1999 << -1;
    }
    void longListsKeepTheirOrder() {
        QFETCH(QString, orderBy);
        QFETCH(QString, searchText);
        QFETCH(int, rows);
        QFETCH(int, firstNumber);
        QFETCH(int, step);
        TestFolder folder;
        // Codes stored from the highest down, so table order and code order differ.
        folder.exec(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2499) "
            "INSERT INTO Items SELECT printf('IC-%04d', 2499 - i), 'ITEM', NULL, NULL "
            "FROM n");
        Adodc items({data::query::ItemsQuery, {}, orderBy});
        if (searchText.isEmpty())
            QVERIFY(items.Refresh());
        else
            QVERIFY(items.search(data::query::ItemsQuery, {"ItemCode"}, searchText));
        const auto code = [](int number) {
            return QString("IC-%1").arg(number, 4, 10, QChar('0'));
        };
        QCOMPARE(items.RecordCount(), rows);
        // Rows 1023 and 1024 exist in the lists of 2500 but not in the searched one of 1000, so
        // the loop skips those beyond the end.
        for (const int row : {0, 63, 64, 999, 1023, 1024, rows / 2, rows - 65, rows - 1})
            if (row < rows)
                QCOMPARE(items.text(row, 0), code(firstNumber + step * row));
        // One past the last row reads as empty text.
        QCOMPARE(items.text(rows, 0), QString());
        // The targets go from the last row back towards the first, so a scan must also find rows
        // that lie before the current one. Row 3 still leaves a row for MovePrevious.
        for (const int row : {rows - 1, rows / 2 + 7, 3}) {
            QVERIFY(items.scan({Condition::equals("ItemCode", code(firstNumber + step * row))}));
            QCOMPARE(items.currentRow(), row);
            items.MovePrevious();
            QCOMPARE(items.text("ItemCode"), code(firstNumber + step * (row - 1)));
        }
        items.MoveLast();
        QCOMPARE(items.text(0), code(firstNumber + step * (rows - 1)));

        // The same moves on a list nobody has counted yet.
        Adodc uncounted({data::query::ItemsQuery, {}, orderBy});
        // This control is not asked for its count until the very last check, so its moves, its
        // scan and its place must work while the length is unknown.
        if (searchText.isEmpty())
            QVERIFY(uncounted.Refresh());
        else
            QVERIFY(uncounted.search(data::query::ItemsQuery, {"ItemCode"}, searchText));
        QCOMPARE(uncounted.text("ItemCode"), code(firstNumber));
        uncounted.MoveLast();
        // From the last row to the one before it, at place rows - 2.
        uncounted.MovePrevious();
        QCOMPARE(uncounted.text("ItemCode"), code(firstNumber + step * (rows - 2)));
        // In table order, row 700 is 2499 - 700, so IC-1799, and the next row is IC-1798. In the
        // searched list they are IC-1299 and IC-1298.
        QVERIFY(uncounted.scan({Condition::equals("ItemCode", code(firstNumber + step * 700))}));
        uncounted.MoveNext();
        QCOMPARE(uncounted.text("ItemCode"), code(firstNumber + step * 701));
        QCOMPARE(uncounted.currentRow(), 701);
        QCOMPARE(uncounted.RecordCount(), rows);
    }

    // SQLite sorts NULL before any value, so the two rows without a code come first, in the order
    // they were stored. In SQL, comparing with NULL is never true, so a move that only looked for
    // a greater or smaller code would lose these rows, and equal keys need a second way to tell
    // them apart.
    void movesInAnUncountedListKeepNullsFirst() {
        TestFolder folder;
        addItem(folder, "IC-0001", "C");
        addItem(folder, QVariant(), "A");
        addItem(folder, QVariant(), "B");
        Adodc items({data::query::ItemsQuery, {}, "ItemCode"});
        QVERIFY(items.Refresh());
        QStringList backwards;
        // Ends when a move steps before the first row and leaves none current. The order must be
        // the exact reverse of the one going forwards.
        for (items.MoveLast(); items.hasCurrent(); items.MovePrevious())
            backwards << items.text("ItemDescription");
        QCOMPARE(backwards, (QStringList{"C", "B", "A"}));
        // The loop ran off the start of the list; Refresh makes the first row current again.
        QVERIFY(items.Refresh());
        QStringList forwards;
        for (; items.hasCurrent(); items.MoveNext())
            forwards << items.text("ItemDescription");
        QCOMPARE(forwards, (QStringList{"A", "B", "C"}));
    }

    // The open list must answer the keyboard as a plain list does: End goes to the last item and
    // Home to the first.
    void dropDownListMovesAsAList() {
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN");
        addItem(folder, "IC-0001", "INK");
        addItem(folder, "IC-0002", "PAD");
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        data::BoundCombo combo(nullptr, items, "ItemDescription");
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.setFocus();
        // F4 opens the list of a combo box. The keys after it go to the list view, not to the box.
        QTest::keyClick(&combo, Qt::Key_F4);
        QAbstractItemView* popup = combo.view();
        QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
        QCOMPARE(popup->model()->rowCount(), 3);
        QTest::keyClick(popup, Qt::Key_End);
        QCOMPARE(popup->currentIndex().data().toString(), QString("PAD"));
        QTest::keyClick(popup, Qt::Key_Home);
        QCOMPARE(popup->currentIndex().data().toString(), QString("PEN"));
        // Down moves from PEN to INK, and Return takes it over into the box.
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        // Waits with the event loop running, as the list may not close at once.
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(combo.currentText(), QString("INK"));
    }

    // The grid and the combo box share one control, and a single Refresh must bring both up to
    // date.
    void boundControlsFollowRequeries() {
        TestFolder folder;
        addItem(folder, "IC-0000", "PEN");
        Adodc items(RecordSource::of(data::table::Items));
        QVERIFY(items.Refresh());
        data::BoundGrid grid(nullptr, items,
                             {{"ItemCode", "Code", 1200}, {"ItemDescription", "Item", 3000}});
        data::BoundCombo combo(nullptr, items, "ItemDescription");
        QCOMPARE(grid.model()->rowCount(), 1);
        // The heading comes from the title given for the column, not from its name in the table.
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QString("Item"));
        addItem(folder, "IC-0001", "INK");
        QVERIFY(items.Refresh());
        QCOMPARE(grid.model()->rowCount(), 2);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QString("INK"));
        // Moving in the grid moves the data control.
        grid.setCurrentIndex(grid.model()->index(1, 0));
        QCOMPARE(items.text("ItemCode"), QString("IC-0001"));
        // A scan moves the grid.
        QVERIFY(items.scan({Condition::equals("ItemCode", "IC-0000")}));
        QCOMPARE(grid.currentIndex().row(), 0);
        // Typed text survives a re-query.
        combo.setEditText("TYPED");
        QVERIFY(items.Refresh());
        QCOMPARE(combo.currentText(), QString("TYPED"));
    }
};

// The main function made here sets up the application object that the grid and combo box tests
// need. The moc file is included below because a class with Q_OBJECT is declared in a source file.
QTEST_MAIN(AdodcTest)
#include "tst_adodc.moc"
