// The receiving window, driven through the window itself: one Save of a new receipt and of a
// correction (movement row, posting, commit, the log's re-query) and one keystroke in the
// receipt log's search.
#include "Bench.h"
#include "StockWindows.h"

#include "data/Names.h"
#include "platform/PictureButton.h"
#include "stock/frmReceive.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

using stockbench::answerOnly;
using stockbench::OpenWindow;
using stockbench::readShownLog;
using stockbench::require;

using Receiving = OpenWindow<stock::frmReceive>;

// The receipt log's first page as the window orders it, with its row count.
struct RawLog {
    explicit RawLog(const bench::Context& c)
        : count(c, "SELECT count(*) FROM Receive"),
          page(c, "SELECT TransNo, Supplier, ItemCode, Description, Size, Qty, DateReceived, "
                  "RecievedBy FROM Receive ORDER BY DateReceived, rowid LIMIT 25") {}

    void read() {
        count.readAll();
        page.readAll();
    }

    bench::RawQuery count, page;
};

// The item fields, the supplier and an accepted quantity, as a pick and Enter leave them;
// a transaction number when a receipt was loaded from the log.
void enterReceipt(stock::frmReceive& window, const QString& transNo, const QString& item) {
    window.Label1->setText(transNo);
    window.Label2->setText(item);
    window.Label3->setText("DESCRIPTION");
    window.Label4->setText("SIZE");
    window.DataCombo1->setEditText("COMPANYNAME 7");
    window.Text1->setText("0.25");
    window.Command2->setEnabled(true);
}

// The receipts and the stock rows; the save reads neither the items nor the suppliers.
void seedStock(bench::Context& c) {
    c.seed(data::table::Receive);
    c.seed(data::table::Inventory);
}

// An item of the seeded inventory, well inside the table.
QString receivedItem(const bench::Context& c) {
    return bench::Context::codeOf(data::table::Inventory, c.rows() / 2 + 7);
}

const bool receiptSaved = bench::addWindow(
    "receiving window: a receipt saved (row, posting, commit, log re-query)",
    [](bench::Context& c) {
        seedStock(c);
        answerOnly("Transaction Complete");
        auto open = std::make_shared<Receiving>();
        const QString item = receivedItem(c);
        // The save's reads of the rows (its writes are the bare save's).
        auto raw = std::make_shared<RawLog>(c);
        return bench::Action{[open] {
                                 open->window.Command2->click();
                                 require(open->window.Label2->text().isEmpty(), "receipt saved");
                                 readShownLog(open->window);
                             },
                             [raw] { raw->read(); },
                             [open, item] { enterReceipt(open->window, {}, item); }};
    });

const bool receiptCorrected = bench::addWindow(
    "receiving window: a receipt corrected (row, posting, commit, log re-query)",
    [](bench::Context& c) {
        seedStock(c);
        answerOnly("Transaction is Updated");
        auto open = std::make_shared<Receiving>();
        // The seeded receipt of row n holds item n.
        const int receipt = c.rows() / 2 + 7;
        const QString transNo = QString::number(receipt + 1);
        const QString item = bench::Context::codeOf(data::table::Receive, receipt);
        // The correction's reads of the rows (its writes are the bare correction's).
        struct Raw {
            explicit Raw(const bench::Context& c)
                : find(c, "SELECT TransNo FROM Receive WHERE TransNo = ?1 AND ItemCode = ?2"),
                  log(c) {}
            bench::RawQuery find;
            RawLog log;
        };
        auto raw = std::make_shared<Raw>(c);
        return bench::Action{[open] {
                                 open->window.Command2->click();
                                 require(open->window.Label2->text().isEmpty(),
                                         "receipt corrected");
                                 readShownLog(open->window);
                             },
                             [raw, transNo, item] {
                                 raw->find.readAll({transNo.toLongLong(), item});
                                 raw->log.read();
                             },
                             [open, transNo, item] { enterReceipt(open->window, transNo, item); }};
    });

const bool receiptLogKeystroke =
    bench::addWindow("receipt log search keystroke (a twelfth of the rows)", [](bench::Context& c) {
        seedStock(c);
        namespace Receive = data::column::Receive;
        return stockbench::logKeystroke<stock::frmReceive>(
            c, data::table::Receive,
            {Receive::DateReceived, Receive::ItemCode, Receive::Description, Receive::Supplier});
    });

} // namespace
