/*
 * Pastes a control character into one box of an item, supplier, employee or department window,
 * saves, and expects a refusal that names the box while the tables stay as they were. The data
 * row's first column selects a helper, which opens the window, gives the remaining boxes ordinary
 * values, pastes the text and triggers the save the way that window offers it. Boxes are found by
 * the caption on their label, and the same caption goes into the expected message. The test body
 * compares table contents taken before and after the helper ran.
 */
#include "CatalogueRun.h"

#include "catalogues/frmDep.h"
#include "catalogues/frmEmpInfo.h"
#include "catalogues/frmItems.h"
#include "catalogues/frmOption.h"
#include "catalogues/frmSupplier.h"
#include "platform/PictureButton.h"

#include <QLabel>
#include <QLineEdit>

using namespace catalogues;

namespace {

// The box among the window's boxes whose caption label shows the caption.
QLineEdit* boxOf(const QList<std::pair<QLabel*, QLineEdit*>>& boxes, const QString& caption) {
    // The comparison is exact, so a row's caption must be spelled as the window shows it. Label
    // numbers are no guide: Label4 captions the size of an item but the address of a supplier.
    for (const auto& [label, box] : boxes)
        if (label->text() == caption)
            return box;
    // qFatal does not return, which is why no value follows; a misspelt caption in a data row
    // stops the whole program.
    qFatal("no box captioned %s", qPrintable(caption));
}

// Enter on the first grid row, then Edit in the options window.
void loadFirstRowForEdit(CatalogueRun& run, QTableView* grid) {
    // Queued before the key press because the options window is modal: by the time enterOnRow
    // returns, it has been opened and closed again.
    run.modals.handlers.enqueue([](QDialog& dialog) {
        auto* options = qobject_cast<frmOption*>(&dialog);
        QVERIFY(options);
        QTest::mouseClick(options->Command1, Qt::LeftButton);
    });
    enterOnRow(grid, 0);
}

void saveItem(CatalogueRun& run, const QString& caption, const QString& text) {
    frmItems window(run.state);
    QVERIFY(showActive(window));
    typeEnter(window.Text1, "folder");
    typeEnter(window.Text2, "long");
    // This name must match the supplier that the test body inserted.
    typeEnter(window.DataCombo1, "ACME TRADING");
    // A click on a disabled button does nothing, so without this check a missing refusal could not
    // be told from a save that was never attempted.
    QVERIFY(window.Command1->isEnabled());
    // Pasted only after all boxes were confirmed with Enter, so the control character meets the
    // save and not the Enter handling of its box.
    paste(boxOf({{window.Label3, window.Text1}, {window.Label4, window.Text2}}, caption), text);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
}

void saveSupplier(CatalogueRun& run, const QString& caption, const QString& text, bool update) {
    frmSupplier window(run.state);
    QVERIFY(showActive(window));
    const QList<std::pair<QLabel*, QLineEdit*>> boxes{{window.Label6, window.Text1},
                                                      {window.Label5, window.Text2},
                                                      {window.Label4, window.Text3},
                                                      {window.Label8, window.Text4}};
    // An update takes its values from the first row on file. A new supplier gets each box filled
    // from its own caption, for example COMPANYNAME for "Company Name", which gives four different
    // values that are not yet on file.
    if (update)
        loadFirstRowForEdit(run, window.DataGrid1);
    else
        for (const auto& [label, box] : boxes)
            box->setText(label->text().toUpper().remove(' '));
    // Has to follow the filling above, since setText would overwrite the pasted text.
    paste(boxOf(boxes, caption), text);
    if (update)
        QTest::mouseClick(window.Command2, Qt::LeftButton);
    else {
        // A new supplier is saved by Enter in the last box, whichever box holds the pasted text.
        window.Text4->setFocus();
        QTest::keyClick(window.Text4, Qt::Key_Return);
    }
}

void saveEmployee(CatalogueRun& run, const QString& caption, const QString& text, bool update) {
    frmEmpInfo window(run.state);
    QVERIFY(showActive(window));
    // The department is typed into an editable list, so its inner line edit stands in the pairs
    // and can be pasted into like the other boxes.
    const QList<std::pair<QLabel*, QLineEdit*>> boxes{
        {window.Label6, window.Text1},
        {window.Label5, window.Text2},
        {window.Label4, window.Text3},
        {window.Label2, window.Text4},
        {window.Label3, window.DataCombo1->lineEdit()}};
    if (update)
        loadFirstRowForEdit(run, window.DataGrid1);
    else {
        // setText and setEditText put the values in directly, without the Enter key and whatever a
        // window does on it.
        window.Text1->setText("LIM");
        window.Text2->setText("ANA");
        window.Text3->setText("R");
        window.Text4->setText("CLERK");
        window.DataCombo1->setEditText("MATH");
    }
    paste(boxOf(boxes, caption), text);
    // Enter in the department list makes Save Employee the focused button; Enter in a box
    // while it is disabled offers Save Changes.
    window.DataCombo1->setFocus();
    QTest::keyClick(window.DataCombo1, Qt::Key_Return);
    if (update) {
        // The focus is moved explicitly, because Enter in the list is not relied on to reach this
        // button; Space then presses the focused button.
        window.Command3->setFocus();
        QTest::keyClick(window.Command3, Qt::Key_Space);
    } else
        QTest::keyClick(focused(), Qt::Key_Return);
}

// The window has a single box to fill, so no caption is needed to find it, and Enter in that box
// saves.
void saveDepartment(CatalogueRun& run, const QString& text) {
    frmDep window(run.state);
    QVERIFY(showActive(window));
    paste(window.Text1, text);
    QTest::keyClick(window.Text1, Qt::Key_Return);
}

} // namespace

class PastedTextTest : public QObject {
    Q_OBJECT

private slots:
    // A pasted control character in a box that a save writes is refused at the save, naming
    // the box's caption; nothing is stored.
    void refusedAtTheSave_data() {
        // The first word selects the window, and a trailing "update" selects changing a loaded
        // record instead of adding one.
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("item description, tab") << "item"
                                               << "Description"
                                               << "BOND\tPAPER";
        QTest::newRow("item size, line feed") << "item"
                                              << "Size"
                                              << "A4\nLONG";
        // The tab stands at the end, where trimming would hide it; the refusal is expected all the
        // same.
        QTest::newRow("new supplier's name, tab") << "supplier"
                                                  << "Company Name"
                                                  << "ACME\t";
        // A hexadecimal escape takes in every hexadecimal digit that follows it, so the control
        // character is kept last in the literal.
        QTest::newRow("new supplier's contact, 0x01") << "supplier"
                                                      << "Contact Number"
                                                      << "0917\x01";
        QTest::newRow("new supplier's address, carriage return") << "supplier"
                                                                 << "Address"
                                                                 << "MAIN\rST";
        QTest::newRow("new supplier's web site, tab") << "supplier"
                                                      << "WebSite/Email Address"
                                                      << "www.acme.ph\t";
        QTest::newRow("Update Changes, address, DEL") << "supplier update"
                                                      << "Address"
                                                      << "MAIN ST\x7F";
        QTest::newRow("new employee's last name, tab") << "employee"
                                                       << "Lastname"
                                                       << "LIM\tA";
        // Built from a QChar because a plain literal ends at its first NUL and would give an empty
        // string here.
        QTest::newRow("new employee's first name, NUL first")
            << "employee"
            << "Firstname" << QString(QChar(0)) + "ANA";
        // The box holds nothing but the tab, and the expected message is still the one about the
        // character, not one about an empty box.
        QTest::newRow("new employee's middle initial, tab") << "employee"
                                                            << "MI"
                                                            << "\t";
        QTest::newRow("new employee's designation, tab") << "employee"
                                                         << "Designation"
                                                         << "CLERK\t";
        QTest::newRow("new employee's department, tab") << "employee"
                                                        << "Department"
                                                        << "MATH\tX";
        QTest::newRow("Save Changes, designation, tab") << "employee update"
                                                        << "Designation"
                                                        << "GUARD\tX";
        QTest::newRow("department, tab") << "department"
                                         << "Department"
                                         << "MATH\tX";
    }
    void refusedAtTheSave() {
        QFETCH(QString, save);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        CatalogueRun run;
        // Serves twice: as the supplier an item is saved with, and as the first grid row that
        // "supplier update" loads.
        run.addSupplier("SUP-0000", "ACME TRADING");
        // The row that "employee update" loads; without it the grid would have no first row to
        // press Enter on.
        run.folder.exec("INSERT INTO Emp VALUES ('KVA-0000', 'SANTOS', 'ANA', 'R', 'MATH', "
                        "'TEACHER')");
        // Joins the rows of the four tables into one list, so a single comparison notices an
        // added, changed or removed row in any of them, including a table the window is not meant
        // to touch.
        const auto everything = [&run] {
            QStringList rows;
            for (const char* table : {"Items", "Supplier", "Emp", "Dep"})
                rows << run.stored(QString("SELECT * FROM %1 ORDER BY rowid").arg(table));
            return rows;
        };
        // Taken after the two inserts, so those rows belong to the expected state.
        const QStringList before = everything();

        if (save == "item")
            saveItem(run, caption, text);
        else if (save.startsWith("supplier"))
            saveSupplier(run, caption, text, save.endsWith("update"));
        else if (save.startsWith("employee"))
            saveEmployee(run, caption, text, save.endsWith("update"));
        else
            saveDepartment(run, text);

        // Ends the case when no message appeared, so the next line has one to describe.
        QVERIFY(!run.messages.messages.isEmpty());
        QCOMPARE(described(run.messages.last()), cannotBeStored(caption));
        QCOMPARE(everything(), before);
    }
};

QTEST_MAIN(PastedTextTest)
#include "tst_pastedtext.moc"
