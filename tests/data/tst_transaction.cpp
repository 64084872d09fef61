/*
 * Exercises transaction scopes, the messages their failures give and prepared statements on a real
 * SQLite database. Most tests first make a TestFolder, then a MessageRecorder where messages
 * matter, then a ReceiveWindow whose two data controls write through one shared connection.
 * Results are read back through the folder, which sees only committed rows, so 0 inside a scope
 * and 1 after it tells a written row from a stored one. Many checks stand after an inner block
 * because leaving it destroys the scope, and that is what undoes the writes and lets held messages
 * out.
 */
#include "Recorder.h"
#include "TestFolder.h"

#include "data/Adodc.h"
#include "data/Connection.h"
#include "data/Names.h"
#include "data/Statement.h"
#include "data/Transaction.h"
#include "platform/ProgramInfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <optional>

using data::Adodc;
using data::RecordSource;
namespace column = data::column;

namespace {

// Opened by a test and left open: it is destroyed at exit, after everything a function of the
// data layer may have made on first use.
data::Connection connectionClosedAtExit;

// A connection of its own on the test database that holds a lock until it goes.
class Locker {
public:
    // QCOMPARE returns from the function it stands in, so a failure here leaves only the
    // constructor; the test is marked as failed but runs on.
    explicit Locker(const char* begin) {
        // Without SQLITE_OPEN_CREATE a missing database file is an error, so the test folder has
        // to exist before a Locker is made.
        QCOMPARE(sqlite3_open_v2(data::databasePath().toUtf8().constData(), &db_,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        // sqlite3_exec runs every statement in the text, so one string can both open a transaction
        // and read inside it.
        QCOMPARE(sqlite3_exec(db_, begin, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // The rollback ends the transaction and with it the lock, so the end of the Locker's block is
    // the moment others can write again. sqlite3_exec leaves no prepared statement behind, which
    // would make sqlite3_close refuse.
    ~Locker() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }

private:
    sqlite3* db_ = nullptr;
};

// A receipt and its item's first balance, written through two data controls of one window.
struct ReceiveWindow {
    // Declared before the controls, so it is constructed first and this reference to it goes last.
    data::SharedConnection connection = std::make_shared<data::Connection>();
    Adodc receipts{RecordSource::of(data::query::receivequery)};
    Adodc balances{RecordSource::of(data::query::InventoryQuery)};

    // Both controls have to work on this very connection; with connections of their own, a scope
    // opened on it would cover neither write.
    ReceiveWindow() {
        receipts.shareConnection(connection);
        balances.shareConnection(connection);
    }

    // The quantity is a QVariant so that a test can pass text such as "five", which the REAL
    // column refuses, and so get a failed save on demand.
    bool saveReceipt(const QVariant& qty) {
        return receipts.AddNew(
            {{column::Receive::ItemCode, "IC-0001"}, {column::Receive::Qty, qty}});
    }
    // One quantity fills both stock columns; when it is text, SQLite's refusal names StockEntry.
    bool postBalance(const QVariant& qty) {
        return balances.AddNew({{column::Inventory::ItemCode, "IC-0001"},
                                {column::Inventory::StockEntry, qty},
                                {column::Inventory::StockOnHand, qty}});
    }
};

// A table name cannot be bound as an SQL parameter, so it is set into the text as a quoted
// identifier.
qlonglong countOf(const TestFolder& folder, const QString& table) {
    return folder.scalar(QString("SELECT count(*) FROM \"%1\"").arg(table)).toLongLong();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data only fills the table for the
// slot of the same name, which then runs once per row with a new folder and window.
class TransactionTest : public QObject {
    Q_OBJECT
private slots:
    void committedScopeStoresEveryWrite() {
        TestFolder folder;
        MessageRecorder messages;
        ReceiveWindow window;
        // Compares addresses: the controls must hold the same object, not two connections to the
        // same file.
        QVERIFY(&window.receipts.connection() == &window.balances.connection());
        {
            data::Transaction scope(*window.connection);
            QVERIFY(scope.began());
            QElapsedTimer timer;
            timer.start();
            QVERIFY(window.saveReceipt(2.5));
            // The second control writes at once inside the first one's transaction.
            QVERIFY(window.postBalance(2.5));
            // A second connection would have met the first one's write lock and waited for it;
            // ending within a second shows that the balance joined the open transaction.
            QVERIFY(timer.elapsed() < 1000);
            // Nothing is stored for others before the commit.
            QCOMPARE(countOf(folder, data::table::Receive), 0);
            QVERIFY(scope.commit());
            // The first commit ends the scope, so a second one has nothing to store and returns
            // false.
            QVERIFY(!scope.commit());
        }
        QCOMPARE(countOf(folder, data::table::Receive), 1);
        QCOMPARE(folder.scalar("SELECT StockOnHand FROM Inventory"), QVariant(2.5));
        QVERIFY(messages.messages.isEmpty());
    }

    void scopeLeftWithoutCommitUndoesItsWrites() {
        TestFolder folder;
        MessageRecorder messages;
        ReceiveWindow window;
        {
            data::Transaction scope(*window.connection);
            QVERIFY(scope.began());
            // This write succeeds, so the count of 0 after the block comes from the undo and not
            // from a refused receipt.
            QVERIFY(window.saveReceipt(5.0));
            // A posting the database refuses: the save returns early.
            QVERIFY(!window.postBalance("five"));
        }
        QCOMPARE(countOf(folder, data::table::Receive), 0);
        QCOMPARE(countOf(folder, data::table::Inventory), 0);
        // The refused posting is the only thing told; leaving a scope without commit is not a
        // failure in itself.
        QCOMPARE(messages.messages.size(), 1);
        // The controls see the undone rows gone at their next re-query.
        QVERIFY(window.receipts.Refresh());
        QCOMPARE(window.receipts.RecordCount(), 0);
    }

    // Failures inside a scope are told once, the first, after the scope has ended and no
    // longer holds the database; an inner scope's failure waits for the outer one.
    void failuresInsideAScopeAreToldOnceAfterIt_data() {
        QTest::addColumn<bool>("nested");
        // A committed row must be nested too: the test commits through the optional outer scope,
        // which is empty when nested is false.
        QTest::addColumn<bool>("committed");
        QTest::addColumn<QString>("ending");
        QTest::newRow("undone") << false << false << "\nNone of the changes was kept.";
        QTest::newRow("undone inside an outer scope")
            << true << false << "\nNone of the changes was kept.";
        // The outer commit succeeds here, so the message ends with SQLite's reason and does not
        // say that no change was kept.
        QTest::newRow("inner undone, outer committed") << true << true << "";
    }
    void failuresInsideAScopeAreToldOnceAfterIt() {
        QFETCH(bool, nested);
        QFETCH(bool, committed);
        QFETCH(QString, ending);
        TestFolder folder;
        MessageRecorder messages;
        QList<bool> writable;
        // Notes, at the moment a message is shown, whether another connection could write. A box
        // may stay open for long, so the lock has to be gone before it appears.
        messages.onMessage = [&](const platform::Message&) {
            writable << folder.writableElsewhere();
        };
        ReceiveWindow window;
        {
            // The optional makes the outer scope exist only in the nested rows, yet lets it
            // outlive the inner block and end with this one.
            std::optional<data::Transaction> outer;
            if (nested)
                outer.emplace(*window.connection);
            {
                // One write succeeds and two fail. Only the first failure, the one on Inventory,
                // may reach the message; the refused "six" must not replace it or add a second
                // box.
                data::Transaction scope(*window.connection);
                QVERIFY(scope.began());
                QVERIFY(window.saveReceipt(1.0));
                QVERIFY(!window.postBalance("five"));
                QVERIFY(!window.saveReceipt("six"));
            }
            // Held while the outer scope is open.
            QCOMPARE(messages.messages.isEmpty(), nested);
            if (committed)
                QVERIFY(outer->commit());
        }
        // Two failed writes give one message. In the row "undone" it starts with the sentence
        // about Inventory and ends with the reason, a line break and "None of the changes was
        // kept."; what stands between is left open.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(writable, QList<bool>{true});
        QCOMPARE(messages.last().title, QString("Database Error"));
        QVERIFY2(messages.last().text.startsWith("The new row could not be added to Inventory."),
                 qPrintable(messages.last().text));
        QVERIFY2(messages.last().text.endsWith("cannot store TEXT value in REAL column "
                                               "Inventory.StockEntry" +
                                               ending),
                 qPrintable(messages.last().text));
        // This holds in the committed row as well: the receipt belonged to the inner scope and was
        // undone with it before the outer commit.
        QCOMPARE(countOf(folder, data::table::Receive), 0);
        // The next failure, outside any scope, is told at once.
        QVERIFY(!window.saveReceipt("seven"));
        QCOMPARE(messages.messages.size(), 2);
    }

    // A rollback the database refuses is told, with its reason, and never as changes undone.
    void failedRollbackIsTold_data() {
        QTest::addColumn<bool>("earlierFailure");
        QTest::newRow("alone") << false;
        QTest::newRow("after a failed write") << true;
    }
    void failedRollbackIsTold() {
        QFETCH(bool, earlierFailure);
        TestFolder folder;
        MessageRecorder messages;
        ReceiveWindow window;
        {
            // The outer scope holds the real transaction, which makes the inner one a savepoint
            // that can be released on its own.
            data::Transaction outer(*window.connection);
            QVERIFY(window.saveReceipt(1.0));
            {
                data::Transaction inner(*window.connection);
                QVERIFY(inner.began());
                if (earlierFailure)
                    QVERIFY(!window.postBalance("five"));
                // The inner scope's savepoint is gone before the scope ends.
                QVERIFY(window.connection->execute("RELEASE ledgrim_scope"));
            }
        }
        // Even when a write failed earlier, the failed undo is told in the same message and not in
        // a second one.
        QCOMPARE(messages.messages.size(), 1);
        const QString text = messages.last().text;
        QVERIFY2(text.contains("The changes could not be undone in the database.\n"
                               "no such savepoint: ledgrim_scope"),
                 qPrintable(text));
        // With an earlier failure the text begins with that failure and the rollback's reason
        // comes later; alone, it must not mention Inventory.
        QCOMPARE(text.startsWith("The new row could not be added to Inventory."), earlierFailure);
        QVERIFY(!text.contains("None of the changes was kept."));
        // Releasing the savepoint only merged its work into the outer transaction, which is then
        // left without commit, so the receipt is undone all the same.
        QCOMPARE(countOf(folder, data::table::Receive), 0);
    }

    // The count goes from 1 inside the scope to 0 after it. The control has re-read its rows while
    // the new one was visible, so a final 1 would mean it still showed rows from the undone
    // transaction.
    void requeryInsideScopeThenUndoShowsTheStoredRows() {
        TestFolder folder;
        ReceiveWindow window;
        QVERIFY(window.receipts.Refresh());
        {
            data::Transaction scope(*window.connection);
            QVERIFY(window.saveReceipt(1.0));
            QVERIFY(window.receipts.Refresh());
            QCOMPARE(window.receipts.RecordCount(), 1);
        }
        QVERIFY(window.receipts.Refresh());
        QCOMPARE(window.receipts.RecordCount(), 0);
    }

    // The same course with BEGIN and ROLLBACK sent as plain SQL. No Transaction object takes part,
    // so the re-query has to give the stored rows without help from a scope.
    void requeryAfterARollbackRunDirectlyShowsTheStoredRows() {
        TestFolder folder;
        ReceiveWindow window;
        QVERIFY(window.receipts.Refresh());
        QVERIFY(window.connection->execute("BEGIN"));
        QVERIFY(window.saveReceipt(1.0));
        QVERIFY(window.receipts.Refresh());
        QCOMPARE(window.receipts.RecordCount(), 1);
        QVERIFY(window.connection->execute("ROLLBACK"));
        QVERIFY(window.receipts.Refresh());
        QCOMPARE(window.receipts.RecordCount(), 0);
    }

    void failedCommitIsReportedAndUndone() {
        TestFolder folder;
        MessageRecorder messages;
        ReceiveWindow window;
        data::Transaction scope(*window.connection);
        QVERIFY(scope.began());
        QVERIFY(window.saveReceipt(1.0));
        QVERIFY(window.postBalance(1.0));
        // A reader elsewhere keeps the file from being written; no waiting in this test.
        sqlite3_busy_timeout(window.connection->handle(), 0);
        {
            // BEGIN alone takes no lock; the SELECT takes a shared one, which the open transaction
            // keeps. The commit needs the file to itself and, with no busy timeout, fails at once.
            Locker reader("BEGIN; SELECT count(*) FROM Receive;");
            QVERIFY(!scope.commit());
        }
        // The scope object is still alive here: a failed commit is told right away, not when the
        // scope is destroyed.
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().title, QString("Database Error"));
        QCOMPARE(messages.last().icon, platform::Icon::Critical);
        QVERIFY2(messages.last().text.contains("could not be saved"),
                 qPrintable(messages.last().text));
        QCOMPARE(countOf(folder, data::table::Receive), 0);
        QCOMPARE(countOf(folder, data::table::Inventory), 0);
        // The connection is usable again.
        QVERIFY(window.saveReceipt(3.0));
        // The row is visible from outside although scope still exists. The failed commit has
        // already ended the transaction, so this save is stored on its own; the reader had to go
        // first, hence its block.
        QCOMPARE(countOf(folder, data::table::Receive), 1);
    }

    void scopeThatCannotBeginIsReported() {
        TestFolder folder;
        MessageRecorder messages;
        ReceiveWindow window;
        // Asking for the handle opens the connection, so there is one to set the timeout on and
        // opening cannot be what fails later.
        QVERIFY(window.connection->handle());
        sqlite3_busy_timeout(window.connection->handle(), 0);
        // Takes the write lock at once. A plain BEGIN would still succeed beside it, so the
        // refusal shows that a scope asks for the write lock when it begins and not at its first
        // write.
        Locker writer("BEGIN IMMEDIATE");
        data::Transaction scope(*window.connection);
        QVERIFY(!scope.began());
        // A scope that never began refuses to commit, and adds no second message to the one about
        // beginning.
        QVERIFY(!scope.commit());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().title, QString("Database Error"));
    }

    // The outer scope writes 1.0, the first inner one commits a balance, the second writes 9.0 and
    // is left without commit. Only the 9.0 may be lost: an inner undo goes back to where that
    // scope began, not to the start of the outer one.
    void innerScopeJoinsTheOuterOne() {
        TestFolder folder;
        ReceiveWindow window;
        {
            data::Transaction outer(*window.connection);
            QVERIFY(window.saveReceipt(1.0));
            {
                data::Transaction inner(*window.connection);
                QVERIFY(inner.began());
                QVERIFY(window.postBalance(1.0));
                QVERIFY(inner.commit());
            }
            {
                data::Transaction undone(*window.connection);
                QVERIFY(window.saveReceipt(9.0));
            }
            QVERIFY(outer.commit());
        }
        // group_concat joins the quantities with commas, so a surviving second receipt would show
        // as "1.0,9.0".
        QCOMPARE(folder.scalar("SELECT group_concat(Qty) FROM Receive"), QVariant("1.0"));
        QCOMPARE(countOf(folder, data::table::Inventory), 1);
    }

    void executeOpensTheConnection() {
        TestFolder folder;
        data::Connection connection;
        // No handle was asked for before; execute opens the connection itself.
        QVERIFY(connection.execute("INSERT INTO Dep VALUES ('SCIENCE')"));
        QCOMPARE(countOf(folder, data::table::Dep), 1);
        {
            // The argument false gives a folder without a database, in which the second connection
            // finds nothing to open.
            TestFolder empty(false);
            data::Connection missing;
            // SQLite's plain open would create the missing file; the failure shows that the data
            // layer does not.
            QVERIFY(!missing.execute("INSERT INTO Dep VALUES ('MATH')"));
            QVERIFY(missing.lastError().contains("cannot be opened"));
        }
    }
};

// A statement keeps its own failure: bind, next and run return false and error gives the reason.
// As in SQLite, bind counts values from 1 and value counts columns from 0.
class StatementTest : public QObject {
    Q_OBJECT
private slots:
    void valuesRoundTrip_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        // An invalid QVariant stands for SQL NULL in both directions; the next row shows that
        // empty text is kept apart from it.
        QTest::newRow("null") << QVariant() << QVariant();
        QTest::newRow("empty text stays text") << QVariant(QString("")) << QVariant(QString(""));
        QTest::newRow("text") << QVariant("PEÑA") << QVariant("PEÑA");
        QTest::newRow("real") << QVariant(2.5) << QVariant(2.5);
        // SQLite integers have 64 bits, so an int goes in and a long long comes back.
        QTest::newRow("integer") << QVariant(7) << QVariant(7LL);
    }
    void valuesRoundTrip() {
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        TestFolder folder;
        data::Connection connection;
        data::Statement stmt(connection, "SELECT ?1, typeof(?1)");
        QVERIFY(stmt.bind(1, value));
        QVERIFY(stmt.next());
        QCOMPARE(stmt.value(0), stored);
        QCOMPARE(stmt.isNull(0), !stored.isValid());
        QCOMPARE(stmt.isReal(0), stored.typeId() == QMetaType::Double);
        // The same text as UTF-8, read without a copy.
        const std::string_view utf8 = stmt.utf8(0);
        // The view points to text that belongs to the current row, so it is compared before the
        // statement steps on.
        QCOMPARE(QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size())),
                 stmt.text(0).toUtf8());
        // next returns false both at the end of the rows and on a failure; ok tells the two apart.
        QVERIFY(!stmt.next());
        QVERIFY(stmt.ok());
    }

    // The SQL has a place for ?1 only, so the second bind fails. The statement remembers this and
    // run refuses, although value 1 alone would have been enough to store SCIENCE.
    void failedBindNeverRunsTheStatement() {
        TestFolder folder;
        data::Connection connection;
        data::Statement insert(connection, "INSERT INTO Dep VALUES (?1)");
        QVERIFY(insert.bind(1, "SCIENCE"));
        QVERIFY(!insert.bind(2, "MATH"));
        QVERIFY(insert.error().contains("value number 2"));
        QVERIFY(!insert.run());
        QCOMPARE(countOf(folder, data::table::Dep), 0);
    }

    void failuresNameTheirReason_data() {
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("reason");
        // The reasons arise at different stages: an unknown table when the SQL is prepared, a
        // refused value when it runs, and a missing database when the connection opens. SELECT 1
        // needs no table, so only the opening can fail there.
        QTest::newRow("no such table") << true << "SELECT * FROM NoSuchTable"
                                       << "no such table";
        QTest::newRow("refused value") << true << "INSERT INTO Receive (Qty) VALUES ('five')"
                                       << "cannot store TEXT";
        QTest::newRow("no database") << false << "SELECT 1"
                                     << "cannot be opened";
    }
    void failuresNameTheirReason() {
        QFETCH(bool, withDatabase);
        QFETCH(QString, sql);
        QFETCH(QString, reason);
        TestFolder folder(withDatabase);
        data::Connection connection;
        data::Statement stmt(connection, sql);
        QVERIFY(!stmt.run());
        QVERIFY2(stmt.error().contains(reason), qPrintable(stmt.error()));
        // After a failed run the statement stays failed and gives no row.
        QVERIFY(!stmt.next());
    }

    // SQLite calls a file deleted under an open connection read-only; the reason names it.
    void deletedFileIsNamedMissing() {
        TestFolder folder;
        data::Connection connection;
        // Opens the file before it is removed; otherwise the test would meet the failure to open
        // instead.
        QVERIFY(connection.execute("SELECT count(*) FROM Dep"));
        QVERIFY(QFile::remove(data::databasePath()));
        data::Statement insert(connection, "INSERT INTO Dep VALUES ('MATH')");
        QVERIFY(!insert.run());
        const QString missing = "The database file " + data::databasePath() +
                                " is missing; it "
                                "was moved or deleted while the program was open.";
        // The statement and its connection give the same reason, and the later execute gives it
        // again.
        QCOMPARE(insert.error(), missing);
        QCOMPARE(connection.lastError(), missing);
        QVERIFY(!connection.execute("INSERT INTO Dep VALUES ('MATH')"));
        QCOMPARE(connection.lastError(), missing);
    }

    void keptStatementsSurviveClosingEveryConnection() {
        TestFolder folder;
        data::Connection connection;
        const QString sql = "SELECT count(*) FROM Dep WHERE Department = ?1";
        // The second round asks for the same SQL after the first has let go of it, so a reused
        // statement must accept "B" in place of "A". Dep is empty, so both counts are 0.
        for (const char* name : {"A", "B"}) {
            data::Statement count(connection, sql, data::Statement::Reuse::Kept);
            QVERIFY(count.bind(1, name));
            QVERIFY(count.next());
            QCOMPARE(count.integer(0), 0);
        }
        QString error;
        // sqlite3_close refuses a connection with live prepared statements, so kept ones must not
        // stand in the way here.
        QVERIFY2(data::Connection::closeAll(&error), qPrintable(error));
        QVERIFY(connection.execute("INSERT INTO Dep VALUES ('A')"));
        // The connection was reopened by execute. The same kept SQL now counts 1, so it runs on
        // the new handle and not on the closed one.
        data::Statement count(connection, sql, data::Statement::Reuse::Kept);
        QVERIFY(count.bind(1, "A"));
        QVERIFY(count.next());
        QCOMPARE(count.integer(0), 1);
    }

    // Last of all: no later test closes the connection it leaves open.
    void connectionOpenAtExitIsClosedSafely() {
        // The folder lives until exit, as the connection does.
        static QTemporaryDir lastingFolder;
        // createDatabase gives a value that tests false on success.
        QVERIFY(!data::createDatabase(lastingFolder.path(), TestFolder::defaults()));
        platform::setProgramFolder(lastingFolder.path());
        // The connection was constructed before main, and objects are destroyed in reverse order,
        // so statics first made during the run are gone when its destructor closes it.
        QVERIFY(connectionClosedAtExit.execute("SELECT 1"));
        data::Connection other;
        QVERIFY(other.handle());
        // Closing one connection must leave the global one open.
        other.close();
        platform::setProgramFolder({});
        // Destroyed at exit, after everything the data layer made on first use.
    }
};

// Two test classes share this program, so it has its own main. The bitwise or evaluates both
// calls, so failures in one class do not keep the other from running, and the exit code is 0 only
// when both return 0.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TransactionTest transactions;
    StatementTest statements;
    return QTest::qExec(&transactions, argc, argv) | QTest::qExec(&statements, argc, argv);
}

#include "tst_transaction.moc"
