/*
 * Builds the printed design of a report from a short description of its title, columns and fonts.
 * reportDesign passes what layoutOf describes to designOf, which fills the letterhead, page
 * header, detail and page footer and gives the report footer only a height. Page header and detail
 * take their positions from the same columnEdges and boxLeft, which keeps headings, values and
 * dividing lines in line down the page. Control names are part of the contract, since captions are
 * set later by section and control name.
 */
#include "reports/ReportDesigns.h"

#include "platform/Fonts.h"
#include "platform/FormWindow.h"
#include "platform/Pictures.h"
#include "platform/Settings.h"
#include "reports/ReportDocument.h"

#include <QFontMetricsF>

#include <cmath>
#include <vector>

namespace reports {

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

QFont arial(double points = 8.25, bool bold = false, bool italic = false) {
    QFont font = platform::formFont("Arial", points, bold);
    font.setItalic(italic);
    return font;
}

QFont verdana(double points = 8.25, bool bold = false) {
    return platform::verdana(points, bold);
}

// A label wide enough for its caption.
int fittingWidth(const QFont& font, const QString& caption) {
    // Rounded up, with 90 twips to spare: an advance of 1500.2 gives 1501 + 90 = 1591.
    return static_cast<int>(std::ceil(QFontMetricsF(twipsFont(font)).horizontalAdvance(caption))) +
           90;
}

ReportControl label(QString name, platform::TwipsRect rect, QString caption, QFont font,
                    Qt::Alignment alignment = Qt::AlignLeft, QColor colour = Qt::black) {
    ReportControl control;
    control.name = std::move(name);
    control.kind = ControlKind::Label;
    control.rect = rect;
    control.caption = std::move(caption);
    control.font = std::move(font);
    control.alignment = alignment;
    control.foreColor = colour;
    return control;
}

// Takes a copy and returns it marked, so it can wrap a call of label in place. Without the mark
// "%p" would print as written.
ReportControl pageCodes(ReportControl label) {
    label.pageCodes = true;
    return label;
}

// Without a fill backColor stays empty and the shape is only an outline.
ReportControl shape(QString name, platform::TwipsRect rect, std::optional<QColor> fill = {}) {
    ReportControl control;
    control.name = std::move(name);
    control.kind = ControlKind::Shape;
    control.rect = rect;
    control.backColor = fill;
    return control;
}

// The line is the diagonal of its rectangle, so a width of 0 makes it upright and a height of 0
// makes it level.
ReportControl line(QString name, platform::TwipsRect rect) {
    ReportControl control;
    control.name = std::move(name);
    control.kind = ControlKind::Line;
    control.rect = rect;
    return control;
}

// One column of a report: heading, field, width of its value box, and how it is drawn.
struct Column {
    QString heading;
    QString field;
    // The box alone, in twips; columnEdges adds the column's share of the spare width. Together
    // the boxes of a report must not be wider than the report.
    int width;
    bool centred = false;        // the value centred
    bool headingCentred = false; // the heading centred too
    // Lets a box keep a name that differs from its field, as where the field ReceivedBy is shown
    // in "txtRecievedBy".
    QString boxName = {};        // when it is not "txt" and the field
};

struct Fonts {
    QFont heading;
    QFont value;
    bool firstValueBold = false;
};

// The title line of the page header: the title label and, right of it, the title-value label.
struct Title {
    QString name; // empty: no title label
    QString text;
    QFont font;
    QString valueName = {}; // empty: no title-value label
    QFont valueFont = {};
};

// What distinguishes one report from another, filled by layoutOf and read by the functions that
// build the bands. It needs at least one column, because columnEdges divides by their number.
struct Layout {
    QString name;
    int width = 9216;
    int logoWidth = 1140;
    Title title;
    // Printed under the middle signature in the page footer.
    QString middleTitle;
    std::vector<Column> columns;
    Fonts fonts;
    int reportFooterHeight = 0;
};

// The school's letterhead: logo in a square outline, name, address and telephone.
void addLetterhead(ReportSection& section, const Layout& layout) {
    // The text starts 240 twips right of the square and takes the rest of the width: a square of
    // 1140 gives a left edge of 1380 and, on a report 9216 wide, 7836 for the text.
    const int square = layout.logoWidth;
    const int left = square + 240;
    const int width = layout.width - left;
    section.height = square + 180;
    section.controls.push_back(shape("Shape1", {0, 60, square, square}));
    ReportControl logo;
    logo.name = "Image1";
    logo.kind = ControlKind::Image;
    // Centres the picture in the square. For 1140 the left edge is 285 / 2 = 142, rounded down,
    // and the top is 60 + 135 = 195.
    logo.rect = {(square - 855) / 2, 60 + (square - 870) / 2, 855, 870};
    logo.picture = platform::picture("logo");
    section.controls.push_back(logo);
    section.controls.push_back(label("Label10", {left, 120, width, 390}, "Corvane Education Center",
                                     verdana(14.25, true)));
    section.controls.push_back(label("Label11", {left, 540, width, 255},
                                     platform::settings::letterheadAddress, verdana()));
    section.controls.push_back(label("Label16", {left, 810, width, 255},
                                     "Tel # : " + platform::settings::letterheadTelephone,
                                     verdana()));
}

// Where the columns stand: they fill the width in order, each with an equal share of the
// width their boxes leave. Returns the left edge of every column and, last, the right edge of the
// report.
std::vector<int> columnEdges(const Layout& layout) {
    int used = 0;
    for (const Column& column : layout.columns)
        used += column.width;
    const int count = static_cast<int>(layout.columns.size());
    // For Employee the boxes take 8190 of 9216, and the 1026 left over gives six columns 171 each.
    // The edges are then 0, 1611, 3657, 5268, 5859, 7605 and 9216.
    const int share = (layout.width - used) / count;
    std::vector<int> edges{0};
    for (const Column& column : layout.columns)
        edges.push_back(edges.back() + column.width + share);
    // The division can leave a remainder, which goes to the last column. Inventory has 843 spare
    // for seven columns: shares of 120 end at 9213, and the last edge is moved to 9216 to meet the
    // frame.
    edges.back() = layout.width;
    return edges;
}

// A column's box stands at the left of its share, or in its middle when its value is centred.
int boxLeft(const Layout& layout, const std::vector<int>& edges, std::size_t column) {
    if (!layout.columns[column].centred)
        return edges[column];
    // The column's share of the spare width. Employee's MI column runs from 5268 to 5859 with a
    // box of 420, so 171 is left and the box starts at 5268 + 85 = 5353.
    const int room = edges[column + 1] - edges[column] - layout.columns[column].width;
    return edges[column] + room / 2;
}

void addPageHeader(ReportSection& section, const Layout& layout) {
    // Fixed, so a report without a title keeps the empty strip above the bar.
    const int barTop = 375;
    const int barHeight = 285;
    section.height = barTop + barHeight + 75;
    const Title& title = layout.title;
    if (!title.name.isEmpty()) {
        // Measured from the caption, because the title value starts exactly where this label ends
        // and takes the rest of the line.
        const int titleWidth = fittingWidth(title.font, title.text);
        section.controls.push_back(
            label(title.name, {0, 60, titleWidth, 255}, title.text, title.font));
        if (!title.valueName.isEmpty()) {
            // A long title value wraps, and the bar below moves down with it.
            ReportControl value =
                label(title.valueName, {titleWidth, 60, layout.width - titleWidth, 255}, {},
                      title.valueFont);
            value.canGrow = true;
            section.controls.push_back(value);
        }
    }
    // Marks the first control below the title line. The loop at the end uses it to let everything
    // from the bar down move when the title value wraps, so controls added after this point move
    // too, while the title and its value stay in place.
    const std::size_t titleLine = section.controls.size();
    section.controls.push_back(
        shape("Shape2", {0, barTop, layout.width, barHeight}, platform::headingBandColour()));
    const std::vector<int> edges = columnEdges(layout);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const Column& column = layout.columns[i];
        // Uses the same left edge and width as the value box in addDetail. A heading that is not
        // centred therefore starts at the left of the box even where the values are centred in it.
        section.controls.push_back(label(
            "lbl" + column.heading, {boxLeft(layout, edges, i), barTop, column.width, barHeight},
            column.heading, layout.fonts.heading,
            column.headingCentred ? Qt::AlignHCenter : Qt::AlignLeft, Qt::white));
        // Dividers stand only between columns, so they are numbered from Line1; that leaves
        // "Line0" free for the rule under the bar.
        if (i > 0)
            section.controls.push_back(
                line(QString("Line%1").arg(i), {edges[i], barTop, 0, barHeight}));
    }
    section.controls.push_back(line("Line0", {0, barTop + barHeight + 45, layout.width, 0}));
    for (std::size_t i = titleLine; i < section.controls.size(); ++i)
        section.controls[i].movesWithGrowth = true;
}

void addDetail(ReportSection& section, const Layout& layout) {
    section.height = 285;
    ReportControl frame = shape("Shape3", {0, 0, layout.width, section.height});
    // The value boxes can grow, so the frame and the dividers between columns have to stretch with
    // the band to still enclose a wrapped value.
    frame.stretchesWithBand = true;
    section.controls.push_back(frame);
    const std::vector<int> edges = columnEdges(layout);
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const Column& column = layout.columns[i];
        ReportControl box;
        // The name follows the field, not the heading, unless the column brings its own.
        box.name = column.boxName.isEmpty() ? "txt" + column.field : column.boxName;
        box.kind = ControlKind::TextBox;
        box.rect = {boxLeft(layout, edges, i), 0, column.width, section.height};
        box.dataField = column.field;
        box.font = layout.fonts.value;
        // box.font is a copy, so the bold stays with the first column.
        if (i == 0 && layout.fonts.firstValueBold)
            box.font.setBold(true);
        // The first column stands out in red; the others are blue.
        box.foreColor = i == 0 ? red : blue;
        box.alignment = column.centred ? Qt::AlignHCenter : Qt::AlignLeft;
        box.canGrow = true;
        // The whole column, which a value too wide for its box may use: Employee's MI has a box of
        // 420 in a column of 591.
        box.columnLeft = edges[i];
        box.columnWidth = edges[i + 1] - edges[i];
        section.controls.push_back(box);
        if (i > 0) {
            // At the same edge as the divider in the page header, so that the two meet as one
            // line.
            ReportControl boundary =
                line(QString("Line%1").arg(i), {edges[i], 0, 0, section.height});
            boundary.stretchesWithBand = true;
            section.controls.push_back(boundary);
        }
    }
}

// Signatures, date and page numbers.
void addPageFooter(ReportSection& section, const Layout& layout) {
    const int width = layout.width;
    // Three signature columns of 3072 twips on a report 9216 wide. Labels are inset by 60 on both
    // sides, hence the width of third - 120.
    const int third = width / 3;
    section.height = 1650;
    section.controls.push_back(shape("Shape4", {0, 60, width, 255}, platform::headingBandColour()));
    // Both arrays are read by the same index as the columns, left to right, so their entries must
    // stay in step.
    const QString captions[] = {"Prepared by :", "Checked by :", "Approved by :"};
    const QString titles[] = {"Property Custodian", layout.middleTitle, "School President"};
    for (int i = 0; i < 3; ++i)
        section.controls.push_back(label(QString("Label%1").arg(20 + i),
                                         {i * third + 60, 60, third - 120, 255}, captions[i],
                                         arial(), Qt::AlignLeft, Qt::white));
    section.controls.push_back(shape("Shape5", {0, 375, width, 945}));
    section.controls.push_back(line("Line1", {third, 375, 0, 945}));
    section.controls.push_back(line("Line2", {2 * third, 375, 0, 945}));
    for (int i = 0; i < 3; ++i) {
        // Label17 to Label19 are left empty for the signatories' names, to be filled through
        // ReportDesign::setCaption with paths such as "Section3.Label17". They stand just above
        // the signature lines, with the titles below.
        section.controls.push_back(label(QString("Label%1").arg(17 + i),
                                         {i * third + 60, 555, third - 120, 255}, {},
                                         arial(8.25, true), Qt::AlignHCenter));
        // Numbered from Line3, because Line1 and Line2 are the upright dividers of this section
        // and a lookup by name returns the first match.
        section.controls.push_back(
            line(QString("Line%1").arg(3 + i), {i * third + 300, 840, third - 600, 0}));
        section.controls.push_back(label(QString("Label%1").arg(30 + i),
                                         {i * third + 60, 870, third - 120, 255}, titles[i],
                                         arial(8.25, false, true), Qt::AlignHCenter));
    }
    const int dateTop = 1395;
    const QString asOf = "As of : ";
    const int asOfWidth = fittingWidth(verdana(), asOf);
    section.controls.push_back(label("Label33", {0, dateTop, asOfWidth, 255}, asOf, verdana()));
    // Starts 60 twips inside the box before it, taking back part of the 90 that fittingWidth adds,
    // so the date follows closely.
    section.controls.push_back(pageCodes(
        label("Label34", {asOfWidth - 60, dateTop, 4500, 255}, "%D", verdana(8.25, true))));
    // Page number, "of" and page count stand in three touching boxes that end at the right edge.
    // On a report 9216 wide they start at 7536, 8196 and 8556, and print as "2 of 5". The number
    // is set to the right, against the "of".
    section.controls.push_back(pageCodes(
        label("Label35", {width - 1680, dateTop, 660, 255}, "%p", verdana(), Qt::AlignRight)));
    section.controls.push_back(
        label("Label36", {width - 1020, dateTop, 360, 255}, "of", verdana(), Qt::AlignHCenter));
    section.controls.push_back(pageCodes(
        label("Label37", {width - 660, dateTop, 660, 255}, "%P", verdana(), Qt::AlignRight)));
}

// The margins keep the defaults of ReportDesign, and Section5 receives a height but no controls.
ReportDesign designOf(const Layout& layout) {
    ReportDesign design;
    design.name = layout.name;
    design.width = layout.width;
    addLetterhead(design.Section4, layout);
    addPageHeader(design.Section2, layout);
    addDetail(design.Section1, layout);
    addPageFooter(design.Section3, layout);
    design.Section5.height = layout.reportFooterHeight;
    return design;
}

Layout layoutOf(Report report) {
    const Fonts verdanaBoldHeadings{verdana(8.25, true), verdana(), true};
    const Fonts reportFont{arial(), arial(), false};
    Layout layout;
    layout.name = reportName(report);
    // The default for the middle signature; a case below that needs another title overrides it.
    layout.middleTitle = "HRMO Officer";
    switch (report) {
    // Naming a value label here makes the page header add an empty label that can grow beside the
    // title. titleValueLabel must return the same name, or the caption set later finds no label.
    case Report::Employee:
        layout.title = {"Label14", "List of Employees : ", verdana(8.25, true), "Label15",
                        verdana(8.25, true)};
        layout.middleTitle = "Department DEAN";
        layout.columns = {{"EmpID", "EmpID", 1440},           {"Lastname", "Lastname", 1875},
                          {"Firstname", "Firstname", 1440},   {"MI", "MI", 420, true, true},
                          {"Department", "Department", 1575}, {"Designation", "Designation", 1440}};
        layout.fonts = verdanaBoldHeadings;
        break;
    case Report::Supplier:
        // Only the first three members are given, so valueName stays empty and no value label is
        // made.
        layout.title = {"Label13", "List of Suppliers :", verdana(8.25, true)};
        layout.columns = {{"SupplierCode", "SupplierCode", 1440, true},
                          {"CompanyName", "CompanyName", 2016},
                          {"Address", "Address", 2016},
                          {"ContactNo", "ContactNo", 1440},
                          {"WebSite", "WebSite", 1872}};
        layout.fonts = {verdana(8.25, true), arial(), false};
        break;
    case Report::Items:
        layout.title = {"Label9", "List of Items : ", arial(8.25, true), "Label5",
                        verdana(9.75, true)};
        layout.columns = {{"ItemCode", "ItemCode", 1875},
                          {"ItemDescription", "ItemDescription", 3027},
                          {"Size", "Size", 2163}};
        layout.fonts = verdanaBoldHeadings;
        break;
    case Report::Inventory:
        // A slightly larger square, which shifts the letterhead's text right and makes its band
        // taller by the same 12 twips.
        layout.logoWidth = 1152;
        layout.title = {"Label15", "List of Current Stocks", arial(8.25, true)};
        layout.columns = {{"ItemCode", "ItemCode", 1020, true},
                          {"Description", "Description", 1872},
                          {"Size", "Size", 726, true},
                          {"StockEntry", "StockEntry", 1296, true},
                          {"Additional", "Additional", 1152, true},
                          {"StockIssue", "StockIssue", 1152, true},
                          {"StockOnHand", "StockOnHand", 1155, true}};
        layout.fonts = {verdana(), arial(), false};
        break;
    case Report::Receive:
        // These boxes take 9210 of 9216, so the share of eight columns rounds down to 0 and the
        // last column gets the 6 left over. Widening a box here means narrowing another. No title
        // is set, so the line above the bar stays blank.
        layout.columns = {{"TransNo", "TransNo", 870},
                          {"Supplier", "Supplier", 2010},
                          {"ItemCode", "ItemCode", 1005},
                          {"Description", "Description", 1725},
                          {"Size", "Size", 720},
                          {"Qty", "Qty", 435},
                          {"DateReceived", "DateReceived", 1005, false, false, "txtDateEntry"},
                          {"RecievedBy", "RecievedBy", 1440}};
        layout.fonts = reportFont;
        break;
    case Report::ItemOut:
        layout.title = {"Label23", "List of Item Issue", arial(8.25, true)};
        layout.middleTitle = "Department DEAN";
        // Two boxes carry names of their own. For the receiver the heading is "RecievedBy" but the
        // field is "ReceivedBy"; the field must match the command's column exactly, because it is
        // what the value is read by.
        layout.columns = {{"TransNo", "TransNo", 864},
                          {"ItemCode", "ItemCode", 1140},
                          {"Description", "Description", 1584},
                          {"Size", "Size", 720},
                          {"Qty", "Qty", 432},
                          {"DateIssue", "DateIssue", 1008, false, false, "txtDateEntry"},
                          {"RecievedBy", "ReceivedBy", 1296, false, false, "txtRecievedBy"},
                          {"ReleasedBy", "ReleasedBy", 1440}};
        layout.fonts = reportFont;
        break;
    case Report::ReturnItems:
        // Wider than the default by 9 twips; the bands follow, as they take their measures from
        // layout.width.
        layout.width = 9225;
        layout.middleTitle = "Department DEAN";
        layout.columns = {{"TransNo", "TransNo", 864},
                          {"ItemCode", "ItemCode", 1008},
                          {"Description", "Description", 1584},
                          {"Size", "Size", 864},
                          {"Qty", "Qty", 420},
                          {"DateReturned", "DateReturned", 1296},
                          {"RecievedBy", "RecievedBy", 1008},
                          {"ReturnedBy", "ReturnedBy", 1305}};
        layout.fonts = reportFont;
        // The one report whose last band has a height; it stays empty.
        layout.reportFooterHeight = 6;
        break;
    }
    return layout;
}

} // namespace

// Built anew on each call and returned by value, so a caller can set captions without touching
// another design.
ReportDesign reportDesign(Report report) {
    return designOf(layoutOf(report));
}

// The path to pass to ReportDesign::setCaption for the text beside the title. It repeats the
// valueName given in layoutOf with the page header's section in front, so the two must change
// together. Reports without a value label give no path, and a caller has to check for that before
// using it.
std::optional<QString> titleValueLabel(Report report) {
    if (report == Report::Employee)
        return "Section2.Label15";
    if (report == Report::Items)
        return "Section2.Label5";
    return std::nullopt;
}

} // namespace reports
