#pragma once

#include "data/Adodc.h"

#include <QComboBox>
#include <QPointer>
#include <QTableView>

#include <vector>

namespace data {

struct GridColumn {
    QString column;  // the data control's column
    QString caption; // heading shown above it
    int widthTwips = 1500;
};

// Read-only grid over a data control: it shows the rows and follows every re-query; the
// row the user moves to becomes the data control's current row. No cell is ever edited.
// Enter on a row picks it: connect to platform::onEnter.
class BoundGrid : public QTableView {
    Q_OBJECT
public:
    // Without columns the grid shows every column under its own name.
    BoundGrid(QWidget* parent, Adodc& source, std::vector<GridColumn> columns = {});

private:
    // Gone before the grid when the window's members go first: the grid then shows no rows.
    QPointer<Adodc> source_;
};

// Drop-down list over one column of a data control; its text is the value chosen or typed,
// and the list follows every re-query.
class BoundCombo : public QComboBox {
    Q_OBJECT
public:
    BoundCombo(QWidget* parent, Adodc& rowSource, const QString& listField);

    // Shows the text in the list's box; the listed entry of that very text becomes the current
    // one (none when no entry has it), so that the arrow keys go on from what the box shows.
    void setListText(const QString& text);

signals:
    // An entry chosen: clicked in the popup, or picked there or in the closed list with the
    // arrow keys (and Enter). Leaving the list with a listed name typed into it chooses none.
    void chosen(int index);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Gone before the list when the window's members go first: the list then holds no rows.
    QPointer<Adodc> source_;
    QString listField_;
    QString keptText_;
    bool leaving_ = false;
};

} // namespace data
