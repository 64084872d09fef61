#include "SignedInSession.h"

#include "catalogues/frmDep.h"
#include "catalogues/frmEmpInfo.h"
#include "data/BoundGrid.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QDialog>

using catalogues::frmDep;
using catalogues::frmEmpInfo;

namespace {

void addEmployees(const TestFolder& folder) {
    folder.exec("INSERT INTO Emp VALUES ('KVA-0000', 'SANTOS', 'ANA', 'R', 'MATH', 'TEACHER')");
    folder.exec("INSERT INTO Emp VALUES ('KVA-0001', 'REYES', 'JOSE', 'P', 'MATH', 'CLERK')");
    folder.exec("INSERT INTO Dep VALUES ('MATH')");
}

int rowsShown(const data::BoundGrid* grid) {
    return grid->model()->rowCount();
}

} // namespace

class EmployeeWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // A limited user can look and search, and touch nothing else.
    void limitedUserSearchesEmployees() {
        SignedInSession session(data::limitedLevel);
        addEmployees(session.folder);
        session.modals.handlers << [&](QDialog& dialog) {
            auto* window = qobject_cast<frmEmpInfo*>(&dialog);
            QVERIFY(window);
            QVERIFY(showActive(*window));
            for (QWidget* control : std::initializer_list<QWidget*>{
                     window->Text1, window->Text2, window->Text3, window->Text4, window->Command1,
                     window->Command2, window->Command3, window->DataGrid1, window->DataCombo1})
                QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
            QVERIFY(window->Text5->isEnabled());
            QVERIFY(window->Command4->isEnabled());
            // The disabled grid still shows the rows, and the search narrows them.
            QCOMPARE(rowsShown(window->DataGrid1), 2);
            QTest::mouseClick(window->Text5, Qt::LeftButton);
            QTest::keyClicks(window->Text5, "rey");
            QCOMPARE(rowsShown(window->DataGrid1), 1);
            QTest::keyClick(window->Text5, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window->Text5);
            QTest::keyClick(window->Text5, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window->Command4);
            QTest::keyClick(window->Command4, Qt::Key_Return);
            QVERIFY(!window->isVisible());
        };
        session.pick("mnuFEI");
        QCOMPARE(session.modals.opened, 1);
        QVERIFY(session.messages.messages.isEmpty());
        QCOMPARE(session.folder.scalar("SELECT count(*) FROM Emp").toInt(), 2);
    }

    void limitedUserLooksAtDepartments() {
        SignedInSession session(data::limitedLevel);
        addEmployees(session.folder);
        session.modals.handlers << [&](QDialog& dialog) {
            auto* window = qobject_cast<frmDep*>(&dialog);
            QVERIFY(window);
            QVERIFY(showActive(*window));
            QVERIFY(!window->Text1->isEnabled());
            QVERIFY(!window->Command1->isEnabled());
            QVERIFY(window->DataGrid1->isEnabled());
            QCOMPARE(rowsShown(window->DataGrid1), 1);
            QTest::mouseClick(window->Command2, Qt::LeftButton);
            QVERIFY(!window->isVisible());
        };
        session.pick("mnuMDep");
        QCOMPARE(session.modals.opened, 1);
        QVERIFY(session.messages.messages.isEmpty());
    }

    // After a limited user's opening, an administrator's finds every control enabled and adds
    // an employee by keyboard alone.
    void administratorAfterLimitedUser() {
        SignedInSession session(data::limitedLevel);
        addEmployees(session.folder);
        session.pick("mnuFEI");
        session.form.signIn(data::administratorLevel, "SANTOS", "ANA", "R");
        session.modals.handlers << [&](QDialog& dialog) {
            auto* window = qobject_cast<frmEmpInfo*>(&dialog);
            QVERIFY(window);
            QVERIFY(showActive(*window));
            for (QWidget* control : std::initializer_list<QWidget*>{
                     window->Text1, window->Text2, window->Text3, window->Text4, window->Command2,
                     window->DataGrid1, window->DataCombo1})
                QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
            QCOMPARE(QApplication::focusWidget(), window->Text1);
            // Each Enter moves on to the next box, then to the department list.
            for (const char* text : {"garcia", "pedro", "s", "guard"}) {
                QTest::keyClicks(QApplication::focusWidget(), text);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window->Command1);
            QTest::keyClick(window->Command1, Qt::Key_Return);
        };
        session.pick("mnuFEI");
        QCOMPARE(session.modals.opened, 2);
        QCOMPARE(session.messages.texts(), QStringList{"GARCIA, PEDRO S.  is Added in the List."});
        QCOMPARE(
            session.folder.scalar("SELECT Department FROM Emp WHERE EmpID = 'KVA-0002'").toString(),
            QString("MATH"));
    }

    // The two menu items open their windows from the keyboard too.
    void shortcutsOpenTheWindows() {
        SignedInSession session;
        QVERIFY(showActive(session.form));
        QStringList opened;
        for (int i = 0; i < 2; ++i)
            session.modals.handlers
                << [&](QDialog& dialog) { opened << dialog.metaObject()->className(); };
        pressShortcut(session.form, QKeySequence(Qt::CTRL | Qt::Key_E));
        pressShortcut(session.form, QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(opened, (QStringList{"catalogues::frmEmpInfo", "catalogues::frmDep"}));
    }
};

QTEST_MAIN(EmployeeWindowsTest)
#include "tst_employeewindows.moc"
