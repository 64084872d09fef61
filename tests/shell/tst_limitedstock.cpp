/*
 * Signs in at the limited level, fills the tables with two rows, and works the stock windows by
 * keyboard and mouse as such a user would. Each test queues a handler, picks a menu item, and the
 * handler then drives the window that the pick opened. Checks on the window itself stay in the
 * handler; what must hold afterwards, such as no message shown, is checked once the pick has
 * returned.
 */
#include "SignedInSession.h"

#include "data/BoundGrid.h"
#include "platform/PictureButton.h"
#include "stock/EmployeeMovementForm.h"
#include "stock/frmReceive.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>

using stock::EmployeeMovementForm;

// A limited user in the issuing and returns windows chooses nothing, yet both searches and
// the log work.
class LimitedStockTest : public QObject {
    Q_OBJECT

private slots:
    void limitedUserOnlyLooksAndSearches_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("table");
        QTest::newRow("Issued Items") << "mnuFII"
                                      << "ItemOut";
        QTest::newRow("Returned Items") << "mnuFRIs"
                                        << "Return";
    }
    void limitedUserOnlyLooksAndSearches() {
        QFETCH(QString, menuItem);
        QFETCH(QString, table);
        SignedInSession session(data::limitedLevel);
        session.folder.exec("INSERT INTO Items (ItemCode, ItemDescription, Size) VALUES "
                            "('IC-0000', 'PENCIL', 'BOX'), ('IC-0001', 'PAPER', 'REAM')");
        // A bound value cannot stand for a table name in SQL, so the name from the data row is put
        // into the text, quoted as an identifier.
        session.folder.exec(QString("INSERT INTO \"%1\" (TransNo, Description, Qty) VALUES "
                                    "('X-0000', 'PENCIL', 1), ('X-0001', 'PAPER', 2)")
                                .arg(table));
        bool opened = false;
        // The handler is queued before the pick because the window is opened and closed within it.
        // A failing QVERIFY in the lambda returns from the lambda alone, and opened shows
        // afterwards that it ran at all.
        session.modals.handlers << [&](QDialog& dialog) {
            opened = true;
            auto* window = qobject_cast<EmployeeMovementForm*>(&dialog);
            QVERIFY(window);
            QVERIFY(showActive(*window));
            for (QWidget* disabled : std::vector<QWidget*>{window->Command2, window->Text1,
                                                           window->DataCombo1, window->DataGrid1})
                QVERIFY(!disabled->isEnabled());

            // The item search narrows the disabled picker, which still shows what it found.
            QTest::keyClicks(window->Text3, "pen");
            // Of PENCIL and PAPER only the first contains "pen", so two rows become one.
            QCOMPARE(window->DataGrid1->model()->rowCount(), 1);
            // Tab passes every disabled control.
            QTest::keyClick(window->Text3, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window->Command3);
            QTest::keyClick(window->Command3, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window->Text2);
            // Selecting the whole text makes the typed keys replace whatever the box holds instead
            // of adding to it.
            window->Text2->selectAll();
            QTest::keyClicks(window->Text2, "pap");
            QCOMPARE(window->DataGrid2->model()->rowCount(), 1);
            // The log is enabled in this window, so Enter moves from the search into it. The
            // receiving window differs here.
            QTest::keyClick(window->Text2, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window->DataGrid2);
            QTest::mouseClick(window->Command3, Qt::LeftButton);
            QVERIFY(!window->isVisible());
        };
        session.pick(menuItem);
        QVERIFY(opened);
        QVERIFY(session.messages.messages.isEmpty());
    }

    // A limited user in the receiving window types in the log search and sees the log narrow,
    // but chooses no supplier, item, receipt or quantity and cannot save; Enter in the search
    // does nothing, the log being disabled.
    void limitedUserInTheReceivingWindow() {
        SignedInSession session(data::limitedLevel);
        session.folder.exec("INSERT INTO Receive (Supplier, ItemCode, Description, Qty) VALUES "
                            "('ACME', 'IC-0000', 'PENCIL', 1), ('BRIGHT', 'IC-0001', 'PAPER', 2)");
        bool opened = false;
        session.modals.handlers << [&](QDialog& dialog) {
            opened = true;
            auto* window = qobject_cast<stock::frmReceive*>(&dialog);
            QVERIFY(window);
            QVERIFY(showActive(*window));
            for (QWidget* disabled :
                 std::vector<QWidget*>{window->Command2, window->Text1, window->DataCombo1,
                                       window->DataGrid1, window->DataGrid2})
                QVERIFY(!disabled->isEnabled());
            QTest::mouseClick(window->Text2, Qt::LeftButton);
            QTest::keyClicks(window->Text2, "pap");
            // Only PAPER contains "pap". The disabled grid still follows the search, as disabling
            // stops input and not the change of its rows.
            QCOMPARE(window->DataGrid2->model()->rowCount(), 1);
            QTest::keyClick(window->Text2, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), window->Text2);
            QTest::mouseClick(window->Command3, Qt::LeftButton);
            QVERIFY(!window->isVisible());
        };
        session.pick("mnuFRI");
        QVERIFY(opened);
        QVERIFY(session.messages.messages.isEmpty());
        // Still the two rows inserted above: searching and closing wrote nothing.
        QCOMPARE(session.folder.scalar("SELECT count(*) FROM Receive").toInt(), 2);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc code for it has to be
// included after it.
QTEST_MAIN(LimitedStockTest)
#include "tst_limitedstock.moc"
