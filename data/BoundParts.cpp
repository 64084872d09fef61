/*
 * Assembles two window parts around a data control: a grid clipped by a frame widget, and a text
 * box whose edits re-run a search. Qt parents own the widgets made here, so the returned pointers
 * are only for further setup.
 */
#include "data/BoundParts.h"

#include "data/Adodc.h"
#include "platform/ClickAction.h"
#include "platform/Fonts.h"

#include <QHeaderView>
#include <QLineEdit>

namespace data {

namespace {

// The hidden strip at the left of a framed grid: its row selectors.
constexpr int selectorTwips = 360;

} // namespace

FramedGrid addFramedGrid(QWidget* parent, platform::TwipsRect frame, int gridWidth, int gridHeight,
                         Adodc& source, std::vector<GridColumn> columns) {
    auto* picture = new QWidget(parent);
    picture->setObjectName("Picture1");
    platform::place(picture, frame);
    auto* grid = new BoundGrid(picture, source, std::move(columns));
    grid->setObjectName("DataGrid1");
    grid->setFont(platform::verdana(8.25));
    grid->verticalHeader()->setFixedWidth(platform::pixels(selectorTwips));
    // A child is clipped to its parent, so the strip from -360 to 0 vanishes and the first column
    // starts at the frame's left edge. gridWidth includes that strip.
    platform::place(grid, {-selectorTwips, 0, gridWidth, gridHeight});
    return {picture, grid};
}

void bindLiveSearch(QLineEdit* box, Adodc& list, const QString& storedQuery,
                    const QStringList& columns) {
    // The query and columns are copied, but the data control is held by reference: it must live as
    // long as the box can still change.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&list, storedQuery, columns](const QString& text) {
                         list.search(storedQuery, columns, text);
                     });
    platform::onClick(box, [box] { box->clear(); });
}

} // namespace data
