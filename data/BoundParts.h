#pragma once

#include "data/BoundGrid.h"
#include "platform/Twips.h"

#include <QString>
#include <QStringList>

#include <vector>

class QLineEdit;
class QWidget;

namespace data {

// Building parts over a data control that several windows share.

// A read-only grid inside its frame, placed at (-360, 0) so that its row selectors are hidden.
struct FramedGrid {
    QWidget* frame;
    BoundGrid* grid;
};
FramedGrid addFramedGrid(QWidget* parent, platform::TwipsRect frame, int gridWidth, int gridHeight,
                         Adodc& source, std::vector<GridColumn> columns);

// Every change of the box's text narrows the list to the rows of the stored query whose listed
// columns begin with the text (the text passed as a value); a click in the box empties it.
void bindLiveSearch(QLineEdit* box, Adodc& list, const QString& storedQuery,
                    const QStringList& columns);

} // namespace data
