// Data-control actions as the windows do them: re-query and scan, sorted lists, live search,
// writes, moves, the drop-down list's popup.
#include "Bench.h"

#include "data/Adodc.h"
#include "data/BoundGrid.h"
#include "data/Names.h"
#include "data/Transaction.h"

#include <QApplication>

#include <sqlite3.h>

#include <memory>

namespace {

using data::Adodc;
using data::Condition;
using data::RecordSource;
namespace column = data::column;

// Reads the cells a grid shows at once, as its first paint does.
void readShown(const Adodc& adodc) {
    // A list shorter than the grid's page is read whole, and an empty one gives no loop turns.
    // Capping the rows keeps the cost to what a first paint would read, however long the list is.
    const int rows = std::min(adodc.RecordCount(), bench::shownRows);
    const int columns = static_cast<int>(adodc.columnNames().size());
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < columns; ++c)
            adodc.text(row, c);
}

// The control is handed out in a shared pointer because the callables of an action copy their
// captures and outlive the set-up that made them. The first read happens here, so an unreadable
// list stops the benchmark at set-up and not in the middle of a run.
std::shared_ptr<Adodc> opened(const RecordSource& source) {
    auto adodc = std::make_shared<Adodc>(source);
    if (!adodc->Refresh())
        bench::fail("the list " + source.source + " cannot be read");
    return adodc;
}

// An ordinary function, not an assert macro: the expression passed as ok is evaluated in every
// build, so calls such as Refresh() or AddNew() may stand inside it. The text names the step that
// failed.
void require(bool ok, const char* what) {
    if (!ok)
        bench::fail(what);
}

// A row written by another window, so that the next re-query has to read again.
std::function<void()> writeElsewhere(const bench::Context& context, const char* sql) {
    // The query is built once over the context's other side and kept alive by the returned
    // callable, which shares ownership of it. Each call runs the same statement again.
    auto insert = std::make_shared<bench::RawQuery>(context.elsewhere(), sql);
    return [insert] { insert->readAll(); };
}

// The columns are named in the same order as in receiptLogPage, and the last member names the
// column to sort by. Change the two together, or the data control and the raw read no longer do
// the same work.
const RecordSource receiptLog{data::query::receivequery,
                              {column::Receive::TransNo, column::Receive::Supplier,
                               column::Receive::ItemCode, column::Receive::Description,
                               column::Receive::Size, column::Receive::Qty,
                               column::Receive::DateReceived, column::Receive::RecievedBy},
                              column::Receive::DateReceived};

// Many receipts can share a date, so rowid settles the order among equals. Without it the 25 rows
// picked could differ from one read to the next.
const char* const receiptLogPage =
    "SELECT TransNo, Supplier, ItemCode, Description, Size, Qty, DateReceived, RecievedBy "
    "FROM Receive ORDER BY DateReceived, rowid LIMIT 25";

// The bool exists so that bench::add can be called at namespace scope: its initializer registers
// the benchmark during static initialization. The set-up seeds the table and returns the callables
// to run.
const bool requeryThenScan = bench::add("re-query, then scan (employees)", [](bench::Context& c) {
    c.seed(data::table::Emp);
    auto employees = opened(RecordSource::of(data::query::EmpQuery));
    // Row numbers count from zero, so with 1000 rows this asks for the code of number 999. Taking
    // the code at the end makes a scan from the front pass over the whole list.
    const QString last = bench::Context::codeOf(data::table::Emp, c.rows() - 1);
    auto raw = std::make_shared<bench::RawQuery>(
        c, "SELECT rowid, * FROM Emp WHERE EmpID = ?1 ORDER BY rowid LIMIT 1");
    // The first callable does the work through the data control and the second does the same in
    // plain SQL. The scan leaves the found row current, and the text() call after it reads from
    // that row, so it has to come last.
    return bench::Action{[employees, last] {
                             require(employees->Refresh(), "re-query");
                             require(employees->scan({Condition::equals(column::Emp::EmpID, last)}),
                                     "scan");
                             employees->text(column::Emp::Lastname);
                         },
                         [raw, last] { require(raw->readAll({last}) == 1, "raw scan"); }};
});

// The check made before saving a new item, in its usual outcome: no such item is held. Finding
// nothing is the costly case, as no early match can end the search.
const bool duplicateCheck =
    bench::add("re-query, then scan finding nothing (items)", [](bench::Context& c) {
        c.seed(data::table::Items);
        auto items = opened({data::query::ItemsQuery, {}, column::Items::ItemCode});
        // With no matching row, LIMIT 1 cannot stop this query early either, so both sides have to
        // rule out the whole list.
        auto raw = std::make_shared<bench::RawQuery>(
            c, "SELECT rowid FROM Items WHERE ItemDescription = ?1 AND Size = ?2 "
               "ORDER BY ItemCode, rowid LIMIT 1");
        return bench::Action{
            [items] {
                require(items->Refresh(), "re-query");
                // The result is negated: a match is the failure here. Seeding an item described as
                // NEW in size SMALL would break this benchmark.
                require(!items->scan({Condition::equals(column::Items::ItemDescription, "NEW"),
                                      Condition::equals(column::Items::Size, "SMALL")}),
                        "scan");
            },
            [raw] {
                raw->readAll({"NEW", "SMALL"});
            }};
    });

// The same work as the first benchmark, but with the table changed before the re-query, so rows
// kept from an earlier read cannot simply be used again.
const bool requeryAfterWrite =
    bench::add("re-query after a write elsewhere, then scan", [](bench::Context& c) {
        c.seed(data::table::Emp);
        auto employees = opened(RecordSource::of(data::query::EmpQuery));
        const QString last = bench::Context::codeOf(data::table::Emp, c.rows() - 1);
        auto raw = std::make_shared<bench::RawQuery>(
            c, "SELECT rowid, * FROM Emp WHERE EmpID = ?1 ORDER BY rowid LIMIT 1");
        // The third callable is the untimed step made before the work. Its random() gives the
        // first row a new text each time, so the write is a real change, while EmpID stays as it
        // was and the scan still finds its row.
        return bench::Action{
            [employees, last] {
                require(employees->Refresh(), "re-query");
                require(employees->scan({Condition::equals(column::Emp::EmpID, last)}), "scan");
            },
            [raw, last] { require(raw->readAll({last}) == 1, "raw scan"); },
            writeElsewhere(
                c, "UPDATE Emp SET Designation = 'PRINCIPAL ' || random() WHERE rowid = 1")};
    });

// Nothing writes to the table here, so this is the re-query of an unchanged log. The raw side
// needs two statements for it: the size of the list and its first page in date order.
const bool sortedLog = bench::add("receipt log re-query, sorted by date", [](bench::Context& c) {
    c.seed(data::table::Receive);
    auto log = opened(receiptLog);
    auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Receive");
    auto page = std::make_shared<bench::RawQuery>(c, receiptLogPage);
    return bench::Action{[log] {
                             require(log->Refresh(), "re-query");
                             readShown(*log);
                         },
                         [count, page] {
                             count->readAll();
                             page->readAll();
                         }};
});

const bool sortedLogChanged =
    bench::add("receipt log re-query after a receipt elsewhere", [](bench::Context& c) {
        c.seed(data::table::Receive);
        auto log = opened(receiptLog);
        auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Receive");
        auto page = std::make_shared<bench::RawQuery>(c, receiptLogPage);
        // The untimed step inserts one more receipt, so the log has also grown by a row, unlike
        // the employee case, where a row changes in place. The columns not named in the insert
        // take their defaults.
        return bench::Action{[log] {
                                 require(log->Refresh(), "re-query");
                                 readShown(*log);
                             },
                             [count, page] {
                                 count->readAll();
                                 page->readAll();
                             },
                             writeElsewhere(c, "INSERT INTO Receive (ItemCode, Qty, DateReceived) "
                                               "VALUES ('IC-00001', 1, '6/15/2026')")};
    });

// The save runs in one transaction: add the receipt, re-query both lists, find the item's stock
// row and add the quantity to it. After the commit come three more re-queries of the log, each
// with the shown cells read.
const bool receiptSaved =
    bench::add("a receipt saved (posting, four log re-queries)", [](bench::Context& c) {
        c.seed(data::table::Receive);
        c.seed(data::table::Inventory);
        struct Window {
            data::SharedConnection connection = std::make_shared<data::Connection>();
            Adodc log{receiptLog};
            Adodc inventory{RecordSource::of(data::query::InventoryQuery)};
        };
        auto window = std::make_shared<Window>();
        // Both controls are put on one connection before their first read. The transaction is
        // opened on that connection, so it covers the receipt and the stock posting together; on
        // separate connections the inventory write would stand outside it.
        window->log.shareConnection(window->connection);
        window->inventory.shareConnection(window->connection);
        require(window->log.Refresh() && window->inventory.Refresh(), "open");
        // An item from the middle of the list, number 500 of 1000, so that the scan passes over
        // about half the rows.
        const QString item = bench::Context::codeOf(data::table::Inventory, c.rows() / 2);
        // IMMEDIATE takes SQLite's write lock at the start, not at the first write, so the
        // statements that follow do not have to wait for it halfway through.
        auto begin = std::make_shared<bench::RawQuery>(c, "BEGIN IMMEDIATE");
        auto insert = std::make_shared<bench::RawQuery>(
            c, "INSERT INTO Receive (Supplier, ItemCode, Description, Size, Qty, DateReceived, "
               "RecievedBy) VALUES ('ACME', ?1, 'PEN', 'SMALL', 2, '6/15/2026', 'CRUZ, ANA  R.')");
        // The inner SELECT narrows the update to a single row, the one with the lowest rowid,
        // should several rows hold the same item code. Both amounts rise by 2, the Qty of the
        // receipt inserted above.
        auto post = std::make_shared<bench::RawQuery>(
            c, "UPDATE Inventory SET Additional = Additional + 2, StockOnHand = StockOnHand + 2 "
               "WHERE rowid = (SELECT rowid FROM Inventory WHERE ItemCode = ?1 ORDER BY rowid "
               "LIMIT 1)");
        auto commit = std::make_shared<bench::RawQuery>(c, "COMMIT");
        auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Receive");
        auto page = std::make_shared<bench::RawQuery>(c, receiptLogPage);
        return bench::Action{
            [window, item] {
                data::Transaction scope(*window->connection);
                require(scope.began(), "begin");
                require(window->log.AddNew({{column::Receive::Supplier, "ACME"},
                                            {column::Receive::ItemCode, item},
                                            {column::Receive::Description, "PEN"},
                                            {column::Receive::Size, "SMALL"},
                                            {column::Receive::Qty, 2.0},
                                            {column::Receive::DateReceived, "6/15/2026"},
                                            {column::Receive::RecievedBy, "CRUZ, ANA  R."}}),
                        "add");
                // The first of the four log re-queries. It runs inside the transaction, on the
                // connection that wrote the receipt, so it sees the new row before the commit.
                require(window->log.Refresh(), "log");
                // The posting below adds to the amounts as last read, so they have to be read
                // afresh. Over two runs a stock of 10 becomes 12 and then 14; working from the
                // first read again would write 12 twice.
                require(window->inventory.Refresh(), "inventory");
                require(
                    window->inventory.scan({Condition::equals(column::Inventory::ItemCode, item)}),
                    "scan");
                // Another name for the same control, not a copy of a row. Its number() calls read
                // the row the scan made current, and as arguments they are evaluated before Update
                // starts to write.
                const Adodc& row = window->inventory;
                require(
                    window->inventory.Update({{column::Inventory::Additional,
                                               row.number(column::Inventory::Additional) + 2},
                                              {column::Inventory::StockOnHand,
                                               row.number(column::Inventory::StockOnHand) + 2}}),
                    "post");
                require(scope.commit(), "commit");
                // These run after the commit and so show the saved state. With the re-query inside
                // the transaction they make up the four in the benchmark's name.
                for (int i = 0; i < 3; ++i) {
                    require(window->log.Refresh(), "log");
                    readShown(window->log);
                }
            },
            [=] {
                begin->readAll();
                insert->readAll({item});
                post->readAll({item});
                commit->readAll();
                // The log is counted and its page read just once: nothing changes between the
                // three re-queries after the commit, so one read gives the same rows.
                count->readAll();
                page->readAll();
            }};
    });

// Each keystroke changes the text: the two texts take turns.
std::function<bench::Action(bench::Context&)> liveSearch(QString text, QString other) {
    // Only the set-up is built here; seeding waits until it is called. The texts are captured by
    // value, as the parameters are gone by then.
    return [text, other](bench::Context& c) {
        c.seed(data::table::Items);
        auto items = opened({data::query::ItemsQuery, {}, column::Items::ItemCode});
        const char* like = "ItemCode LIKE ?1 ESCAPE '\\' OR ItemDescription LIKE ?1 ESCAPE '\\'";
        // LIKE in SQLite ignores the case of ASCII letters, so the lower-case search texts match
        // the upper-case codes and descriptions. The one parameter ?1 serves both columns.
        auto count = std::make_shared<bench::RawQuery>(
            c, QString("SELECT count(*) FROM Items WHERE %1").arg(like).toUtf8().constData());
        auto page = std::make_shared<bench::RawQuery>(
            c, QString("SELECT * FROM Items WHERE %1 ORDER BY rowid LIMIT 25")
                   .arg(like)
                   .toUtf8()
                   .constData());
        // Each side has its own counter, so each alternates properly however the runs are
        // interleaved. Counting from 0, the runs use text, other, text and so on, and no run
        // repeats the text of the one before it on its side.
        auto turn = std::make_shared<int>(0);
        auto rawTurn = std::make_shared<int>(0);
        return bench::Action{
            [items, text, other, turn] {
                require(items->search(data::query::ItemsQuery,
                                      {column::Items::ItemCode, column::Items::ItemDescription},
                                      (*turn)++ % 2 ? other : text),
                        "search");
                readShown(*items);
            },
            [count, page, text, other, rawTurn] {
                // The outer brackets matter: + binds more tightly than ?:, so without them the %
                // would be added to text alone. An empty text gives the pattern "%", which matches
                // any value that is not NULL.
                const QString pattern = ((*rawTurn)++ % 2 ? other : text) + "%";
                count->readAll({pattern});
                page->readAll({pattern});
            }};
    };
}

// The first text matches the zero-padded codes below 10000. The second is a prefix match on the
// number: among 0 to 999 it takes 1, 10 to 19 and 100 to 199, which is 111 of 1000.
const bool searchKeystroke = bench::add("live-search keystroke (about a tenth of the rows)",
                                        liveSearch("ic-0", "itemdescription 1"));
// Every row has a value in a listed column, and every code begins with "I".
const bool searchEveryRow =
    bench::add("live-search keystroke listing every row", liveSearch("", "i"));

// Each run adds a further row with the same code, so the table must accept repeated codes. X sorts
// after the digits, so the new rows go to the end of the list and the first page of a long list
// stays the same.
const bool addRow = bench::add("add a row, then re-query (items by code)", [](bench::Context& c) {
    c.seed(data::table::Items);
    auto items = opened({data::query::ItemsQuery, {}, column::Items::ItemCode});
    auto insert = std::make_shared<bench::RawQuery>(
        c, "INSERT INTO Items (ItemCode, ItemDescription, Size, SupplierCode) "
           "VALUES ('IC-X', 'NEW', 'SMALL', 'SUP-00001')");
    auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Items");
    auto page = std::make_shared<bench::RawQuery>(
        c, "SELECT * FROM Items ORDER BY ItemCode, rowid LIMIT 25");
    return bench::Action{[items] {
                             require(items->AddNew({{column::Items::ItemCode, "IC-X"},
                                                    {column::Items::ItemDescription, "NEW"},
                                                    {column::Items::Size, "SMALL"},
                                                    {column::Items::SupplierCode, "SUP-00001"}}),
                                     "add");
                             require(items->Refresh(), "re-query");
                             readShown(*items);
                         },
                         [insert, count, page] {
                             insert->readAll();
                             count->readAll();
                             page->readAll();
                         }};
});

// The column changed is not the one sorted by, so the row keeps its place in the list.
const bool changeRow = bench::add("change a row in place, then re-query", [](bench::Context& c) {
    c.seed(data::table::Supplier);
    auto suppliers = opened({data::query::SupplierQuery, {}, column::Supplier::SupplierCode});
    const QString code = bench::Context::codeOf(data::table::Supplier, c.rows() / 2);
    auto change = std::make_shared<bench::RawQuery>(
        c, "UPDATE Supplier SET ContactNo = ?2 WHERE rowid = (SELECT rowid FROM Supplier "
           "WHERE SupplierCode = ?1 ORDER BY rowid LIMIT 1)");
    // Each side counts up on its own and writes 1, 2, 3 and so on, so its own successive updates
    // carry different values.
    auto number = std::make_shared<int>(0);
    auto rawNumber = std::make_shared<int>(0);
    auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Supplier");
    auto page = std::make_shared<bench::RawQuery>(
        c, "SELECT * FROM Supplier ORDER BY SupplierCode, rowid LIMIT 25");
    return bench::Action{
        [suppliers, code, number] {
            // The first re-query gives the scan a current list to search; the one after the update
            // brings the change into the list before the cells are read.
            require(suppliers->Refresh(), "re-query");
            require(suppliers->scan({Condition::equals(column::Supplier::SupplierCode, code)}),
                    "scan");
            require(suppliers->Update({{column::Supplier::ContactNo, QString::number(++*number)}}),
                    "change");
            require(suppliers->Refresh(), "re-query");
            readShown(*suppliers);
        },
        [change, count, page, code, rawNumber] {
            change->readAll({code, QString::number(++*rawNumber)});
            count->readAll();
            page->readAll();
        }};
});

const bool deleteRow = bench::add("delete a row, then re-query", [](bench::Context& c) {
    c.seed(data::table::Supplier);
    auto suppliers = opened({data::query::SupplierQuery, {}, column::Supplier::SupplierCode});
    // Descending by code and then by rowid, the first row is the last one of the ascending list,
    // which is the row MoveLast goes to. Dropping rowid from the order could pick another row
    // among equal codes.
    auto remove = std::make_shared<bench::RawQuery>(
        c, "DELETE FROM Supplier WHERE rowid = (SELECT rowid FROM Supplier "
           "ORDER BY SupplierCode DESC, rowid DESC LIMIT 1)");
    auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Supplier");
    auto page = std::make_shared<bench::RawQuery>(
        c, "SELECT * FROM Supplier ORDER BY SupplierCode, rowid LIMIT 25");
    return bench::Action{[suppliers] {
                             suppliers->MoveLast();
                             require(suppliers->Delete(), "delete");
                             require(suppliers->Refresh(), "re-query");
                             readShown(*suppliers);
                         },
                         [remove, count, page] {
                             remove->readAll();
                             count->readAll();
                             page->readAll();
                         }};
});

const bool moves = bench::add("re-query, move to the last row and back", [](bench::Context& c) {
    c.seed(data::table::Items);
    auto items = opened({data::query::ItemsQuery, {}, column::Items::ItemCode});
    // Two rows in descending order cover two moves at once: the last row for MoveLast and the one
    // before it for MovePrevious.
    auto last = std::make_shared<bench::RawQuery>(
        c, "SELECT * FROM Items ORDER BY ItemCode DESC, rowid DESC LIMIT 2");
    auto first = std::make_shared<bench::RawQuery>(
        c, "SELECT * FROM Items ORDER BY ItemCode, rowid LIMIT 1");
    // All four columns of Items are read at either end, but a single cell at the row before the
    // last. The untimed write changes Size and not the sorted ItemCode, so the list must be read
    // again though its order is unchanged.
    return bench::Action{[items] {
                             require(items->Refresh(), "re-query");
                             items->MoveLast();
                             for (int col = 0; col < 4; ++col)
                                 items->text(col);
                             items->MovePrevious();
                             items->text(0);
                             items->MoveFirst();
                             for (int col = 0; col < 4; ++col)
                                 items->text(col);
                         },
                         [last, first] {
                             last->readAll();
                             first->readAll();
                         },
                         writeElsewhere(c, "UPDATE Items SET Size = random() WHERE rowid = 1")};
});

const bool popup = bench::addWindow("first popup of a drop-down list", [](bench::Context& c) {
    c.seed(data::table::Supplier);
    auto count = std::make_shared<bench::RawQuery>(c, "SELECT count(*) FROM Supplier");
    auto page = std::make_shared<bench::RawQuery>(
        c, "SELECT CompanyName FROM Supplier ORDER BY SupplierCode, rowid LIMIT 25");
    // A window's list and its data control, made afresh (untimed) before each popup.
    struct Window {
        // The control has to be declared before the combo: members are built in this order and
        // destroyed in reverse, so the combo is given a finished control and is gone before the
        // control is.
        Adodc suppliers{{data::table::Supplier, {}, column::Supplier::SupplierCode}};
        data::BoundCombo combo{nullptr, suppliers, column::Supplier::CompanyName};
    };
    // The callables share this holder, and the untimed step replaces what is in it. It starts
    // empty, so that step must have run before the timed part dereferences it.
    auto window = std::make_shared<std::unique_ptr<Window>>();
    return bench::Action{[window] {
                             Window& w = **window;
                             require(w.suppliers.Refresh(), "re-query");
                             w.combo.resize(200, 22);
                             w.combo.show();
                             w.combo.showPopup();
                             // Showing the popup only queues part of the work, such as painting.
                             // Handling the pending events here brings that into the measured
                             // time, before the popup is hidden.
                             QApplication::processEvents();
                             w.combo.hidePopup();
                         },
                         [count, page] {
                             count->readAll();
                             page->readAll();
                         },
                         [window] {
                             // The old window is destroyed before the new one is built. Assignment
                             // alone would build the new one first, and for a moment both would
                             // exist.
                             window->reset();
                             *window = std::make_unique<Window>();
                         }};
});

} // namespace
