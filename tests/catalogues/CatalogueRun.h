#pragma once

#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/SignInState.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>

// A fresh database, recorded messages and modal windows, and a signed-in state.
struct CatalogueRun {
    explicit CatalogueRun(const QString& level = data::administratorLevel) {
        state.UserLevel = level;
        state.Lastname = "SANTOS";
        state.Firstname = "ANA";
        state.FullName = data::displayName("SANTOS", "ANA", "R");
    }

    void addSupplier(const QString& code, const QString& name, const QString& contact = "0917",
                     const QString& address = "MAIN ST", const QString& website = {}) const {
        folder.exec("INSERT INTO Supplier VALUES (?, ?, ?, ?, ?)",
                    {code, name, contact, address,
                     website.isEmpty() ? QString("www.%1.ph").arg(code.toLower()) : website});
    }
    void addItem(const QString& code, const QString& description, const QString& size,
                 const QString& supplierCode) const {
        folder.exec("INSERT INTO Items VALUES (?, ?, ?, ?)",
                    {code, description, size, supplierCode});
    }
    // Every stored row of the query's columns joined by "|", in table order.
    QStringList stored(const QString& sql) const {
        QStringList rows;
        for (const auto& row : folder.rows(sql)) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells << cell.toString();
            rows << cells.join('|');
        }
        return rows;
    }
    // Refuses every further write to the table, as a database refuses a value.
    void refuseWritesTo(const QString& table) const {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            folder.exec(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON \"%2\" BEGIN "
                                "SELECT RAISE(ABORT, 'value refused'); END")
                            .arg(event, table));
    }

    TestFolder folder;
    MessageRecorder messages;
    ModalScript modals;
    data::SignInState state;
};

inline QWidget* focused() {
    return QApplication::focusWidget();
}

// Types into the control, then presses Enter there.
inline void typeEnter(QWidget* control, const QString& text) {
    QTest::keyClicks(control, text);
    QTest::keyClick(control, Qt::Key_Return);
}

// The text of one column in every row the grid shows.
inline QStringList gridColumn(const QTableView* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        texts << grid->model()->index(row, column).data().toString();
    return texts;
}

// Moves the grid's cursor to the row by keyboard and presses Enter on it.
inline void enterOnRow(QTableView* grid, int row) {
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
}
