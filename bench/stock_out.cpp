// The issuing and returns windows, driven through the windows themselves: one Save (movement
// row, posting, commit, the log's re-queries, the next code) and one keystroke in the log's
// search.
#include "Bench.h"
#include "StockWindows.h"

#include "data/BoundGrid.h"
#include "data/Names.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "stock/frmOut.h"
#include "stock/frmReturn.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace {

namespace column = data::column;

using stockbench::answerOnly;
using stockbench::OpenWindow;
using stockbench::readShownLog;
using stockbench::require;

// The raw side of a save: its reads of the rows, two pages of the log with its row count, and
// the last code with the check that the next is free (the writes are the bare save's).
struct RawSave {
    RawSave(const bench::Context& c, const QString& table)
        : count(c, QString("SELECT count(*) FROM \"%1\"").arg(table).toUtf8().constData()),
          page(c, QString("SELECT * FROM \"%1\" ORDER BY rowid LIMIT 25")
                      .arg(table)
                      .toUtf8()
                      .constData()),
          last(c, QString("SELECT TransNo FROM \"%1\" ORDER BY rowid DESC LIMIT 1")
                      .arg(table)
                      .toUtf8()
                      .constData()),
          held(c, QString("SELECT TransNo FROM \"%1\" WHERE TransNo = ?1 LIMIT 1")
                      .arg(table)
                      .toUtf8()
                      .constData()) {}

    // `next` is the code looked up as the next one.
    void run(const QString& next) {
        for (int i = 0; i < 2; ++i) {
            count.readAll();
            page.readAll();
        }
        last.readAll();
        held.readAll({next});
    }

    bench::RawQuery count, page, last, held;
};

// An item of the seeded inventory with 7.5 on hand and 7.5 issued, enough for every run.
QString itemWithStock(const bench::Context& c) {
    return bench::Context::codeOf(data::table::Inventory, c.rows() / 2 + 7);
}

// The window's fields as a pick, an employee and an accepted quantity leave them.
template <typename Window> void enterMovement(Window& window, const QString& item) {
    window.Label2->setText(item);
    window.Label3->setText("DESCRIPTION");
    window.Label4->setText("SIZE");
    window.QtySearch();
    window.DataCombo1->setEditText("REYES");
    window.Text1->setText("0.25");
    window.Command2->setEnabled(true);
}

const bool issueSaved = bench::addWindow(
    "an issue saved (row, posting, commit, two log re-queries, next code)", [](bench::Context& c) {
        c.seed(data::table::Items);
        c.seed(data::table::ItemOut);
        c.seed(data::table::Inventory);
        // The last issue carries a code of four digits, so numbering goes on.
        bench::RawQuery(c, "INSERT INTO ItemOut (TransNo) VALUES ('INO-5000')").readAll();
        answerOnly("Transaction Complete");
        auto open = std::make_shared<OpenWindow<stock::frmOut>>();
        require(open->window.Label1->text() == "INO-5001", "issue numbering");
        const QString item = itemWithStock(c);
        auto raw = std::make_shared<RawSave>(c, data::table::ItemOut);
        return bench::Action{[open] {
                                 open->window.Command2->click();
                                 require(open->window.Label2->text().isEmpty(), "issue saved");
                                 readShownLog(open->window);
                             },
                             [raw] { raw->run("INO-5002"); },
                             [open, item] { enterMovement(open->window, item); }};
    });

const bool returnSaved = bench::addWindow(
    "a return saved (row, posting, commit, two log re-queries, next code)", [](bench::Context& c) {
        c.seed(data::table::Items);
        c.seed(data::table::Return);
        c.seed(data::table::Inventory);
        bench::RawQuery(c, "INSERT INTO Return (TransNo) VALUES ('RNO-5000')").readAll();
        answerOnly("Transaction Complete");
        auto open = std::make_shared<OpenWindow<stock::frmReturn>>();
        require(open->window.Label1->text() == "RNO-5001", "return numbering");
        const QString item = itemWithStock(c);
        auto raw = std::make_shared<RawSave>(c, data::table::Return);
        return bench::Action{[open] {
                                 open->window.Command2->click();
                                 require(open->window.Label2->text().isEmpty(), "return saved");
                                 readShownLog(open->window);
                             },
                             [raw] { raw->run("RNO-5002"); },
                             [open, item] { enterMovement(open->window, item); }};
    });

const bool issueLogKeystroke =
    bench::addWindow("issue log search keystroke (a twelfth of the rows)", [](bench::Context& c) {
        c.seed(data::table::ItemOut);
        return stockbench::logKeystroke<stock::frmOut>(
            c, data::table::ItemOut,
            {column::ItemOut::TransNo, column::ItemOut::ItemCode, column::ItemOut::Description,
             column::ItemOut::DateIssue, column::ItemOut::ReceivedBy, column::ItemOut::ReleasedBy});
    });

} // namespace
