#include "Recorder.h"
#include "TestFolder.h"

#include "data/Adodc.h"
#include "data/BoundGrid.h"
#include "data/Names.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>

using data::Adodc;
using data::RecordSource;

class BoundViewsTest : public QObject {
    Q_OBJECT

private slots:
    // A window's data controls are its members, destroyed before its grids and lists: a grid
    // and a list still shown over a data control that is gone show no rows and read nothing of
    // it, also when they paint and when the list's text is set.
    void viewsOutliveTheirDataControl() {
        TestFolder folder;
        MessageRecorder messages;
        folder.exec("INSERT INTO Dep (Department) VALUES ('SCIENCE'), ('MATH')");
        QWidget window;
        auto departments = std::make_unique<Adodc>(RecordSource::of(data::table::Dep));
        auto* grid = new data::BoundGrid(&window, *departments);
        auto* list = new data::BoundCombo(&window, *departments, data::column::Dep::Department);
        QVERIFY(departments->Refresh());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(list->count(), 2);

        departments.reset();
        QCOMPARE(grid->model()->rowCount(), 0);
        QCOMPARE(list->count(), 0);
        QVERIFY(!window.grab().isNull());
        list->setListText("SCIENCE");
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString("SCIENCE"));
        QVERIFY(messages.messages.isEmpty());
    }

    // A grid's headings are drawn the same whichever row is current: no heading turns bold
    // (and wider than its column) when its row or column is chosen.
    void headingsDoNotChangeWithTheCurrentRow() {
        TestFolder folder;
        MessageRecorder messages;
        folder.exec("INSERT INTO Supplier VALUES ('SUP-0000', 'ACME', '1', 'ST', 'www')");
        Adodc suppliers(RecordSource::of(data::table::Supplier));
        QVERIFY(suppliers.Refresh());
        data::BoundGrid grid(nullptr, suppliers);
        grid.resize(600, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.selectionModel()->clear();
        const QImage plain = grid.horizontalHeader()->grab().toImage();
        suppliers.setCurrentRow(0);
        QCOMPARE(grid.currentIndex().row(), 0);
        QCOMPARE(grid.horizontalHeader()->grab().toImage(), plain);
    }
};

QTEST_MAIN(BoundViewsTest)
#include "tst_boundviews.moc"
