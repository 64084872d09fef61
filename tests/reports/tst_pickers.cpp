/*
 * Drives two picker windows with simulated keys and clicks and checks the report each one prints.
 * Tests fill a database through Fixture, open a picker on f.caller(), choose or type an entry,
 * then press Enter in the list or click Command1. A test calls f.expectReport() before the step
 * that prints, then reads the outcome from f.shown, f.modals and f.messages and the applied filter
 * through filterOf. In the supplier picker, two hidden labels steer the result: Label4 holds the
 * mode and Label3 the code of the picked supplier.
 */
#include "Recorder.h"
#include "ShownReports.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/BoundGrid.h"
#include "platform/PictureButton.h"
#include "reports/frmSelDep.h"
#include "reports/frmSelSup.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

using platform::Icon;
using reports::Report;

namespace {

// Three suppliers (one with an apostrophe in its name), their items and receipts, two
// departments and their employees.
struct Fixture : ReportWindowRun {
    Fixture() {
        // The names are not in alphabetical order, and pickersOpenWithTheirListsAndTexts expects
        // them in exactly this order. Binding through placeholders lets the apostrophe pass
        // without escaping.
        for (const auto& [code, company] :
             {std::pair{"SUP-0001", "ACME TRADING"}, std::pair{"SUP-0002", "O'NEIL & SONS"},
              std::pair{"SUP-0003", "BETA SUPPLY"}})
            folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES (?, ?)",
                        {code, company});
        // SUP-0002 owns two items and the others one each, so a report for O'NEIL & SONS must show
        // IC-0002 and IC-0003, and one for BETA SUPPLY only IC-0004.
        for (const auto& [item, supplier] :
             {std::pair{"IC-0001", "SUP-0001"}, std::pair{"IC-0002", "SUP-0002"},
              std::pair{"IC-0003", "SUP-0002"}, std::pair{"IC-0004", "SUP-0003"}})
            folder.exec("INSERT INTO Items (ItemCode, ItemDescription, SupplierCode) "
                        "VALUES (?, 'ITEM', ?)",
                        {item, supplier});
        // Receipts name the supplier by company name, not by code, which is why the received mode
        // filters on the list's text. The rows get no number here; the tests expect 1, 2 and 3 in
        // insertion order, so reordering these entries changes the expected rows.
        for (const auto& [item, supplier] :
             {std::pair{"IC-0001", "ACME TRADING"}, std::pair{"IC-0002", "O'NEIL & SONS"},
              std::pair{"IC-0003", "O'NEIL & SONS"}})
            folder.exec("INSERT INTO Receive (Supplier, ItemCode, Qty) VALUES (?, ?, 1)",
                        {supplier, item});
        for (const char* department : {"ACCOUNTING", "SCIENCE"})
            folder.exec("INSERT INTO Dep (Department) VALUES (?)", {department});
        // The two SCIENCE employees are not adjacent: its report must list KVA-0001 and KVA-0003
        // and skip KVA-0002 between them.
        for (const auto& [id, department] :
             {std::pair{"KVA-0001", "SCIENCE"}, std::pair{"KVA-0002", "ACCOUNTING"},
              std::pair{"KVA-0003", "SCIENCE"}})
            folder.exec("INSERT INTO Emp (EmpID, Lastname, Department) VALUES (?, 'CRUZ', ?)",
                        {id, department});
    }
};

// Picks an entry of a list as a keyboard user does: F4 opens it, arrows move, Enter picks.
void pickByKeyboard(QComboBox* list, const QString& entry) {
    // A failed check in this helper returns only from the helper; the calling test records the
    // failure and carries on, so callers that matter check the list's text or the report
    // afterwards.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F4);
    QAbstractItemView* popup = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    // Home puts the walk at the first row whatever was picked before, so repeated picks in one
    // test may go up as well as down the list.
    QTest::keyClick(popup, Qt::Key_Home);
    // The row count bounds the walk, so an entry that is not in the list ends the loop and fails
    // the comparison below instead of looping forever. For "BETA SUPPLY", the third supplier, two
    // Down keys are sent.
    for (int row = 0; row < list->count() && popup->currentIndex().data() != entry; ++row)
        QTest::keyClick(popup, Qt::Key_Down);
    QCOMPARE(popup->currentIndex().data().toString(), entry);
    QTest::keyClick(popup, Qt::Key_Return);
    // Waits while events are processed until the popup is gone, so that the caller's next key or
    // click meets a closed list.
    QTRY_VERIFY(!popup->isVisible());
}

// Selecting the whole text first makes the typed keys replace it. With an empty text no key is
// sent and the old text merely stays selected, so callers that want an empty field press Backspace
// afterwards.
void typeInto(QComboBox* list, const QString& text) {
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for its
// namesake, which then runs once per row, building a new Fixture each time so that no filter or
// pick carries over.
class PickersTest : public QObject {
    Q_OBJECT
private slots:
    void pickersOpenWithTheirListsAndTexts();
    void supplierPick_data();
    void supplierPick();
    void itemsTitleNamesTheSupplierWhoseCodeNarrowsIt();
    void arrowKeysPickInTheClosedList();
    void failedListReadKeepsThePick();
    void supplierViewLogsWithoutAPick_data();
    void supplierViewLogsWithoutAPick();
    void emptySupplierTextIsRefused_data();
    void emptySupplierTextIsRefused();
    void supplierPickerPrintsOneReportAfterAnother();
    void departmentReports_data();
    void departmentReports();
    void emptyDepartmentText_data();
    void emptyDepartmentText();
    void keyboardOrderAndBackToMain();
};

void PickersTest::pickersOpenWithTheirListsAndTexts() {
    Fixture f;
    reports::frmSelSup suppliers(f.caller());
    QCOMPARE(suppliers.Label2->text(), QString("Select Supplier to View Items."));
    QCOMPARE(suppliers.DataCombo1->currentText(), QString("Select Supplier"));
    QStringList names;
    for (int i = 0; i < suppliers.DataCombo1->count(); ++i)
        names << suppliers.DataCombo1->itemText(i);
    QCOMPARE(names, (QStringList{"ACME TRADING", "O'NEIL & SONS", "BETA SUPPLY"}));
    QVERIFY(suppliers.Label3->text().isEmpty());
    QVERIFY(suppliers.Label4->text().isEmpty());
    // The window has not been shown, so isVisible() would be false for its children in any case.
    // isVisibleTo() asks whether the label would appear if the window were shown, which proves
    // that the label itself is hidden.
    QVERIFY(!suppliers.Label3->isVisibleTo(&suppliers));
    QVERIFY(!suppliers.Label4->isVisibleTo(&suppliers));
    QCOMPARE(suppliers.Command1->toolTip(), QString("View Logs"));
    QCOMPARE(suppliers.Command2->toolTip(), QString("Back to Main"));

    reports::frmSelDep departments(f.caller());
    QCOMPARE(departments.Label2->text(), QString("Select Department"));
    QCOMPARE(departments.DataCombo1->currentText(), QString("Select Department"));
    QCOMPARE(departments.DataCombo1->count(), 2);
    QCOMPARE(departments.DataCombo1->itemText(1), QString("SCIENCE"));
    // Both divisions come out even, giving a window of 227 by 139 pixels.
    QCOMPARE(departments.size(), QSize(3405 / 15, 2085 / 15));
    QVERIFY(f.messages.messages.isEmpty());
}

// A pick by keyboard, then "View Logs" by click or Enter in the list, in both modes.
void PickersTest::supplierPick_data() {
    // The mode is the text put into Label4: empty gives the Items report, "1" the Receive report.
    // The title is filled only in the items rows; received reports are expected without one.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("items, click") << ""
                                  << "ACME TRADING" << false << "Items"
                                  << "SupplierCode=SUP-0001"
                                  << "ACME TRADING" << QStringList{"IC-0001"};
    QTest::newRow("items, apostrophe, Enter")
        << ""
        << "O'NEIL & SONS" << true << "Items"
        << "SupplierCode=SUP-0002"
        << "O'NEIL & SONS" << QStringList{"IC-0002", "IC-0003"};
    // Here the rows are receipt numbers: ACME TRADING has receipt 1, O'NEIL & SONS receipts 2 and
    // 3.
    QTest::newRow("received, click") << "1"
                                     << "ACME TRADING" << false << "Receive"
                                     << "Supplier=ACME TRADING"
                                     << "" << QStringList{"1"};
    QTest::newRow("received, apostrophe, Enter") << "1"
                                                 << "O'NEIL & SONS" << true << "Receive"
                                                 << "Supplier=O'NEIL & SONS"
                                                 << "" << QStringList{"2", "3"};
}

void PickersTest::supplierPick() {
    QFETCH(QString, mode);
    QFETCH(QString, supplier);
    QFETCH(bool, byEnter);
    QFETCH(QString, report);
    QFETCH(QString, filter);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    Fixture f;
    reports::frmSelSup picker(f.caller());
    picker.Label4->setText(mode);
    QVERIFY(showActive(picker));

    pickByKeyboard(picker.DataCombo1, supplier);
    QCOMPARE(picker.DataCombo1->currentText(), supplier);
    f.expectReport();
    if (byEnter)
        QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
    else
        QTest::mouseClick(picker.Command1, Qt::LeftButton);

    QCOMPARE(f.modals.opened, 1);
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].report, report);
    // The filter is read back from the environment after the report has been shown, so it must
    // outlast the report window.
    QCOMPARE(filterOf(f.environment, report == "Items" ? Report::Items : Report::Receive), filter);
    QCOMPARE(f.shown[0].titleValue, title);
    QCOMPARE(f.shown[0].firstColumn, rows);
    QCOMPARE(f.shown[0].signatories, administratorSignatories);
    QVERIFY(f.messages.messages.isEmpty());
    QVERIFY(picker.isVisible());
}

// Text typed after a pick narrows nothing: the code and the title stay the picked supplier's.
void PickersTest::itemsTitleNamesTheSupplierWhoseCodeNarrowsIt() {
    Fixture f;
    reports::frmSelSup picker(f.caller());
    QVERIFY(showActive(picker));
    pickByKeyboard(picker.DataCombo1, "ACME TRADING");
    QCOMPARE(picker.Label3->text(), QString("SUP-0001"));
    // BETA SUPPLY is a real supplier with its own item, IC-0004, so a report that followed the
    // typed text would show a different row and title.
    typeInto(picker.DataCombo1, "BETA SUPPLY");
    f.expectReport();
    QTest::mouseClick(picker.Command1, Qt::LeftButton);

    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(filterOf(f.environment, Report::Items), QString("SupplierCode=SUP-0001"));
    QCOMPARE(f.shown[0].titleValue, QString("ACME TRADING"));
    QCOMPARE(f.shown[0].firstColumn, QStringList{"IC-0001"});
}

void PickersTest::arrowKeysPickInTheClosedList() {
    Fixture f;
    reports::frmSelSup picker(f.caller());
    QVERIFY(showActive(picker));
    // Nothing is selected at first: the first Down reaches ACME TRADING and the second O'NEIL &
    // SONS. The code in Label3 must follow without the popup ever opening.
    QTest::keyClick(picker.DataCombo1, Qt::Key_Down);
    QTest::keyClick(picker.DataCombo1, Qt::Key_Down);
    QCOMPARE(picker.DataCombo1->currentText(), QString("O'NEIL & SONS"));
    QCOMPARE(picker.Label3->text(), QString("SUP-0002"));
    f.expectReport();
    QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].titleValue, QString("O'NEIL & SONS"));
    QCOMPARE(f.shown[0].firstColumn, (QStringList{"IC-0002", "IC-0003"}));
}

// A list that cannot be read again is reported; the supplier picked before still narrows
// the report and titles it.
void PickersTest::failedListReadKeepsThePick() {
    Fixture f;
    reports::frmSelSup picker(f.caller());
    QVERIFY(showActive(picker));
    pickByKeyboard(picker.DataCombo1, "O'NEIL & SONS");
    // Renaming the table makes the next read of the suppliers fail; the click into the list's text
    // below sets off that read. Items keeps its name, so the report can still be filled.
    f.folder.exec("ALTER TABLE Supplier RENAME TO SupplierGone");
    QTest::mouseClick(picker.DataCombo1->lineEdit(), Qt::LeftButton);
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(f.messages.last().icon, Icon::Critical);
    QCOMPARE(picker.Label3->text(), QString("SUP-0002"));
    QVERIFY(picker.isVisible());

    f.expectReport();
    QTest::mouseClick(picker.Command1, Qt::LeftButton);
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].titleValue, QString("O'NEIL & SONS"));
    QCOMPARE(f.shown[0].firstColumn, (QStringList{"IC-0002", "IC-0003"}));
}

// No pick: received-items mode narrows to the list's text, typed or initial; items mode to
// no code at all.
void PickersTest::supplierViewLogsWithoutAPick_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("received, initial text")
        << "1" << QString() << "Supplier=Select Supplier" << QStringList{};
    QTest::newRow("received, name typed exactly")
        << "1"
        << "O'NEIL & SONS"
        << "Supplier=O'NEIL & SONS" << QStringList{"2", "3"};
    // Only a pick supplies a code. Without one the filter compares SupplierCode with an empty
    // value, and no item matches, even when the typed name is that of an existing supplier.
    QTest::newRow("items, initial text") << "" << QString() << "SupplierCode=" << QStringList{};
    QTest::newRow("items, name typed") << ""
                                       << "ACME TRADING"
                                       << "SupplierCode=" << QStringList{};
}

void PickersTest::supplierViewLogsWithoutAPick() {
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QStringList, rows);
    Fixture f;
    reports::frmSelSup picker(f.caller());
    picker.Label4->setText(mode);
    QVERIFY(showActive(picker));
    // A null string means that nothing is typed and the initial text "Select Supplier" stays; an
    // empty but non-null string would still go through typeInto.
    if (!typed.isNull())
        typeInto(picker.DataCombo1, typed);
    f.expectReport();
    QTest::keyClick(picker.DataCombo1, Qt::Key_Return);

    QCOMPARE(f.shown.size(), 1);
    const Report report = mode == "1" ? Report::Receive : Report::Items;
    QCOMPARE(f.shown[0].report, reports::reportName(report));
    QCOMPARE(filterOf(f.environment, report), filter);
    QCOMPARE(f.shown[0].firstColumn, rows);
    // The title stays empty in all four rows, because it comes from a pick and not from the text.
    QCOMPARE(f.shown[0].titleValue, QString());
}

void PickersTest::emptySupplierTextIsRefused_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("items, View Logs") << "" << false;
    QTest::newRow("items, Enter") << "" << true;
    QTest::newRow("received, View Logs") << "1" << false;
    QTest::newRow("received, Enter") << "1" << true;
}

void PickersTest::emptySupplierTextIsRefused() {
    QFETCH(QString, mode);
    QFETCH(bool, byEnter);
    Fixture f;
    reports::frmSelSup picker(f.caller());
    picker.Label4->setText(mode);
    QVERIFY(showActive(picker));
    // Picking first leaves a supplier chosen, so the refusal must rest on the emptied text and not
    // on the lack of a pick.
    pickByKeyboard(picker.DataCombo1, "ACME TRADING");
    typeInto(picker.DataCombo1, "");
    QTest::keyClick(picker.DataCombo1->lineEdit(), Qt::Key_Backspace);
    QVERIFY(picker.DataCombo1->currentText().isEmpty());
    if (byEnter)
        QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
    else
        QTest::mouseClick(picker.Command1, Qt::LeftButton);

    QCOMPARE(f.modals.opened, 0);
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(described(f.messages.last()),
             described(Icon::Critical, "Select Supplier", "No Supplies to view.!"));
    // Both filters still read "all rows", so the refusal has to come before the environment is
    // narrowed.
    QCOMPARE(filterOf(f.environment, Report::Items), QString("all rows"));
    QCOMPARE(filterOf(f.environment, Report::Receive), QString("all rows"));
    QVERIFY(picker.isVisible());
}

// The picker stays open: a second supplier's report lists only that supplier's rows.
void PickersTest::supplierPickerPrintsOneReportAfterAnother() {
    Fixture f;
    reports::frmSelSup picker(f.caller());
    QVERIFY(showActive(picker));
    // The environment is shared by both rounds. If the first filter lingered or were added to, the
    // second report could not show just IC-0004.
    for (const char* supplier : {"O'NEIL & SONS", "BETA SUPPLY"}) {
        pickByKeyboard(picker.DataCombo1, supplier);
        f.expectReport();
        QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
    }
    QCOMPARE(f.shown.size(), 2);
    QCOMPARE(f.shown[0].firstColumn, (QStringList{"IC-0002", "IC-0003"}));
    QCOMPARE(f.shown[0].titleValue, QString("O'NEIL & SONS"));
    QCOMPARE(f.shown[1].firstColumn, QStringList{"IC-0004"});
    QCOMPARE(f.shown[1].titleValue, QString("BETA SUPPLY"));
    QVERIFY(picker.isVisible());
}

void PickersTest::departmentReports_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("View Logs") << false;
    QTest::newRow("Enter") << true;
}

// Each report is narrowed to the department and titled with it; the picker stays open.
void PickersTest::departmentReports() {
    QFETCH(bool, byEnter);
    Fixture f;
    reports::frmSelDep picker(f.caller());
    QVERIFY(showActive(picker));
    // The second pick moves up the list, from SCIENCE to ACCOUNTING, and the filter checked at the
    // end must be that of the later report.
    for (const char* department : {"SCIENCE", "ACCOUNTING"}) {
        pickByKeyboard(picker.DataCombo1, department);
        f.expectReport();
        if (byEnter)
            QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
        else
            QTest::mouseClick(picker.Command1, Qt::LeftButton);
    }
    QCOMPARE(f.shown.size(), 2);
    QCOMPARE(f.shown[0].report, QString("Employee"));
    QCOMPARE(f.shown[0].firstColumn, (QStringList{"KVA-0001", "KVA-0003"}));
    QCOMPARE(f.shown[0].titleValue, QString("SCIENCE"));
    QCOMPARE(f.shown[1].firstColumn, QStringList{"KVA-0002"});
    QCOMPARE(f.shown[1].titleValue, QString("ACCOUNTING"));
    QCOMPARE(f.shown[1].signatories, administratorSignatories);
    QCOMPARE(filterOf(f.environment, Report::Employee), QString("Department=ACCOUNTING"));
    QVERIFY(f.messages.messages.isEmpty());
    QVERIFY(picker.isVisible());
}

// "View Logs" refuses an empty text; Enter prints the report of no department at once.
void PickersTest::emptyDepartmentText_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("View Logs") << false;
    QTest::newRow("Enter") << true;
}

void PickersTest::emptyDepartmentText() {
    QFETCH(bool, byEnter);
    Fixture f;
    reports::frmSelDep picker(f.caller());
    QVERIFY(showActive(picker));
    typeInto(picker.DataCombo1, "");
    QTest::keyClick(picker.DataCombo1->lineEdit(), Qt::Key_Backspace);
    QVERIFY(picker.DataCombo1->currentText().isEmpty());
    // Enter applies the empty department as a filter, which matches no employee, so the report
    // opens without rows. The early return keeps the checks for the refusal to the click case.
    if (byEnter) {
        f.expectReport();
        QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
        QCOMPARE(f.shown.size(), 1);
        QCOMPARE(f.shown[0].firstColumn, QStringList{});
        QCOMPARE(filterOf(f.environment, Report::Employee), QString("Department="));
        QVERIFY(f.messages.messages.isEmpty());
        return;
    }
    QTest::mouseClick(picker.Command1, Qt::LeftButton);
    QCOMPARE(f.modals.opened, 0);
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(described(f.messages.last()),
             described(Icon::Critical, "Select Department", "No Employees to view.!"));
    // A refused click leaves the employee filter unnarrowed, unlike the Enter case, which sets
    // "Department=".
    QCOMPARE(filterOf(f.environment, Report::Employee), QString("all rows"));
}

// Tab runs list, "View Logs", "Back to Main"; Enter on the focused button presses it.
void PickersTest::keyboardOrderAndBackToMain() {
    Fixture f;
    reports::frmSelDep picker(f.caller());
    QVERIFY(showActive(picker));
    QCOMPARE(QApplication::focusWidget(), picker.DataCombo1);
    // Keys go to whichever widget holds the focus, not to a named one, so the test follows the
    // real tab chain. That needs the window to be active, hence showActive first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picker.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picker.Command2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!picker.isVisible());
    QCOMPARE(f.modals.opened, 0);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(PickersTest)
#include "tst_pickers.moc"
