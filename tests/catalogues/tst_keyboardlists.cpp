/*
 * Checks that an arrow key in a drop-down list starts from the text on show, even after the window
 * itself changed that text. A data row carries a function that opens an item or employee window,
 * chooses the last entry by keyboard, lets the window clear or fill the list, and returns the
 * list. The test body then sends one key and compares the text. The window is handed back through
 * a pointer owned by the test body, because the returned list lives only as long as its window.
 */
#include "CatalogueRun.h"

#include "catalogues/frmEmpInfo.h"
#include "catalogues/frmItems.h"
#include "data/BoundGrid.h"
#include "platform/PictureButton.h"

#include <QLineEdit>

using catalogues::frmEmpInfo;
using catalogues::frmItems;

namespace {

// The window's drop-down list, after the window has cleared or filled it, moved by one press of
// the arrow key: the entry the list then shows.
struct ListCase {
    // Makes the window, brings its list into the state under test and returns the list.
    std::function<data::BoundCombo*(CatalogueRun&, std::unique_ptr<QDialog>&)> prepare;
    Qt::Key key;
    QString shown;
};

// The three names make first, middle and last entry distinguishable. The one item belongs to the
// middle supplier, so loading it puts BRIGHT OFFICE in the list and leaves exactly one entry below
// it.
void addSuppliersAndItems(const CatalogueRun& run) {
    run.addSupplier("SUP-0000", "ACME TRADING");
    run.addSupplier("SUP-0001", "BRIGHT OFFICE");
    run.addSupplier("SUP-0002", "CORE SUPPLY");
    run.addItem("IC-0000", "BOND PAPER", "A4", "SUP-0001");
}

// The names are not in alphabetical order: the cases expect SCIENCE as the first entry, so a list
// sorted by name, which would start with ENGLISH, fails them.
void addDepartments(const CatalogueRun& run) {
    for (const char* name : {"SCIENCE", "MATH", "ENGLISH"})
        run.folder.exec("INSERT INTO Dep (Department) VALUES (?)", {QString(name)});
}

frmItems& openItems(CatalogueRun& run, std::unique_ptr<QDialog>& window) {
    addSuppliersAndItems(run);
    // Ownership goes to the caller's pointer before the window is shown; the reference returned
    // below is valid until that pointer is reset.
    window = std::make_unique<frmItems>(run.state);
    auto& items = static_cast<frmItems&>(*window);
    // QVERIFY expands to a plain return and cannot stand in a function that returns a reference,
    // so a failed start ends the program through qFatal instead.
    if (!showActive(items))
        qFatal("the item window did not become active");
    return items;
}

frmEmpInfo& openEmployees(CatalogueRun& run, std::unique_ptr<QDialog>& window) {
    addDepartments(run);
    window = std::make_unique<frmEmpInfo>(run.state);
    auto& employees = static_cast<frmEmpInfo&>(*window);
    if (!showActive(employees))
        qFatal("the employee window did not become active");
    return employees;
}

// Chooses the list's last entry with the arrow keys, as a user does.
void chooseLast(data::BoundCombo* list, int entries) {
    list->setFocus();
    // Starting from a cleared list, the first press shows the first entry, so three presses on a
    // list of three end on the last one.
    for (int i = 0; i < entries; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

} // namespace

// Lets addColumn and QFETCH carry a ListCase. The macro specialises a Qt template, so it stands
// outside the unnamed namespace and after the complete type.
Q_DECLARE_METATYPE(ListCase)

class KeyboardListsTest : public QObject {
    Q_OBJECT

private slots:
    // A list that a window empties starts again from its first entry, and one that a window
    // fills with a listed name goes on from that name: the arrow keys always move from what
    // the list shows, never from an entry chosen earlier.
    void arrowKeysMoveFromTheShownText_data() {
        QTest::addColumn<ListCase>("listCase");
        QTest::newRow("items: cleared by Cancel after the last supplier was chosen")
            << ListCase{[](CatalogueRun& run, std::unique_ptr<QDialog>& window) {
                            frmItems& items = openItems(run, window);
                            // Leaves the list on CORE SUPPLY, the far end from the expected ACME
                            // TRADING; a list that remembered this place could not reach the first
                            // entry with one Down.
                            chooseLast(items.DataCombo1, 3);
                            QTest::mouseClick(items.Command2, Qt::LeftButton);
                            return items.DataCombo1;
                        },
                        Qt::Key_Down, "ACME TRADING"};
        QTest::newRow("items: cleared by a save")
            << ListCase{[](CatalogueRun& run, std::unique_ptr<QDialog>& window) {
                            frmItems& items = openItems(run, window);
                            typeEnter(items.Text1, "stapler");
                            typeEnter(items.Text2, "small");
                            chooseLast(items.DataCombo1, 3);
                            QTest::keyClick(items.DataCombo1, Qt::Key_Return);
                            QTest::keyClick(items.Command1, Qt::Key_Return);
                            // A refused save would leave the list uncleared and make the later
                            // comparison fail for a misleading reason, so the message is checked
                            // first.
                            if (run.messages.texts() != QStringList{"New item Added."})
                                qFatal("the item was not saved");
                            return items.DataCombo1;
                        },
                        Qt::Key_Down, "ACME TRADING"};
        QTest::newRow("items: filled by Enter on an item of the middle supplier")
            << ListCase{[](CatalogueRun& run, std::unique_ptr<QDialog>& window) {
                            frmItems& items = openItems(run, window);
                            // Chosen before the item is loaded so that the earlier entry, the
                            // third, differs from the name the window fills in, the second.
                            chooseLast(items.DataCombo1, 3);
                            // Row 0 is the only item, BOND PAPER of SUP-0001. The list then shows
                            // BRIGHT OFFICE, and Down must go from there to CORE SUPPLY.
                            enterOnRow(items.DataGrid1, 0);
                            return items.DataCombo1;
                        },
                        Qt::Key_Down, "CORE SUPPLY"};
        QTest::newRow("employees: cleared by a save")
            << ListCase{[](CatalogueRun& run, std::unique_ptr<QDialog>& window) {
                            frmEmpInfo& employees = openEmployees(run, window);
                            typeEnter(employees.Text1, "cruz");
                            typeEnter(employees.Text2, "ana");
                            typeEnter(employees.Text3, "b");
                            typeEnter(employees.Text4, "clerk");
                            chooseLast(employees.DataCombo1, 3);
                            QTest::keyClick(employees.DataCombo1, Qt::Key_Return);
                            QTest::keyClick(employees.Command1, Qt::Key_Return);
                            if (run.messages.texts().size() != 1)
                                qFatal("the employee was not saved");
                            return employees.DataCombo1;
                        },
                        Qt::Key_Down, "SCIENCE"};
        QTest::newRow("employees: cleared by Add Employee")
            << ListCase{[](CatalogueRun& run, std::unique_ptr<QDialog>& window) {
                            frmEmpInfo& employees = openEmployees(run, window);
                            chooseLast(employees.DataCombo1, 3);
                            // Clears the list without any save: no box was filled beforehand, so
                            // this case covers the button alone.
                            QTest::mouseClick(employees.Command2, Qt::LeftButton);
                            return employees.DataCombo1;
                        },
                        Qt::Key_Down, "SCIENCE"};
    }
    void arrowKeysMoveFromTheShownText() {
        QFETCH(ListCase, listCase);
        // Declared before the window so that it is destroyed after it; the window was built on
        // this object's state.
        CatalogueRun run;
        std::unique_ptr<QDialog> window;
        data::BoundCombo* list = listCase.prepare(run, window);
        // The preparation may have left the focus on a button or in the grid, so the list takes it
        // back before the key is sent.
        list->setFocus();
        QTest::keyClick(list, listCase.key);
        QCOMPARE(list->currentText(), listCase.shown);
    }
};

QTEST_MAIN(KeyboardListsTest)
#include "tst_keyboardlists.moc"
