// The item window as a user meets it over a full item list and a full supplier list: opening
// it with its grid painted, one keystroke in its search box with the grid repainted, and one
// save with its re-queries and the next code. Beside each, the same over the bare database
// plus the raw reads of the rows.
#include "Bench.h"
#include "WindowSteps.h"

#include "catalogues/frmItems.h"
#include "data/BoundGrid.h"
#include "data/Names.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace {

using catalogues::frmItems;

// The seeded codes have five digits, zero-padded (below 10000 they are not of the window's
// form); the item added last holds a code of four digits, so the window has a next code.
void seedCatalogue(bench::Context& c) {
    c.seed(data::table::Supplier);
    c.seed(data::table::Items);
    bench::RawQuery(c, "INSERT INTO Items SELECT 'IC-5000', 'FOLDER', 'LONG', 'SUP-00001' "
                       "WHERE NOT EXISTS (SELECT 1 FROM Items WHERE ItemCode = 'IC-5000')")
        .readAll();
}

// The SQL the window's data work comes to, done sensibly: the item list's size and first page
// in code order, the supplier list's size, and the next code (the length of the longest code,
// the highest code of five and of four digits, then whether the next one is held).
struct RawItemList {
    explicit RawItemList(const bench::Context& c)
        : count(c, "SELECT count(*) FROM Items"),
          page(c, "SELECT ItemCode, ItemDescription, Size, SupplierCode FROM Items "
                  "ORDER BY ItemCode, rowid LIMIT 25"),
          suppliers(c, "SELECT count(*) FROM Supplier"),
          longest(c, "SELECT max(length(ItemCode)) FROM Items WHERE ItemCode >= 'IC-' AND "
                     "ItemCode < 'IC.'"),
          highest(c, "SELECT ItemCode FROM Items WHERE ItemCode GLOB ?1 ORDER BY ItemCode DESC "
                     "LIMIT 1"),
          held(c, "SELECT 1 FROM Items WHERE ItemCode = ?1 LIMIT 1") {}

    void requery() {
        count.readAll();
        page.readAll();
    }
    void nextCode() {
        longest.readAll();
        highest.readAll({"IC-[1-9][0-9][0-9][0-9][0-9]"});
        highest.readAll({"IC-[0-9][0-9][0-9][0-9]"});
        held.readAll({"IC-9999"});
    }

    bench::RawQuery count;
    bench::RawQuery page;
    bench::RawQuery suppliers;
    bench::RawQuery longest;
    bench::RawQuery highest;
    bench::RawQuery held;
};

const bool opening = bench::addWindow("item window opened, grid painted", [](bench::Context& c) {
    seedCatalogue(c);
    auto window = std::make_shared<std::unique_ptr<frmItems>>();
    auto raw = std::make_shared<RawItemList>(c);
    return bench::Action{[window] { *window = bench::shownWindow<frmItems>(); },
                         [raw] {
                             raw->suppliers.readAll();
                             raw->requery();
                             raw->nextCode();
                         },
                         [window] { window->reset(); }};
});

const bool keystroke =
    bench::addWindow("item window: search keystroke, grid painted", [](bench::Context& c) {
        seedCatalogue(c);
        std::shared_ptr<frmItems> window = bench::shownWindow<frmItems>();
        const char* like = "ItemDescription LIKE ?1 ESCAPE '\\' OR ItemCode LIKE ?1 ESCAPE '\\'";
        auto count = std::make_shared<bench::RawQuery>(
            c, QString("SELECT count(*) FROM Items WHERE %1").arg(like).toUtf8().constData());
        auto page = std::make_shared<bench::RawQuery>(
            c, QString("SELECT * FROM Items WHERE %1 ORDER BY rowid LIMIT 25")
                   .arg(like)
                   .toUtf8()
                   .constData());
        // "ITEMDESCRIPTION 1" narrowed by one more digit: about a hundredth of the rows.
        return bench::Action{[window] {
                                 QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
                                 QApplication::sendEvent(window->Text3, &press);
                                 bench::paintGrid(*window);
                             },
                             [count, page] {
                                 count->readAll({"ITEMDESCRIPTION 12%"});
                                 page->readAll({"ITEMDESCRIPTION 12%"});
                             },
                             [window] { window->Text3->setText("ITEMDESCRIPTION 1"); }};
    });

const bool saving =
    bench::addWindow("item window: save, re-queries, next code", [](bench::Context& c) {
        seedCatalogue(c);
        std::shared_ptr<frmItems> window = bench::shownWindow<frmItems>();
        auto raw = std::make_shared<RawItemList>(c);
        auto supplier = std::make_shared<bench::RawQuery>(
            c, "SELECT SupplierCode FROM Supplier WHERE CompanyName = ?1 LIMIT 1");
        return bench::Action{[window] {
                                 bench::SaveMessages answered;
                                 window->Command1->click();
                                 bench::paintGrid(*window);
                                 if (!window->Text1->text().isEmpty())
                                     bench::fail("the item was not saved");
                             },
                             [raw, supplier] {
                                 supplier->readAll({"COMPANYNAME 1"});
                                 raw->held.readAll({"IC-5001"});
                                 raw->requery();
                                 raw->nextCode();
                             },
                             // The entry chain, up to an enabled Save.
                             [window] {
                                 window->Text1->setText("GLUE");
                                 window->Text2->setText("BIG");
                                 window->DataCombo1->setEditText("COMPANYNAME 1");
                                 window->Command1->setEnabled(true);
                             }};
    });

} // namespace
