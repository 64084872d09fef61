#pragma once

#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/PictureButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

// A fresh database with three items, two employees and recorded messages, and a signed-in
// administrator's state. PENCIL and PAPER were received; GLUE never was.
struct MovementFixture {
    MovementFixture() {
        state.UserLevel = data::administratorLevel;
        state.FullName = "SANTOS, ANA  R.";
        state.WorkDate = "01/01/2027";
        addItem("IC-0000", "PENCIL", "BOX");
        addItem("IC-0001", "PAPER", "REAM");
        addItem("IC-0002", "GLUE", "TUBE");
        folder.exec("INSERT INTO Emp (EmpID, Lastname, Firstname) VALUES ('KVA-0000', 'REYES', "
                    "'LUZ'), ('KVA-0001', 'CRUZ', 'JOSE')");
    }

    // The signed-in state, once `stored` has added the rows a window finds when it opens.
    const data::SignInState& stateAfter(const std::function<void(MovementFixture&)>& stored) {
        if (stored)
            stored(*this);
        return state;
    }

    void addItem(const QString& code, const QString& description, const QString& size) const {
        folder.exec("INSERT INTO Items (ItemCode, ItemDescription, Size, SupplierCode) VALUES "
                    "(?, ?, ?, 'SUP-0000')",
                    {code, description, size});
    }
    void addInventory(const QString& code, double onHand, double issued) const {
        folder.exec("INSERT INTO Inventory (ItemCode, Description, Size, StockEntry, Additional, "
                    "StockIssue, StockOnHand) VALUES (?, 'ANY', 'ANY', ?, 0, ?, ?)",
                    {code, onHand + issued, issued, onHand});
    }
    // StockIssue and StockOnHand of the item's first row.
    QList<double> balance(const QString& code) const {
        const auto rows = folder.rows("SELECT StockIssue, StockOnHand FROM Inventory WHERE "
                                      "ItemCode = ? ORDER BY rowid LIMIT 1",
                                      {code});
        if (rows.isEmpty())
            return {};
        return {rows[0][0].toDouble(), rows[0][1].toDouble()};
    }
    // StockIssue and StockOnHand of every row of the item, in stored order.
    QList<QList<double>> balances(const QString& code) const {
        QList<QList<double>> all;
        for (const QVariantList& row :
             folder.rows("SELECT StockIssue, StockOnHand FROM Inventory WHERE ItemCode = ? "
                         "ORDER BY rowid",
                         {code}))
            all << QList<double>{row[0].toDouble(), row[1].toDouble()};
        return all;
    }
    int count(const QString& table) const {
        return folder.scalar(QString("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
    }
    // Makes every later change of an Inventory row fail, as a full disk would.
    void failInventoryWrites() const {
        folder.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Inventory BEGIN "
                    "SELECT RAISE(ABORT, 'disk I/O error'); END");
    }

    TestFolder folder;
    MessageRecorder messages;
    data::SignInState state;
};

// The refusal of a save whose values came through a read that failed.
inline const QString unreadRefusal =
    described(platform::Icon::Critical, "Save Data Failed",
              "The values of this entry could not all be read from the database.\n"
              "Nothing was saved. Choose the row again.");

// Types the text into the focused control, then Enter.
inline void typeEnter(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClicks(focused, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Replaces the box's text by keyboard, then Enter.
inline void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

inline void pressEnter() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// By keyboard alone: the description typed over the item search, Tab into the picker, the
// row moved down `down` times, Enter.
template <typename Window> void pickItem(Window& window, const QString& description, int down = 0) {
    window.Text3->setFocus();
    window.Text3->selectAll();
    QTest::keyClicks(window.Text3, description);
    QTest::keyClick(window.Text3, Qt::Key_Tab);
    QVERIFY(window.DataGrid1->hasFocus());
    for (int i = 0; i < down; ++i)
        QTest::keyClick(window.DataGrid1, Qt::Key_Down);
    QTest::keyClick(window.DataGrid1, Qt::Key_Return);
}

// The window open and active over the fixture's database.
template <typename Window> struct OpenMovementWindow : MovementFixture {
    // `stored` adds the rows the window finds when it opens.
    explicit OpenMovementWindow(const std::function<void(MovementFixture&)>& stored = {})
        : window(stateAfter(stored)) {
        if (!showActive(window))
            qFatal("the window did not become active");
    }

    // Item picked, the first employee chosen from the list by keyboard, quantity typed and
    // checked.
    void enterMovement(const QString& description, const QString& quantity) {
        pickItem(window, description);
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        pressEnter();
        typeEnter(quantity);
    }

    Window window;
};

// The rows a grid shows, each as its cells' texts joined by "|".
inline QStringList shownRows(const data::BoundGrid& grid) {
    QStringList rows;
    const QAbstractItemModel* model = grid.model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join('|');
    }
    return rows;
}
