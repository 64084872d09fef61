#pragma once

#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/Twips.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace catalogues {

// The building parts that the catalogue windows share.

// The read-only code display: yellow bold text on the workspace grey, single border.
QLabel* addCodeDisplay(QWidget* parent, platform::TwipsRect rect, Qt::Alignment alignment);

// An entry box in Verdana 9.75, its text right-aligned.
QLineEdit* addEntryBox(QWidget* parent, platform::TwipsRect rect, const char* name);

// A read-only grid inside its frame, placed at (-360, 0) so that its row selectors are hidden.
struct FramedGrid {
    QWidget* frame;
    data::BoundGrid* grid;
};
FramedGrid addFramedGrid(QWidget* parent, platform::TwipsRect frame, int gridWidth, int gridHeight,
                         data::Adodc& source, std::vector<data::GridColumn> columns);

// The search band at the foot of a window: the grey band, its caption and the search box
// with its design text.
struct SearchBand {
    QLabel* band;
    QLabel* caption;
    QLineEdit* box;
};
SearchBand addSearchBand(QWidget* parent, platform::TwipsRect band, platform::TwipsRect caption,
                         const QString& captionText, double captionPoints, platform::TwipsRect box,
                         const QString& designText);

// Every change of the box's text narrows the list to the rows of the stored query whose listed
// columns begin with the text (the text passed as a value); a click in the box empties it.
void bindLiveSearch(QLineEdit* box, data::Adodc& list, const QString& storedQuery,
                    const QStringList& columns);

// Replaces the box's text by its upper-case form.
void upperCase(QLineEdit* box);

// The level test of a catalogue write, at the moment of the write; a limited user is refused.
bool administratorMayWrite(const data::SignInState& state);

// Whether any row of the whole table holds the code in the column, whatever a window's search
// shows; no value when the table cannot be read (told to the user as "Database Error").
std::optional<bool> codeHeld(data::Connection& connection, const QString& table,
                             const QString& column, const QString& code);

} // namespace catalogues
