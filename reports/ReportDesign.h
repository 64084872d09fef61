#pragma once

#include "platform/Twips.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

enum class ControlKind { Label, TextBox, Line, Shape, Image };

// One control of a report section, placed in twips from the section's top left corner.
struct ReportControl {
    QString name;
    ControlKind kind = ControlKind::Label;
    // A line runs from the top left to the bottom right corner of its rectangle.
    platform::TwipsRect rect;
    QString caption; // a label's text
    // A caption with page codes: %D the long date, %p the page number, %P the page count.
    // Other captions (a title value, a signatory) print exactly as written.
    bool pageCodes = false;
    QString dataField; // a text box's column of the command
    QFont font;
    QColor foreColor = Qt::black;    // text, line and outline colour
    std::optional<QColor> backColor; // a filled shape or label; none is transparent
    Qt::Alignment alignment = Qt::AlignLeft;
    QString picture; // an image's resource path
    // A growing text (a detail value, a title value) wider than its box wraps onto more lines
    // and makes its band taller; lines and shapes that span the band stretch with it, and controls
    // below the growing text move down with it.
    bool canGrow = false;
    bool stretchesWithBand = false;
    bool movesWithGrowth = false;
    // The column a detail text box stands in, from the section's left edge; a value that does
    // not fit its box uses the column's width. No width: the box has no column.
    int columnLeft = 0;
    int columnWidth = 0;
};

// A band of a report: report header, page header, detail, page footer, report footer.
struct ReportSection {
    QString name; // Section4, Section2, Section1, Section3, Section5
    int height = 0;
    std::vector<ReportControl> controls;

    ReportControl* control(const QString& controlName);
    const ReportControl* control(const QString& controlName) const;
};

// A designed report: its page and its five sections. Controls are addressed by section and
// control name ("Section3.Label17").
struct ReportDesign {
    QString name;
    int width = 9216; // of the printed area, in twips
    int leftMargin = 1440;
    int rightMargin = 1440;
    int topMargin = 1440;
    int bottomMargin = 1440;
    ReportSection Section4{"Section4", 0, {}}; // report header: first page only
    ReportSection Section2{"Section2", 0, {}}; // page header: every page
    ReportSection Section1{"Section1", 0, {}}; // detail: once per row
    ReportSection Section3{"Section3", 0, {}}; // page footer: every page
    ReportSection Section5{"Section5", 0, {}}; // report footer: after the last row

    ReportControl* control(const QString& path);
    const ReportControl* control(const QString& path) const;
    // A label's caption by its path; false when there is no such label.
    bool setCaption(const QString& path, const QString& caption);
};

} // namespace reports
