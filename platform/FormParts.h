#pragma once

#include "platform/Twips.h"

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

// Building parts that several windows share, made of the plain controls of FormWindow.h.

// The read-only code display: yellow bold text on the workspace grey, single border.
QLabel* addCodeDisplay(QWidget* parent, TwipsRect rect, Qt::Alignment alignment);

// An entry box in Verdana 9.75, its text right-aligned.
QLineEdit* addEntryBox(QWidget* parent, TwipsRect rect, const char* name);

// The search band at the foot of a window: the grey band, its caption and the search box
// with its design text.
struct SearchBand {
    QLabel* band;
    QLabel* caption;
    QLineEdit* box;
};
SearchBand addSearchBand(QWidget* parent, TwipsRect band, TwipsRect caption,
                         const QString& captionText, double captionPoints, TwipsRect box,
                         const QString& designText);

// Replaces the box's text by its upper-case form.
void upperCase(QLineEdit* box);

} // namespace platform
