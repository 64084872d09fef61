/*
 * Drives the department window with simulated keys and checks its list, messages, focus and the
 * rows stored in Dep. Each test builds a DepartmentWindow, which fills the table, sets the user's
 * level and shows the window, in that order. The test then types into it and compares the grid,
 * the database and the recorded messages with what it expects.
 */
#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "catalogues/frmDep.h"
#include "data/BoundGrid.h"
#include "data/Connection.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using catalogues::frmDep;

namespace {

// The department window open over Dep holding the given names, for a user of the given level.
struct DepartmentWindow {
    // The names and the user level are in place before frmDep is built, because the window lists
    // at opening what the table holds. If the window does not become active, qFatal ends the whole
    // run, since checks of keys and focus would mean nothing.
    explicit DepartmentWindow(const QStringList& stored = {},
                              const QString& level = data::administratorLevel) {
        for (const QString& name : stored)
            folder.exec("INSERT INTO Dep (Department) VALUES (?)", {name});
        state.UserLevel = level;
        window = std::make_unique<frmDep>(state);
        if (!showActive(*window))
            qFatal("department window not active");
    }

    // Asks the database directly instead of the window, so it shows what was really written.
    // Ordering by rowid keeps the order of insertion, which puts a newly saved name last.
    QStringList stored() const {
        QStringList names;
        for (const auto& row : folder.rows("SELECT Department FROM Dep ORDER BY rowid"))
            names << row.first().toString();
        return names;
    }
    // The names the grid shows, top to bottom.
    QStringList listed() const {
        QStringList names;
        const QAbstractItemModel* model = window->DataGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString();
        return names;
    }
    // The text may be empty; then Enter alone is sent, which is how the empty name is tested.
    void type(const QString& text) const {
        QTest::keyClicks(window->Text1, text);
        QTest::keyClick(window->Text1, Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the window goes first, while the state, the
    // recorder and the database folder still exist. Keep window last.
    TestFolder folder;
    MessageRecorder messages;
    data::SignInState state;
    std::unique_ptr<frmDep> window;
};

} // namespace

// Each slot works on a window and table of its own. A slot ending in _data supplies the rows for
// the slot of the same name, which runs once for each row.
class DepartmentsTest : public QObject {
    Q_OBJECT

private slots:
    void opensSortedWithSaveDisabled() {
        DepartmentWindow open({"SCIENCE", "ENGLISH", "MATH"});
        frmDep& window = *open.window;
        QVERIFY(!(window.windowFlags() & Qt::WindowTitleHint));
        QCOMPARE(window.pos(), QPoint(380, 206));
        QCOMPARE(window.size(), QSize(346, 265));
        QCOMPARE(window.Label3->text(), QString("DEPARTMENT"));
        QCOMPARE(window.Command1->toolTip(), QString("Save"));
        QCOMPARE(window.Command2->toolTip(), QString("Back to Main"));
        QVERIFY(!window.Command1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window.Text1);
        // The names were stored as SCIENCE, ENGLISH, MATH, so this order comes from the window's
        // sorting and not from the table.
        QCOMPARE(open.listed(), (QStringList{"ENGLISH", "MATH", "SCIENCE"}));
        QVERIFY(open.messages.messages.isEmpty());
    }

    // Every change of the box filters the list by the beginning of the name, letter case
    // ignored; typed text is a value, so quotes and wildcards stand for themselves.
    void typingFiltersTheList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        // Filtered names are expected in the order they were stored, MATH before MAPEH, unlike the
        // sorted list at opening.
        QTest::newRow("beginning") << "ma" << QStringList{"MATH", "MAPEH"};
        QTest::newRow("whole name") << "ENGLISH" << QStringList{"ENGLISH"};
        QTest::newRow("nothing begins so") << "X" << QStringList{};
        QTest::newRow("quote") << "O'" << QStringList{"O'NEIL HALL"};
        // As a wildcard, a percent sign would match all five names; as a plain character it leaves
        // the one name that begins with it.
        QTest::newRow("percent is no wildcard") << "%" << QStringList{"%_[ODD]"};
        // As a wildcard, the underscore would let M_ find both MATH and MAPEH.
        QTest::newRow("underscore is no wildcard") << "M_" << QStringList{};
    }
    void typingFiltersTheList() {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        DepartmentWindow open({"MATH", "ENGLISH", "MAPEH", "O'NEIL HALL", "%_[ODD]"});
        // The characters arrive one by one, so the list is filtered after each; the check below
        // sees the list after the last.
        QTest::keyClicks(open.window->Text1, typed);
        QCOMPARE(open.listed(), listed);
        QVERIFY(open.messages.messages.isEmpty());
        // Emptying the box lists every department again.
        open.window->Text1->clear();
        QCOMPARE(open.listed().size(), 5);
    }

    // A new name is turned to capitals, saved at once, and the window closes.
    void newNameIsSavedAndClosesTheWindow_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("first of an empty list") << QStringList{} << "science"
                                                << "SCIENCE";
        // MATHEMATICS is still listed when Enter is pressed, because it begins with the typed
        // text. It must not count as a duplicate: the whole name is compared, not its beginning.
        QTest::newRow("beginning of a stored name") << QStringList{"MATHEMATICS"} << "math"
                                                    << "MATH";
        // The typed name becomes SCIENCE, which differs from the stored Science, so the refusal of
        // duplicates does not apply and both rows are kept.
        QTest::newRow("stored in another letter case") << QStringList{"Science"} << "science"
                                                       << "SCIENCE";
        QTest::newRow("quotes and wildcards") << QStringList{"ART"} << "o'neil %_["
                                              << "O'NEIL %_[";
    }
    void newNameIsSavedAndClosesTheWindow() {
        QFETCH(QStringList, stored);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        DepartmentWindow open(stored);
        open.type(typed);
        // Comparing the whole table proves both that the name was added once and that the rows
        // already there were left as they were.
        QCOMPARE(open.stored(), stored + QStringList{saved});
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 "information | Save Complete | " + saved + " is Added in the Database.");
        QVERIFY(!open.window->isVisible());
        QCOMPARE(open.window->result(), int(QDialog::Accepted));
        QVERIFY(!open.window->Command1->isEnabled());
    }

    void listedNameIsRefusedAndTheBoxEmptied() {
        DepartmentWindow open({"MATH", "SCIENCE"});
        frmDep& window = *open.window;
        // Capitals are made before the comparison, so the lower-case entry meets the stored
        // SCIENCE.
        open.type("science");
        QCOMPARE(open.messages.texts(),
                 QStringList{"SCIENCE is already Exist.!\nTry another Department name."});
        // Keeps the first two parts of the description, the kind and the title; the text was
        // compared above.
        QCOMPARE(described(open.messages.last()).section(" | ", 0, 1),
                 QString("critical | Invalid Input"));
        QCOMPARE(open.stored(), (QStringList{"MATH", "SCIENCE"}));
        QVERIFY(window.isVisible());
        QVERIFY(window.Text1->text().isEmpty());
        // With the box emptied, the filter is gone and both names are listed again.
        QCOMPARE(open.listed(), (QStringList{"MATH", "SCIENCE"}));
        QCOMPARE(QApplication::focusWidget(), window.Text1);
        QVERIFY(!window.Command1->isEnabled());

        // The window goes on: the next new name is saved.
        open.type("english");
        QCOMPARE(open.stored(), (QStringList{"MATH", "SCIENCE", "ENGLISH"}));
    }

    void emptyNameIsRefused() {
        DepartmentWindow open({"MATH"});
        open.type("");
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()), QString("critical | Error | Empty Field.!"));
        QCOMPARE(open.stored(), QStringList{"MATH"});
        QVERIFY(open.window->isVisible());
        QVERIFY(!open.window->Command1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), open.window->Text1);
    }

    // The level is tested at the save itself, not only by the disabled box.
    void limitedUserSavesNothing() {
        DepartmentWindow open({"MATH"}, data::limitedLevel);
        open.type("science");
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(described(open.messages.last()),
                 QString("critical | Request Denied | You cannot change the catalogues.!\n"
                         "Please contact the ADMINISTRATOR of this system.\n"
                         "You are a LIMITED User."));
        QCOMPARE(open.stored(), QStringList{"MATH"});
        QVERIFY(open.window->isVisible());
        QVERIFY(!open.window->Command1->isEnabled());
    }

    void refusedWriteShowsNoSuccess() {
        DepartmentWindow open({"MATH"});
        // Created after the window has opened and the table is filled, because the trigger would
        // refuse the test's own inserts as well. Reading still works, so the failure comes from
        // the save.
        open.folder.exec("CREATE TRIGGER refuse BEFORE INSERT ON Dep "
                         "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
        open.type("science");
        QCOMPARE(open.messages.messages.size(), 1);
        QCOMPARE(open.messages.last().title, QString("Database Error"));
        // Searched for and not compared whole, as the message may hold more than the database's
        // own words.
        QVERIFY2(open.messages.last().text.contains("disk is full"),
                 qPrintable(open.messages.last().text));
        QCOMPARE(open.stored(), QStringList{"MATH"});
        QVERIFY(open.window->isVisible());
        // The name stays in the box, already in capitals, so the user can try again without typing
        // it anew.
        QCOMPARE(open.window->Text1->text(), QString("SCIENCE"));
        QVERIFY(!open.window->Command1->isEnabled());
    }

    void deletedDatabaseIsNamed() {
        DepartmentWindow open({"MATH"});
        QVERIFY(QFile::remove(data::databasePath()));
        open.type("science");
        QVERIFY(!open.messages.messages.isEmpty());
        // More than one message is allowed here, since the live filter also needs the database
        // while the name is typed. Each must carry the same title, and the last must give the
        // path.
        for (const platform::Message& message : open.messages.messages)
            QCOMPARE(message.title, QString("Database Error"));
        QVERIFY2(open.messages.last().text.contains("The database file " + data::databasePath() +
                                                    " is missing"),
                 qPrintable(open.messages.last().text));
        QVERIFY(open.window->isVisible());
        QCOMPARE(open.window->Text1->text(), QString("SCIENCE"));
    }

    // By keyboard: Tab from the box reaches the list and Back; Enter in the list presses no
    // button; Back closes without saving.
    void keyboardAlone() {
        DepartmentWindow open({"MATH", "SCIENCE"});
        frmDep& window = *open.window;
        // Neither name begins with "en", so the list is empty when Tab reaches it, and Enter is
        // pressed there without a row.
        QTest::keyClicks(window.Text1, "en");
        QTest::keyClick(window.Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.DataGrid1);
        QTest::keyClick(window.DataGrid1, Qt::Key_Return);
        QVERIFY(window.isVisible());
        QTest::keyClick(window.DataGrid1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.Command2);
        QTest::keyClick(window.Command2, Qt::Key_Return);
        QVERIFY(!window.isVisible());
        QCOMPARE(open.stored(), (QStringList{"MATH", "SCIENCE"}));
        QVERIFY(open.messages.messages.isEmpty());
    }
};

// The include after this line brings in the meta-object code that Q_OBJECT needs for a class
// defined in a source file.
QTEST_MAIN(DepartmentsTest)
#include "tst_departments.moc"
