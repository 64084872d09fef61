// The employee window as a user meets it over a full employee list: opening it with its grid
// painted, one keystroke in its search box with the grid repainted, and one save with its
// re-queries and the next code.
#include "Bench.h"
#include "WindowSteps.h"

#include "catalogues/frmEmpInfo.h"
#include "data/BoundGrid.h"
#include "data/Names.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

namespace {

using catalogues::frmEmpInfo;

// The seeded codes have five digits; the employee added last holds a code of the window's own
// four-digit form, so the window has a next code to show. The seeded employees work in forty
// departments.
void seedEmployees(bench::Context& c) {
    c.seed(data::table::Emp);
    bench::RawQuery(c, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                       "WHERE i < 39) INSERT INTO Dep SELECT 'DEPARTMENT ' || i FROM n "
                       "WHERE NOT EXISTS (SELECT 1 FROM Dep)")
        .readAll();
    bench::RawQuery(c, "INSERT INTO Emp SELECT 'KVA-5000', 'LAST', 'FIRST', 'M', 'DEPARTMENT 1', "
                       "'TEACHER' WHERE NOT EXISTS (SELECT 1 FROM Emp WHERE EmpID = 'KVA-5000')")
        .readAll();
}

// The SQL the window's data work comes to, done sensibly: the list's size and first page, the
// department list, and the next code (the code added last, then whether it is held).
struct RawEmployeeList {
    explicit RawEmployeeList(const bench::Context& c)
        : count(c, "SELECT count(*) FROM Emp"),
          page(c, "SELECT EmpID, Lastname, Firstname, MI, Department, Designation FROM Emp "
                  "ORDER BY rowid LIMIT 25"),
          lastCode(c, "SELECT EmpID FROM Emp ORDER BY rowid DESC LIMIT 1"),
          held(c, "SELECT 1 FROM Emp WHERE EmpID = ?1 LIMIT 1") {}

    void requery() {
        count.readAll();
        page.readAll();
    }
    void nextCode() {
        lastCode.readAll();
        held.readAll({"KVA-9999"});
    }

    bench::RawQuery count;
    bench::RawQuery page;
    bench::RawQuery lastCode;
    bench::RawQuery held;
};

const bool opening =
    bench::addWindow("employee window opened, grid painted", [](bench::Context& c) {
        seedEmployees(c);
        auto window = std::make_shared<std::unique_ptr<frmEmpInfo>>();
        auto raw = std::make_shared<RawEmployeeList>(c);
        auto departments = std::make_shared<bench::RawQuery>(c, "SELECT Department FROM Dep");
        return bench::Action{[window] { *window = bench::shownWindow<frmEmpInfo>(); },
                             [raw, departments] {
                                 departments->readAll();
                                 raw->requery();
                                 raw->nextCode();
                             },
                             [window] { window->reset(); }};
    });

const bool keystroke =
    bench::addWindow("employee window: search keystroke, grid painted", [](bench::Context& c) {
        seedEmployees(c);
        std::shared_ptr<frmEmpInfo> window = bench::shownWindow<frmEmpInfo>();
        const char* like = "EmpID LIKE ?1 ESCAPE '\\' OR Lastname LIKE ?1 ESCAPE '\\' OR "
                           "Firstname LIKE ?1 ESCAPE '\\' OR Designation LIKE ?1 ESCAPE '\\' OR "
                           "Department LIKE ?1 ESCAPE '\\'";
        auto count = std::make_shared<bench::RawQuery>(
            c, QString("SELECT count(*) FROM Emp WHERE %1").arg(like).toUtf8().constData());
        auto page = std::make_shared<bench::RawQuery>(
            c, QString("SELECT * FROM Emp WHERE %1 ORDER BY rowid LIMIT 25")
                   .arg(like)
                   .toUtf8()
                   .constData());
        // "LASTNAME 1" narrowed by one more digit: about a tenth of the rows, then a hundredth.
        return bench::Action{[window] {
                                 QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
                                 QApplication::sendEvent(window->Text5, &press);
                                 bench::paintGrid(*window);
                             },
                             [count, page] {
                                 count->readAll({"LASTNAME 12%"});
                                 page->readAll({"LASTNAME 12%"});
                             },
                             [window] { window->Text5->setText("LASTNAME 1"); }};
    });

const bool saving =
    bench::addWindow("employee window: save, re-queries, next code", [](bench::Context& c) {
        seedEmployees(c);
        std::shared_ptr<frmEmpInfo> window = bench::shownWindow<frmEmpInfo>();
        auto raw = std::make_shared<RawEmployeeList>(c);
        return bench::Action{[window] {
                                 bench::SaveMessages answered;
                                 window->Command1->click();
                                 bench::paintGrid(*window);
                                 if (!window->Text1->text().isEmpty())
                                     bench::fail("the employee was not saved");
                             },
                             [raw] {
                                 raw->held.readAll({"KVA-5001"});
                                 raw->requery();
                                 raw->nextCode();
                             },
                             // The entry chain, up to an enabled Save Employee.
                             [window] {
                                 window->Text1->setText("LIM");
                                 window->Text2->setText("ANA");
                                 window->Text3->setText("R");
                                 window->Text4->setText("CLERK");
                                 window->DataCombo1->setEditText("DEPARTMENT 1");
                                 window->Command1->setEnabled(true);
                             }};
    });

} // namespace
