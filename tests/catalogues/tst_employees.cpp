/*
 * Drives the employee window by keyboard and mouse over a filled database and checks numbering,
 * duplicate names, searching, changing, deleting and refused writes. EmployeeWindow fills Emp and
 * Dep, opens the window and offers the usual user actions. Its stored() reads the table, listed()
 * the grid and fields() the controls, so a test can tell which of the three went wrong. Steps
 * inside the modal record-options window are queued as handlers before the key that opens it.
 */
#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "catalogues/frmEmpInfo.h"
#include "catalogues/frmOption.h"
#include "data/BoundGrid.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using catalogues::frmEmpInfo;
using catalogues::frmOption;

namespace {

using Row = QStringList; // EmpID, Lastname, Firstname, MI, Department, Designation

// The defaults take part in results: an employee given by code and last name alone is ANA, a
// TEACHER in MATH, so a search for "math" finds that row too.
Row employee(const QString& code, const QString& last, const QString& first = "ANA",
             const QString& mi = "R", const QString& department = "MATH",
             const QString& designation = "TEACHER") {
    return {code, last, first, mi, department, designation};
}

// KVA-0000 SANTOS, KVA-0001 REYES, KVA-0002 CRUZ, KVA-0003 GARCIA.
QList<Row> fourEmployees() {
    // Tests count on the positions: index 1 is REYES, and the last row, KVA-0003, makes KVA-0004
    // the next code. The values differ in each column except Department, where SANTOS and GARCIA
    // share MATH, so most searches find a single row.
    return {employee("KVA-0000", "SANTOS", "ANA", "R", "MATH", "TEACHER"),
            employee("KVA-0001", "REYES", "JOSE", "P", "SCIENCE", "PRINCIPAL"),
            employee("KVA-0002", "CRUZ", "MARIA", "L", "ENGLISH", "CLERK"),
            employee("KVA-0003", "GARCIA", "PEDRO", "S", "MATH", "GUARD")};
}

const QString enterEveryField = "Fields cannot contain null value.!";
// The space before the first line break belongs to the text, which is compared exactly.
const QString deleteQuestion = "You are about to delete this records \n"
                               "If you click YES, you won't be able to undo the process.\n"
                               "Are you sure you want to delete these record?";

// The employee window open over the given employees and departments (MATH, SCIENCE, ENGLISH
// by default), for a user of the given level.
struct EmployeeWindow {
    // Employees are inserted in the order given, and that order matters: the next code follows
    // from the row added last. All rows must be in place before frmEmpInfo is built, because it
    // reads the list and shows the code while opening.
    explicit EmployeeWindow(const QList<Row>& employees = {},
                            const QString& level = data::administratorLevel,
                            const QStringList& departments = {"MATH", "SCIENCE", "ENGLISH"}) {
        for (const Row& row : employees)
            folder.exec("INSERT INTO Emp VALUES (?, ?, ?, ?, ?, ?)",
                        {row[0], row[1], row[2], row[3], row[4], row[5]});
        for (const QString& name : departments)
            folder.exec("INSERT INTO Dep (Department) VALUES (?)", {name});
        state.UserLevel = level;
        window = std::make_unique<frmEmpInfo>(state);
        if (!showActive(*window))
            qFatal("employee window not active");
    }

    // The columns come in the table's own order, which has to agree with Row for the comparisons
    // to hold. Sorting by rowid makes first() the oldest employee and last() the newest.
    QList<Row> stored() const {
        QList<Row> rows;
        for (const auto& values : folder.rows("SELECT * FROM Emp ORDER BY rowid")) {
            Row row;
            for (const QVariant& value : values)
                row << value.toString();
            rows << row;
        }
        return rows;
    }
    // The codes the grid shows, top to bottom.
    QStringList listed() const {
        QStringList codes;
        const QAbstractItemModel* model = window->DataGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            codes << model->index(row, 0).data().toString();
        return codes;
    }
    // The fields in the order of the table's columns.
    QStringList fields() const {
        // Text4, the designation, stands last as in Row, although enter() types it before the
        // department is chosen.
        return {window->Label1->text(),
                window->Text1->text(),
                window->Text2->text(),
                window->Text3->text(),
                window->DataCombo1->currentText(),
                window->Text4->text()};
    }
    // A combo box has no read-only state, so its line edit is asked. The result is true when all
    // five are locked; a false result therefore proves that at least one is open, not that all
    // are.
    bool locked() const {
        return window->Text1->isReadOnly() && window->Text2->isReadOnly() &&
               window->Text3->isReadOnly() && window->Text4->isReadOnly() &&
               window->DataCombo1->lineEdit()->isReadOnly();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // The keys are sent straight to the control without setting the focus, so a later focus check
    // shows where the window moved it on Enter.
    static void typeEnter(QWidget* control, const QString& text) {
        QTest::keyClicks(control, text);
        QTest::keyClick(control, Qt::Key_Return);
    }
    // The whole entry chain as a user types it: names, designation, then the department chosen
    // with the arrow keys (Down moves that many rows) and Enter.
    void enter(const QString& last, const QString& first, const QString& mi,
               const QString& designation, int down = 1) const {
        // The chain stops before the save: its last Enter makes Save Employee available, and the
        // test presses the button itself. With the default of one Down, an empty department box
        // goes to the first name, MATH; two would give SCIENCE.
        typeEnter(window->Text1, last);
        typeEnter(window->Text2, first);
        typeEnter(window->Text3, mi);
        typeEnter(window->Text4, designation);
        for (int i = 0; i < down; ++i)
            QTest::keyClick(window->DataCombo1, Qt::Key_Down);
        QTest::keyClick(window->DataCombo1, Qt::Key_Return);
    }
    void search(const QString& text) const {
        // The click is needed first because it empties the box. Without it the typed text would
        // follow "Search Here" and find nothing. With an empty text, the click alone lists
        // everyone.
        QTest::mouseClick(window->Text5, Qt::LeftButton);
        QTest::keyClicks(window->Text5, text);
    }
    // Moves the grid's cursor to the row showing the code and presses Enter on it; the handler
    // acts on the record-options window while it is open.
    void loadRow(const QString& code, std::function<void(frmOption&)> handler) {
        // The row is looked up among those listed now, so a code hidden by a search is not found
        // and gives -1.
        const int row = static_cast<int>(listed().indexOf(code));
        // A failed check returns from this helper and not from the calling test, which goes on
        // with the failure recorded.
        QVERIFY2(row >= 0, qPrintable(code));
        window->DataGrid1->setFocus();
        window->DataGrid1->setCurrentIndex(window->DataGrid1->model()->index(row, 0));
        // Queued before Enter is sent, because Enter opens the modal window and the handler has to
        // act while that window is open. The handler is captured by value, so the queued copy does
        // not depend on this call's argument.
        modals.handlers << [handler](QDialog& dialog) {
            auto* options = qobject_cast<frmOption*>(&dialog);
            // The cast gives null for a dialog of another type; leaving here keeps the next line
            // from using a null pointer.
            QVERIFY(options);
            handler(*options);
        };
        QTest::keyClick(window->DataGrid1, Qt::Key_Return);
    }

    // The folder, recorder and script are ready before the constructor body creates the window.
    // Declared last, the window is destroyed first, while everything it was opened with still
    // exists.
    TestFolder folder;
    MessageRecorder messages;
    ModalScript modals;
    data::SignInState state;
    std::unique_ptr<frmEmpInfo> window;
};

} // namespace

// Each test opens a window over its own rows, so codes and counts never carry over from one test
// to the next.
class EmployeesTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheNextCode() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        QVERIFY(!(window.windowFlags() & Qt::WindowTitleHint));
        QCOMPARE(window.pos(), QPoint(216, 153));
        QCOMPARE(window.size(), QSize(696, 560));
        QCOMPARE(window.Label9->text(), QString("E M P L O Y E E  I N F O R M A T I O N"));
        // The newest row is KVA-0003, and one more gives KVA-0004.
        QCOMPARE(window.Label1->text(), QString("KVA-0004"));
        QCOMPARE(window.Text5->text(), QString("Search Here"));
        QCOMPARE(window.Label11->text(),
                 QString("Search for Emp.ID, Lastname, Designation & Department"));
        QCOMPARE(open.listed(), (QStringList{"KVA-0000", "KVA-0001", "KVA-0002", "KVA-0003"}));
        QVERIFY(!window.Command1->isEnabled());
        QVERIFY(!window.Command3->isEnabled());
        QCOMPARE(window.Command1->toolTip(), QString("Save Employee"));
        QCOMPARE(window.Command2->toolTip(), QString("Add Employee"));
        QCOMPARE(window.Command3->toolTip(), QString("Save Changes"));
        QCOMPARE(window.Command4->toolTip(), QString("Back to Main"));
        // Save Changes lies below the window's lower edge.
        QVERIFY(window.Command3->geometry().top() >= window.height());
        QCOMPARE(open.focus(), window.Text1);
        QCOMPARE(window.DataCombo1->count(), 3);
        // Departments keep the order in which they were stored; sorted by name, ENGLISH would come
        // first. The arrow keys counted in enter() depend on this.
        QCOMPARE(window.DataCombo1->itemText(0), QString("MATH"));
        QVERIFY(window.DataCombo1->currentText().isEmpty());
        QVERIFY(open.messages.messages.isEmpty());
    }

    // The first employee of an empty table, by keyboard alone.
    void firstEmployeeIsSavedUnderKva0000() {
        EmployeeWindow open;
        frmEmpInfo& window = *open.window;
        QCOMPARE(window.Label1->text(), QString("KVA-0000"));
        EmployeeWindow::typeEnter(window.Text1, "dela cruz");
        QCOMPARE(window.Text1->text(), QString("DELA CRUZ"));
        QCOMPARE(open.focus(), window.Text2);
        // Save Changes is enabled by Enter in the last name even for a new employee. Being enabled
        // does not mean that there is a loaded row to change.
        QVERIFY(window.Command3->isEnabled());
        EmployeeWindow::typeEnter(window.Text2, "juan");
        QCOMPARE(open.focus(), window.Text3);
        // The middle initial holds one character: of "pq" the P is kept and the second key is
        // dropped.
        EmployeeWindow::typeEnter(window.Text3, "pq");
        QCOMPARE(window.Text3->text(), QString("P"));
        QCOMPARE(open.focus(), window.Text4);
        EmployeeWindow::typeEnter(window.Text4, "teacher i");
        QCOMPARE(open.focus(), window.DataCombo1);
        // Filling the four boxes is not enough; the button waits for Enter in the department list.
        QVERIFY(!window.Command1->isEnabled());
        // From the empty box, the first Down gives MATH and the second SCIENCE.
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        QCOMPARE(window.DataCombo1->currentText(), QString("SCIENCE"));
        QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        QVERIFY(window.Command1->isEnabled());
        QCOMPARE(open.focus(), window.Command1);
        QTest::keyClick(window.Command1, Qt::Key_Return);

        QCOMPARE(open.stored(),
                 (QList<Row>{{"KVA-0000", "DELA CRUZ", "JUAN", "P", "SCIENCE", "TEACHER I"}}));
        QCOMPARE(open.messages.messages.size(), 1);
        // The two spaces after the initial's full stop are part of the expected text.
        QCOMPARE(
            described(open.messages.last()),
            QString("information | Save Complete | DELA CRUZ, JUAN P.  is Added in the List."));
        // A save leaves the window ready for the next entry: next code shown, fields empty, both
        // save buttons disabled and the focus on the last name.
        QCOMPARE(open.fields(), (QStringList{"KVA-0001", "", "", "", "", ""}));
        QVERIFY(!window.Command1->isEnabled());
        QVERIFY(!window.Command3->isEnabled());
        QCOMPARE(open.focus(), window.Text1);
        QCOMPARE(open.listed(), QStringList{"KVA-0000"});
    }

    // Enter in MI: another listed employee with the same names, exactly, is refused.
    void duplicateNames_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("same triple") << QStringList{"reyes", "jose", "p"} << true;
        QTest::newRow("other middle initial") << QStringList{"reyes", "jose", "q"} << false;
        QTest::newRow("other first name") << QStringList{"reyes", "josefa", "p"} << false;
        // The typed names become LIM, ANA and R, while the table holds Lim and Ana. The comparison
        // is exact, so this is no duplicate.
        QTest::newRow("stored in other letter case") << QStringList{"lim", "ana", "r"} << false;
    }
    void duplicateNames() {
        QFETCH(QStringList, typed);
        QFETCH(bool, duplicate);
        // The fifth employee makes KVA-0005 the next code, which the refusal below must leave
        // unchanged.
        EmployeeWindow open(fourEmployees() << employee("KVA-0004", "Lim", "Ana", "R"));
        frmEmpInfo& window = *open.window;
        EmployeeWindow::typeEnter(window.Text1, typed[0]);
        EmployeeWindow::typeEnter(window.Text2, typed[1]);
        EmployeeWindow::typeEnter(window.Text3, typed[2]);
        // Rows without a duplicate end here: no message, and the focus has gone on to the
        // designation.
        if (!duplicate) {
            QVERIFY(open.messages.messages.isEmpty());
            QCOMPARE(open.focus(), window.Text4);
            return;
        }
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 QString("critical | Invalid Input | REYES, JOSE P.\n"
                         "is already exist in the List.!\nDuplicate Data."));
        QCOMPARE(open.fields(), (QStringList{"KVA-0005", "", "", "", "", ""}));
        // The refusal empties the names but leaves the focus in the MI box, where Enter was
        // pressed.
        QCOMPARE(open.focus(), window.Text3);
        QCOMPARE(open.stored().size(), 5);
    }

    // The duplicate check covers the listed rows only; the numbering covers every row.
    void searchNarrowsTheCheckButNotTheNumbering() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        open.search("cru");
        QCOMPARE(open.listed(), QStringList{"KVA-0002"});
        // The search hides KVA-0003, the newest row, yet the code shown is still the one that
        // follows it.
        QCOMPARE(window.Label1->text(), QString("KVA-0004"));
        // REYES is not among the found rows, so it is not reported.
        open.enter("reyes", "jose", "p", "guard");
        QVERIFY(open.messages.messages.isEmpty());
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(open.messages.last().text, QString("REYES, JOSE P.  is Added in the List."));
        QCOMPARE(open.stored().size(), 5);
        // The same three names are now stored twice, under KVA-0001 and KVA-0004, because the
        // check looked at the one listed row.
        QCOMPARE(open.stored().last(), employee("KVA-0004", "REYES", "JOSE", "P", "MATH", "GUARD"));
        QCOMPARE(open.stored().first(), fourEmployees().first());
        QCOMPARE(window.Label1->text(), QString("KVA-0005"));
        // The search stays in force after the save.
        QCOMPARE(open.listed(), QStringList{"KVA-0002"});
        QCOMPARE(window.Text5->text(), QString("cru"));
    }

    void emptyFieldsAreRefused_data() {
        QTest::addColumn<int>("emptyField"); // 0..3 the boxes, 4 the department list
        for (int field = 0; field < 5; ++field)
            QTest::addRow("field %d", field) << field;
    }
    void emptyFieldsAreRefused() {
        QFETCH(int, emptyField);
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        // All fields are entered first, since the completed chain is what enables Save Employee.
        // One is emptied afterwards, so the save itself has to notice it.
        open.enter("lim", "ana", "r", "clerk");
        QLineEdit* boxes[] = {window.Text1, window.Text2, window.Text3, window.Text4};
        if (emptyField < 4)
            boxes[emptyField]->clear();
        else
            window.DataCombo1->setEditText({});
        // Taken after the field was emptied, so the comparison below shows that the refusal
        // changed neither the other fields nor the code.
        const QStringList before = open.fields();
        QTest::keyClick(window.Command1, Qt::Key_Return);
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()), "critical | ProcessFailed | " + enterEveryField);
        QCOMPARE(open.stored(), fourEmployees());
        QCOMPARE(open.fields(), before);
        // The button is disabled again and the focus is back on the last name, so the user has to
        // go through the fields before another save.
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(open.focus(), window.Text1);
    }

    void nextCode_data() {
        QTest::addColumn<QList<Row>>("employees");
        QTest::addColumn<QString>("code");
        QTest::newRow("empty table") << QList<Row>{} << "KVA-0000";
        // 999 plus one is 1000, which just fills the four digits, so no leading zero is left.
        QTest::newRow("KVA-0999 gives KVA-1000")
            << QList<Row>{employee("KVA-0999", "A")} << "KVA-1000";
        // The last row added is KVA-0002, so the answer is KVA-0003 even though KVA-0007 is in the
        // table. Sorting by code would give KVA-0008.
        QTest::newRow("the row added last, not the highest")
            << QList<Row>{employee("KVA-0007", "A"), employee("KVA-0002", "B")} << "KVA-0003";
        // Four digits are the least width, not a limit: 9999 goes on to five digits and does not
        // start again at zero.
        QTest::newRow("KVA-9999 gives KVA-10000")
            << QList<Row>{employee("KVA-9999", "A")} << "KVA-10000";
        // The characters after the hyphen, 00X1, do not form a number. The display stays empty,
        // and opening the window gives no message about it.
        QTest::newRow("no code after a code not ending in digits")
            << QList<Row>{employee("KVA-00X1", "A")} << "";
    }
    void nextCode() {
        QFETCH(QList<Row>, employees);
        QFETCH(QString, code);
        EmployeeWindow open(employees);
        QCOMPARE(open.window->Label1->text(), code);
        QVERIFY(open.messages.messages.isEmpty());
        // The grid's cursor is on the last row.
        QCOMPARE(open.window->Adodc1.currentRow(), open.window->Adodc1.RecordCount() - 1);
    }

    // Without a code to hand out, nothing is saved under an empty or used one.
    void noCodeLeftSavesNothing() {
        EmployeeWindow open({employee("KVA-00X1", "A")});
        open.enter("lim", "ana", "r", "clerk");
        QTest::mouseClick(open.window->Command1, Qt::LeftButton);
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("ProcessFailed"));
        // The one stored row is the employee put in by the test, so nothing was added.
        QCOMPARE(open.stored().size(), 1);
        QCOMPARE(open.window->Text1->text(), QString("LIM"));
    }

    // A list that cannot be read leaves the code display empty, and nothing is saved under an
    // empty code.
    void unreadableListShowsNoCode() {
        // The parts are set up by hand because EmployeeWindow inserts into Emp and Dep before it
        // opens the window, while here the table has to be out of reach by then.
        TestFolder folder;
        folder.exec("ALTER TABLE Emp RENAME TO Gone");
        MessageRecorder messages;
        // The values go in by position: the level comes first and the other six stay empty.
        data::SignInState state{data::administratorLevel, {}, {}, {}, {}, {}, {}};
        frmEmpInfo window(state);
        QVERIFY(!messages.messages.isEmpty());
        QCOMPARE(messages.last().title, QString("Database Error"));
        QVERIFY(window.Label1->text().isEmpty());
        // Drops the messages from opening, so that the first one read below belongs to the save.
        messages.clear();
        // The table is back before the save, so the refusal must come from the empty code and not
        // from a failed write.
        folder.exec("ALTER TABLE Gone RENAME TO Emp");
        window.Text1->setText("LIM");
        window.Text2->setText("ANA");
        window.Text3->setText("R");
        window.Text4->setText("CLERK");
        window.DataCombo1->setEditText("MATH");
        // Enabled by hand because the fields were set directly and the entry chain, which would
        // enable it, was not used.
        window.Command1->setEnabled(true);
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(messages.texts().first(),
                 QString("No EmpID is shown for the new employee.\n"
                         "Nothing was saved; the next free EmpID is shown."));
        QCOMPARE(folder.scalar("SELECT count(*) FROM Emp").toInt(), 0);
        // The refused save reads the list again: Emp is readable now and empty, which gives the
        // first code.
        QCOMPARE(window.Label1->text(), QString("KVA-0000"));
    }

    // A code that another writer took after it was shown is refused: nothing is overwritten,
    // the next code is shown and the typed fields stay.
    void shownCodeAlreadyHeldIsRefused() {
        EmployeeWindow open(fourEmployees());
        QCOMPARE(open.window->Label1->text(), QString("KVA-0004"));
        // Written straight to the table after the window opened, so the window still shows
        // KVA-0004 as free.
        open.folder.exec("INSERT INTO Emp VALUES ('KVA-0004', 'TAN', 'LEO', 'B', 'MATH', 'NURSE')");
        open.enter("lim", "ana", "r", "clerk");
        QTest::mouseClick(open.window->Command1, Qt::LeftButton);
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 QString("critical | ProcessFailed | The EmpID KVA-0004 is already given to "
                         "another employee.\nNothing was saved; the next free EmpID is shown."));
        QCOMPARE(open.stored().size(), 5);
        // The other writer's row is intact, which proves that the save did not replace it.
        QCOMPARE(open.stored().last(), employee("KVA-0004", "TAN", "LEO", "B", "MATH", "NURSE"));
        QCOMPARE(open.fields(), (QStringList{"KVA-0005", "LIM", "ANA", "R", "MATH", "CLERK"}));

        // Saved again, it takes the code now shown.
        QTest::keyClick(open.window->DataCombo1, Qt::Key_Return);
        // Enter in the department list, sent just before, makes the button available again; no
        // field had to be retyped.
        QTest::mouseClick(open.window->Command1, Qt::LeftButton);
        QCOMPARE(open.stored().last(), employee("KVA-0005", "LIM", "ANA", "R", "MATH", "CLERK"));
    }

    // Grid Enter, Edit, a change, then Save Employee or Save Changes: the loaded row alone
    // changes, under its own code, also when the search changed in between.
    void editedEmployeeKeepsItsRow_data() {
        QTest::addColumn<bool>("saveChanges");
        QTest::addColumn<QString>("searchBetween");
        QTest::newRow("Save Employee") << false << "";
        // "gar" lists GARCIA alone, so REYES is no longer in the grid when the change is saved. A
        // save that went by the grid's current row would change the wrong employee.
        QTest::newRow("Save Employee after another search") << false << "gar";
        QTest::newRow("Save Changes") << true << "";
        // "san" does the same for the other button: only SANTOS is listed at the save.
        QTest::newRow("Save Changes after another search") << true << "san";
    }
    void editedEmployeeKeepsItsRow() {
        QFETCH(bool, saveChanges);
        QFETCH(QString, searchBetween);
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        open.search("re");
        // The handler runs while the options window is open: the row is already shown in the
        // fields but locked, and its Command1, Edit, opens them for changes.
        open.loadRow("KVA-0001", [&](frmOption& options) {
            QCOMPARE(options.windowTitle(), window.Label9->text());
            QVERIFY(open.locked());
            QCOMPARE(open.fields(),
                     (QStringList{"KVA-0001", "REYES", "JOSE", "P", "SCIENCE", "PRINCIPAL"}));
            QTest::mouseClick(options.Command1, Qt::LeftButton);
        });
        QCOMPARE(open.modals.opened, 1);
        QVERIFY(!open.locked());
        // A loaded employee cannot be saved at once; Save Employee waits for Enter in the
        // department list, as it does for a new one.
        QVERIFY(!window.Command1->isEnabled());
        if (!searchBetween.isEmpty())
            open.search(searchBetween);

        window.Text4->setFocus();
        // Emptied first because typed keys are added to the text already there, PRINCIPAL.
        window.Text4->clear();
        EmployeeWindow::typeEnter(window.Text4, "head teacher");
        QVERIFY(window.Command3->isEnabled());
        if (saveChanges) {
            // Tab from the last visible control reaches the hidden button.
            window.Command4->setFocus();
            QTest::keyClick(window.Command4, Qt::Key_Tab);
            QCOMPARE(open.focus(), window.Command3);
            QTest::keyClick(window.Command3, Qt::Key_Return);
        } else {
            // This Enter enables Save Employee, so the next key finds a button that can be
            // pressed.
            QTest::keyClick(window.DataCombo1, Qt::Key_Return);
            QTest::keyClick(window.Command1, Qt::Key_Return);
        }
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(
            described(open.messages.last()),
            QString("information | Update Complete | REYES, JOSE P.  is Updated in the List."));
        QList<Row> expected = fourEmployees();
        // Row 1 is REYES and column 5 the designation. Comparing all four rows shows that no other
        // row or column changed.
        expected[1][5] = "HEAD TEACHER";
        QCOMPARE(open.stored(), expected);
        // The window is back to taking a new employee. The change added no row, so the next code
        // is still KVA-0004.
        QCOMPARE(open.fields(), (QStringList{"KVA-0004", "", "", "", "", ""}));
    }

    // While changing an employee, Enter through unchanged names finds no duplicate in itself.
    void editedEmployeeIsNoDuplicateOfItself() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        open.loadRow("KVA-0002", [](frmOption& options) {
            QTest::mouseClick(options.Command1, Qt::LeftButton);
        });
        // Enter in the MI box runs the duplicate check with CRUZ, MARIA and L, which are the
        // loaded row's own names. The row being changed has to be left out, or an unchanged name
        // could never be saved.
        for (QLineEdit* box : {window.Text1, window.Text2, window.Text3})
            QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(open.messages.messages.isEmpty());
        QCOMPARE(open.focus(), window.Text4);
        // The code shown is still the loaded employee's and not the next free one, so a save would
        // go to that row.
        QCOMPARE(window.Label1->text(), QString("KVA-0002"));
    }

    // Save Changes without a loaded employee writes nothing and says nothing.
    void saveChangesWithoutALoadedEmployee() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        // SANTOS is also a stored last name, but typing it loads nothing; a row is loaded through
        // the grid.
        EmployeeWindow::typeEnter(window.Text1, "santos");
        // Shows that the button can be pressed, so the silence that follows comes from its own
        // test for a loaded employee.
        QVERIFY(window.Command3->isEnabled());
        window.Command3->setFocus();
        QTest::keyClick(window.Command3, Qt::Key_Return);
        QVERIFY(open.messages.messages.isEmpty());
        QCOMPARE(open.stored(), fourEmployees());
        QCOMPARE(window.Text1->text(), QString("SANTOS"));
    }

    void deleteAnsweredNoThenYes_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("listedAfter");
        QTest::newRow("whole list") << "" << QStringList{"KVA-0000", "KVA-0002", "KVA-0003"};
        // "r" finds REYES alone, by last name. The search stays in force after the deletion, so
        // the list ends up empty.
        QTest::newRow("while a search shows") << "r" << QStringList{};
    }
    void deleteAnsweredNoThenYes() {
        QFETCH(QString, search);
        QFETCH(QStringList, listedAfter);
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        if (!search.isEmpty())
            open.search(search);
        // One answer is queued, for the first question; the second press of the delete button goes
        // through to the deletion.
        open.messages.answers << platform::Answer::No;
        open.loadRow("KVA-0001", [&](frmOption& options) {
            QTest::mouseClick(options.Command2, Qt::LeftButton);
            QCOMPARE(described(open.messages.last()),
                     "critical | Confirm Delete | " + deleteQuestion);
            // After No the options window stays open with the row still loaded and stored, so the
            // same button can be pressed again.
            QVERIFY(options.isVisible());
            QCOMPARE(open.stored(), fourEmployees());
            QCOMPARE(open.fields(),
                     (QStringList{"KVA-0001", "REYES", "JOSE", "P", "SCIENCE", "PRINCIPAL"}));
            QTest::mouseClick(options.Command2, Qt::LeftButton);
            // Checked inside the handler: after the deletion the options window closes by itself.
            QVERIFY(!options.isVisible());
        });
        QList<Row> expected = fourEmployees();
        expected.removeAt(1);
        QCOMPARE(open.stored(), expected);
        QCOMPARE(described(open.messages.last()),
                 QString("information | ProcessComplete | Record is successfully deleted."));
        QCOMPARE(open.listed(), listedAfter);
        // The last row left is still KVA-0003, so the next code is KVA-0004; the freed KVA-0001 is
        // not given out again.
        QCOMPARE(open.fields(), (QStringList{"KVA-0004", "", "", "", "", ""}));
        QVERIFY(open.locked());
        // Add Employee shows the next code but leaves the boxes locked.
        QTest::mouseClick(window.Command2, Qt::LeftButton);
        QCOMPARE(window.Label1->text(), QString("KVA-0004"));
        QVERIFY(open.locked());
        QCOMPARE(open.focus(), window.Text1);
    }

    // Back leaves the loaded employee unchanged and empties the search, listing everyone.
    void backEmptiesTheSearch() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        open.search("gar");
        open.loadRow("KVA-0003", [](frmOption& options) {
            // Command3 of the options window is Back.
            QTest::mouseClick(options.Command3, Qt::LeftButton);
        });
        QVERIFY(window.Text5->text().isEmpty());
        QCOMPARE(open.listed().size(), 4);
        QCOMPARE(open.fields(), (QStringList{"KVA-0004", "", "", "", "", ""}));
        // Unlike after a deletion, the boxes are open again, and a new employee can be typed at
        // once.
        QVERIFY(!open.locked());
        QCOMPARE(open.stored(), fourEmployees());
        QVERIFY(open.messages.messages.isEmpty());
    }

    void gridEnterOnNoRowsDoesNothing() {
        EmployeeWindow open(fourEmployees());
        open.search("nobody");
        QVERIFY(open.listed().isEmpty());
        open.window->DataGrid1->setFocus();
        QTest::keyClick(open.window->DataGrid1, Qt::Key_Return);
        // No handler was queued, and the counter shows that no modal window was opened for one.
        QCOMPARE(open.modals.opened, 0);
        QVERIFY(!open.locked());
        QCOMPARE(open.window->Label1->text(), QString("KVA-0004"));
    }

    // The typed text is a prefix of EmpID, Lastname, Firstname, Designation or Department,
    // any letter case, passed as a value; MI is not searched.
    void liveSearch_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("code") << "kva-0002" << QStringList{"KVA-0002"};
        QTest::newRow("last name") << "Re" << QStringList{"KVA-0001"};
        // MARIA begins with "mar". MATH shares just two letters with it, so the employees of that
        // department are not listed.
        QTest::newRow("first name") << "mar" << QStringList{"KVA-0002"};
        QTest::newRow("designation") << "gua" << QStringList{"KVA-0003"};
        // The third code is the added O'BRIEN, whose department is the default of employee().
        QTest::newRow("department") << "math" << QStringList{"KVA-0000", "KVA-0003", "KVA-0004"};
        // CRUZ has L as middle initial, and no searched column of any row begins with that letter,
        // so a hit would mean that MI is searched.
        QTest::newRow("middle initial is not searched") << "L" << QStringList{};
        QTest::newRow("quote") << "O'" << QStringList{"KVA-0004"};
        // As a wildcard it would list all five employees.
        QTest::newRow("wildcard stands for itself") << "%" << QStringList{};
        QTest::newRow("empty lists everyone")
            << "" << QStringList{"KVA-0000", "KVA-0001", "KVA-0002", "KVA-0003", "KVA-0004"};
    }
    void liveSearch() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        EmployeeWindow open(fourEmployees() << employee("KVA-0004", "O'BRIEN"));
        open.search(typed);
        // The grid lists the hits in the order they were stored.
        QCOMPARE(open.listed(), listed);
        QVERIFY(open.messages.messages.isEmpty());
    }

    // Typing without a click first searches for the design text followed by the typed text.
    void searchWithoutAClickFindsNothing() {
        EmployeeWindow open(fourEmployees());
        QTest::keyClicks(open.window->Text5, "SANTOS");
        // No column begins with this joined text, so the list is empty although SANTOS is stored.
        QCOMPARE(open.window->Text5->text(), QString("Search HereSANTOS"));
        QVERIFY(open.listed().isEmpty());
        QTest::mouseClick(open.window->Text5, Qt::LeftButton);
        QVERIFY(open.window->Text5->text().isEmpty());
        QCOMPARE(open.listed().size(), 4);
    }

    // By keyboard: Enter in the search box goes to the grid, arrows move its cursor, Enter
    // loads the row; Tab moves in reading order.
    void keyboardAlone() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        QList<QWidget*> order{window.Text1};
        // Nine Tabs pass eight other controls and return to Text1. The order differs from that of
        // Enter: Tab goes from Text1 to Text3, Text4 and then Text2, while Enter goes to Text2
        // next.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(open.focus(), Qt::Key_Tab);
            order << open.focus();
        }
        // Disabled buttons take no focus.
        QCOMPARE(order, (QList<QWidget*>{window.Text1, window.Text3, window.Text4, window.Text2,
                                         window.DataCombo1, window.DataGrid1, window.Text5,
                                         window.Command4, window.Command2, window.Text1}));
        window.Text5->setFocus();
        QTest::keyClick(window.Text5, Qt::Key_Return);
        QCOMPARE(open.focus(), window.DataGrid1);
        // The cursor starts on the last row.
        QTest::keyClick(window.DataGrid1, Qt::Key_Up);
        // One step up from KVA-0003 is KVA-0002, the row expected here. The handler just reads the
        // fields, so the visit changes nothing in the table.
        open.modals.handlers << [&](QDialog&) {
            QCOMPARE(open.fields(),
                     (QStringList{"KVA-0002", "CRUZ", "MARIA", "L", "ENGLISH", "CLERK"}));
        };
        QTest::keyClick(window.DataGrid1, Qt::Key_Return);
        QCOMPARE(open.modals.opened, 1);
        // Enter in the grid pressed no button of the window.
        QVERIFY(window.isVisible());
        QCOMPARE(open.stored(), fourEmployees());
    }

    // F4 opens the department list; the arrows and Enter choose a name, and the next Enter
    // goes on to Save Employee.
    void departmentChosenFromTheOpenList() {
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        window.DataCombo1->setFocus();
        QTest::keyClick(window.DataCombo1, Qt::Key_F4);
        // The open list is a window of its own, so the keys have to go there and not to the combo
        // box. They are sent to its focused child, or to the popup itself when it has none.
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup);
        QWidget* list = popup->focusWidget() ? popup->focusWidget() : popup;
        // The open list starts on its first name.
        QTest::keyClick(list, Qt::Key_Down);
        // One Down from the first name, MATH, gives SCIENCE, and this Enter chooses it and closes
        // the list.
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(window.DataCombo1->currentText(), QString("SCIENCE"));
        // Choosing from the open list does not count as confirming: Save Employee stays disabled
        // until Enter is pressed in the combo box itself.
        QVERIFY(!window.Command1->isEnabled());
        QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        QCOMPARE(open.focus(), window.Command1);
    }

    // The level is tested at each write itself, not only by the disabled controls.
    void limitedUserWritesNothing() {
        EmployeeWindow open(fourEmployees(), data::limitedLevel);
        frmEmpInfo& window = *open.window;
        // The entry chain is sent in full for a limited user too, and no message has come before
        // the button is pressed.
        open.enter("lim", "ana", "r", "clerk");
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 QString("critical | Request Denied | You cannot change the catalogues.!\n"
                         "Please contact the ADMINISTRATOR of this system.\n"
                         "You are a LIMITED User."));
        QCOMPARE(open.stored(), fourEmployees());
        // The refusal leaves the typed name in its box.
        QCOMPARE(window.Text1->text(), QString("LIM"));
    }

    // A write the database refuses shows "Database Error" and no success; the typed fields stay.
    void refusedWriteKeepsTheFields_data() {
        QTest::addColumn<bool>("update");
        QTest::newRow("new employee") << false;
        QTest::newRow("changed employee") << true;
    }
    void refusedWriteKeepsTheFields() {
        QFETCH(bool, update);
        EmployeeWindow open(fourEmployees());
        frmEmpInfo& window = *open.window;
        // Created after the employees were inserted, which it would otherwise refuse. It covers
        // the one kind of write the data row tests, so loading and listing still work.
        open.folder.exec(QString("CREATE TRIGGER refuse BEFORE %1 ON Emp "
                                 "BEGIN SELECT RAISE(ABORT, 'disk is full'); END")
                             .arg(update ? "UPDATE" : "INSERT"));
        if (update) {
            open.loadRow("KVA-0000", [](frmOption& options) {
                QTest::mouseClick(options.Command1, Qt::LeftButton);
            });
            window.Text4->setText("NURSE");
            // Enables Save Employee for the changed employee; on the other path, enter() ends with
            // the same key.
            QTest::keyClick(window.DataCombo1, Qt::Key_Return);
        } else {
            open.enter("lim", "ana", "r", "clerk");
        }
        const QStringList before = open.fields();
        QTest::mouseClick(window.Command1, Qt::LeftButton);
        // Exactly one message means that no success message follows the error.
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("Database Error"));
        QVERIFY2(open.messages.last().text.contains("disk is full"),
                 qPrintable(open.messages.last().text));
        QCOMPARE(open.stored(), fourEmployees());
        // The code is compared too: a changed employee stays loaded under KVA-0000 and a new one
        // keeps KVA-0004, so the save can be tried again.
        QCOMPARE(open.fields(), before);
    }
};

QTEST_MAIN(EmployeesTest)
#include "tst_employees.moc"
