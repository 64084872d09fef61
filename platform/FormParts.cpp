/*
 * Assembles ready-styled labels and boxes from the basic control builders, positioned in twips.
 * The parent widget owns every control, and the returned pointers only give access to them.
 */
#include "platform/FormParts.h"

#include "platform/Fonts.h"
#include "platform/FormWindow.h"

#include <QLabel>
#include <QLineEdit>

namespace platform {

QLabel* addCodeDisplay(QWidget* parent, TwipsRect rect, Qt::Alignment alignment) {
    QLabel* display = addLabel(parent, rect, {}, verdana(14.25, true));
    display->setObjectName("Label1");
    // Callers choose the horizontal alignment; vertical centring is always added.
    display->setAlignment(alignment | Qt::AlignVCenter);
    // The single border is drawn dark, not in the text's yellow.
    display->setStyleSheet(QString("QLabel { border: 1px solid black; background: %1; color: "
                                   "yellow; padding: 0 2px; }")
                               .arg(workspaceColour().name()));
    return display;
}

QLineEdit* addEntryBox(QWidget* parent, TwipsRect rect, const char* name) {
    QLineEdit* box = addTextBox(parent, rect, verdana(9.75), Qt::AlignRight | Qt::AlignVCenter);
    box->setObjectName(name);
    return box;
}

SearchBand addSearchBand(QWidget* parent, TwipsRect band, TwipsRect caption,
                         const QString& captionText, double captionPoints, TwipsRect box,
                         const QString& designText) {
    // The band is created first because later siblings stack above earlier ones; created last, it
    // would cover the caption and the box.
    auto* bar = new QLabel(parent);
    bar->setObjectName("Label9");
    setBackColour(bar, workspaceColour());
    place(bar, band);
    QLabel* title = addHeadingTitle(parent, caption, captionText, verdana(captionPoints));
    title->setObjectName("Label11");
    QLineEdit* search = addTextBox(parent, box, verdana(9.75), Qt::AlignRight | Qt::AlignVCenter);
    search->setText(designText);
    return {bar, title, search};
}

void upperCase(QLineEdit* box) {
    // setText moves the cursor to the end and clears the undo history. The text can also grow:
    // "straße" becomes "STRASSE".
    box->setText(box->text().toUpper());
}

} // namespace platform
