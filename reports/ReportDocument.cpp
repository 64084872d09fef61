/*
 * Turns a report design and its rows into pages of placed bands, then paints a page from them.
 * layOut has to run first, because page counts, band lookups and painting read the pages it
 * leaves. Heights and painting take a value from the same text() and fit it in the same widths, so
 * a row gets the height its lines need when painted. Bands, cached fonts and growing values hold
 * addresses inside design_, so its sections and controls must not move while the document lives.
 * Fonts and images are made on first use, by const methods too, and kept.
 */
#include "reports/ReportDocument.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// Space between a text and the edges of its box, in twips.
constexpr int textInset = 45;
constexpr int textTop = 15;
// Space between a value that uses its whole column and the column's lines.
constexpr int columnInset = 30;
// The width of every line and outline: one pixel on the screen.
constexpr int penWidth = 15;

// A box 1000 wide and 300 high leaves 910 by 270 for its text.
QRectF innerRect(const QRect& box) {
    return QRectF(box).adjusted(textInset, textTop, -textInset, -textTop);
}

// Only the horizontal part of the control's alignment counts; the text is centred vertically
// whatever the design says.
QTextOption textOption(const ReportControl& control) {
    QTextOption option((control.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

} // namespace

// Field names are looked up once here, so that printing a row needs only an index. Controls that
// are not text boxes get -1 to keep detailFields_ in step with Section1's controls, since text()
// uses a control's position as the index.
ReportDocument::ReportDocument(ReportDesign design, Recordset rows, QString longDate)
    : design_(std::move(design)), rows_(std::move(rows)), longDate_(std::move(longDate)) {
    for (const ReportControl& control : design_.Section1.controls)
        detailFields_.push_back(
            control.kind == ControlKind::TextBox ? rows_.fieldIndex(control.dataField) : -1);
}

// The cache is keyed by the control's address, so the argument must be a control of design_ and
// not a copy. A map keeps its entries in place as others are added, so the returned reference
// stays good and growingValues_ can hold on to it.
const ReportFont& ReportDocument::font(const ReportControl& control) const {
    auto found = fonts_.find(&control);
    if (found == fonts_.end())
        found = fonts_.emplace(&control, ReportFont(twipsFont(control.font))).first;
    return found->second;
}

std::pair<QRectF, QRectF> ReportDocument::rooms(const ReportControl& control,
                                                const QRect& box) const {
    const QRectF inner = innerRect(box);
    QRectF column = inner;
    if (control.columnWidth > 0) {
        // columnLeft is measured from the same origin as rect.left, so the shift of the placed box
        // is applied to it. With rect.left 1000, columnLeft 960 and a box placed at 1360, the
        // column starts at 1320 and its text at 1350.
        const int left = box.left() - control.rect.left + control.columnLeft;
        column = QRectF(left + columnInset, inner.top(), control.columnWidth - 2 * columnInset,
                        inner.height());
    }
    return {inner, column};
}

FittedText ReportDocument::fitted(const ReportControl& control, QStringView text,
                                  const QRect& box) const {
    const auto [inner, column] = rooms(control, box);
    return fitText(font(control), text, inner, column);
}

// The result is negative when the text needs less than the designed height; bandHeight takes the
// maximum with 0, so a band never shrinks. A text 500.2 high in a control of 300 needs 501 + 30 =
// 531 and gives 231.
int ReportDocument::growth(const ReportControl& control, const QString& text) const {
    if (text.isEmpty())
        return 0;
    // Measured at the design position: only the widths decide how the text wraps, and they are the
    // same wherever the band lands.
    const FittedText fit =
        fitted(control, text,
               QRect(control.rect.left, control.rect.top, control.rect.width, control.rect.height));
    const int needed = static_cast<int>(std::ceil(fit.height())) + 2 * textTop;
    return needed - control.rect.height;
}

int ReportDocument::bandHeight(const ReportSection& section, int row) const {
    // A stand-alone band that is never placed: text() needs only its section and row.
    const PlacedBand band{&section, 0, section.height, row};
    int extra = 0;
    // growingValues_ is filled by layOut before the first row is measured. When it is empty, the
    // general loop below gives the height.
    if (&section == &design_.Section1 && !growingValues_.empty()) {
        // Most values are plain text that fits its box: measured on the row's bytes, made into
        // a string only when they are not.
        for (const GrowingValue& value : growingValues_) {
            if (value.field >= 0) {
                const std::string_view cell = rows_.utf8(row, value.field);
                // An empty value asks for no room, just as growth() returns 0 for an empty text.
                if (cell.empty())
                    continue;
                if (fitsOnOneLine(*value.font, cell, value.boxWidth, value.columnWidth)) {
                    extra = std::max(extra, value.oneLineGrowth);
                    continue;
                }
            }
            // Reached by values that may need several lines and by growing controls that are not
            // text boxes, whose field is -1.
            extra = std::max(extra, growth(*value.control, text(0, band, *value.control)));
        }
        return section.height + extra;
    }
    // The tallest need decides, not the sum: controls that need 100 and 231 more make the band 231
    // taller.
    for (const ReportControl& control : section.controls)
        if (control.canGrow)
            extra = std::max(extra, growth(control, text(0, band, control)));
    return section.height + extra;
}

// Can be called again for another paper height: the pages and growing values are rebuilt from
// nothing, which ends the life of band pointers handed out before.
bool ReportDocument::layOut(int paperHeight, const Progress& progress) {
    pages_.clear();
    paperHeight_ = paperHeight;
    growingValues_.clear();
    const std::vector<ReportControl>& detail = design_.Section1.controls;
    for (std::size_t index = 0; index < detail.size(); ++index) {
        const ReportControl& control = detail[index];
        if (!control.canGrow)
            continue;
        // The font and both widths are the same for every row, so they are worked out once here
        // and not per value.
        const ReportFont& sized = font(control);
        const QRect box(control.rect.left, control.rect.top, control.rect.width,
                        control.rect.height);
        const auto [inner, column] = rooms(control, box);
        growingValues_.push_back({&control,
                                  control.kind == ControlKind::TextBox ? detailFields_[index] : -1,
                                  &sized, inner.width(), column.width(),
                                  static_cast<int>(std::ceil(sized.metrics().height())) +
                                      2 * textTop - control.rect.height});
    }
    // Rows must end above this line on every page. Paper 15840 high with a bottom margin of 720
    // and a page footer of 1000 puts it at 14120.
    const int footerTop = paperHeight - design_.bottomMargin - design_.Section3.height;
    // Measured once and used for every page; row -1 stands for no detail row.
    const int headerHeight = bandHeight(design_.Section2, -1);
    int y = 0;
    bool pageHasRows = false;
    // Adds a band to the last page at y and moves y below it, so startPage must have made a page
    // before.
    auto place = [&](const ReportSection& section, int height, int row) {
        pages_.back().bands.push_back({&section, y, height, row});
        y += height;
    };
    auto startPage = [&] {
        pages_.emplace_back();
        y = design_.topMargin;
        // The report header stands above the page header, and on the first page only, which leaves
        // less room for rows there.
        if (pages_.size() == 1)
            place(design_.Section4, design_.Section4.height, -1);
        place(design_.Section2, headerHeight, -1);
        pageHasRows = false;
    };
    auto finishPage = [&] {
        // The footer is put at its fixed place however far the rows came, so y no longer tells the
        // free room until startPage resets it.
        y = footerTop;
        place(design_.Section3, design_.Section3.height, -1);
    };

    startPage();
    const int rowCount = rows_.RecordCount();
    for (int row = 0; row < rowCount; ++row) {
        // Asked before rows 0, 256, 512 and so on, so that a long layout can be cancelled without
        // a call for each row.
        if (progress && row % 256 == 0 && !progress(row, rowCount)) {
            pages_.clear();
            paperHeight_ = 0; // laid out on no paper: the next printing lays it out again
            return false;
        }
        int height = bandHeight(design_.Section1, row);
        // A row that does not fit goes to the next page, unless it stands at the top of a page
        // already; a row taller than a whole page is cut at the footer.
        if (y + height > footerTop && (pageHasRows || pages_.size() == 1)) {
            // The first page counts even without rows, because the report header took room there
            // that the next page has. Later pages all start at the same y, so moving a row from an
            // empty one would gain nothing.
            finishPage();
            startPage();
        }
        // With y at 2000 and the footer at 14120, a row 15000 high is cut to 12120. The lower
        // bound keeps the height from going negative when the headers already reach the footer.
        height = std::max(std::min(height, footerTop - y), 0);
        place(design_.Section1, height, row);
        pageHasRows = true;
    }
    const ReportSection& footer = design_.Section5;
    // An empty report footer is only blank space, so it is dropped when it does not fit; one with
    // controls gets a new page instead.
    if (footer.height > 0 && (y + footer.height <= footerTop || !footer.controls.empty())) {
        if (y + footer.height > footerTop) {
            finishPage();
            startPage();
        }
        place(footer, footer.height, -1);
    }
    // Closes the last page. Without rows there is still one page, with its headers and footer.
    finishPage();
    // The work is done by now, so the answer is ignored and cannot cancel.
    if (progress)
        progress(rowCount, rowCount);
    return true;
}

// The pointers lead into pages_ and hold only until the next layOut. A page out of range gives an
// empty list.
std::vector<const PlacedBand*> ReportDocument::bands(int page, const QString& section) const {
    std::vector<const PlacedBand*> found;
    if (page < 0 || page >= pageCount())
        return found;
    for (const PlacedBand& band : pages_[static_cast<std::size_t>(page)].bands)
        if (band.section->name == section)
            found.push_back(&band);
    return found;
}

QString ReportDocument::text(int page, const PlacedBand& band, const ReportControl& control) const {
    switch (control.kind) {
    case ControlKind::Label: {
        QString caption = control.caption;
        if (!control.pageCodes)
            return caption;
        // The replacement is case-sensitive, which keeps %p and %P apart: on page index 0 of 3,
        // "%p of %P" becomes "1 of 3". The total is that of pages_ at the time of the call, so it
        // is final only after layOut.
        return caption.replace("%D", longDate_)
            .replace("%p", QString::number(page + 1))
            .replace("%P", QString::number(pageCount()));
    }
    case ControlKind::TextBox: {
        // The position comes from the control's address, so the control must be an element of this
        // band's own section.
        const auto index = static_cast<std::size_t>(&control - band.section->controls.data());
        if (band.section == &design_.Section1 && index < detailFields_.size())
            return rows_.value(band.row, detailFields_[index]);
        // Text boxes outside the detail section have no stored index and are found by field name.
        return rows_.value(band.row, control.dataField);
    }
    case ControlKind::Line:
    case ControlKind::Shape:
    case ControlKind::Image:
        break;
    }
    return {};
}

QString ReportDocument::text(int page, const QString& path) const {
    const ReportControl* control = design_.control(path);
    if (!control)
        return {};
    // The part before the first dot names the section. For the detail section the first band is
    // the first row on that page.
    const auto found = bands(page, path.section(u'.', 0, 0));
    return found.empty() ? QString() : text(page, *found.front(), *control);
}

QRect ReportDocument::placed(const PlacedBand& band, const ReportControl& control) const {
    // Zero for a row cut below its designed height. For a section of 300 in a band of 540 it is
    // 240: a control that moves goes down by 240, and one that grows or stretches becomes 240
    // taller.
    const int growth = std::max(band.height - band.section->height, 0);
    const bool grows = control.canGrow || control.stretchesWithBand;
    return {design_.leftMargin + control.rect.left,
            band.top + control.rect.top + (control.movesWithGrowth ? growth : 0),
            control.rect.width, control.rect.height + (grows ? growth : 0)};
}

// A picture that cannot be loaded is kept as a null image, so it is not tried again and prints
// nothing.
const QImage& ReportDocument::image(const QString& resource) const {
    auto found = images_.find(resource);
    if (found == images_.end())
        found = images_.emplace(resource, QImage(resource)).first;
    return found->second;
}

void ReportDocument::paintFitted(QPainter& painter, const FittedText& fit,
                                 const ReportControl& control, const QRect& box) const {
    // Set before the save, so the restore after a cut text does not bring the former pen back.
    painter.setPen(control.foreColor);
    // Lines a row cut at the page footer has no room for stay inside the box.
    const bool cut = fit.area.top() + fit.height() > box.bottom() + 1;
    if (cut) {
        painter.save();
        painter.setClipRect(box);
    }
    const Qt::Alignment alignment = control.alignment & Qt::AlignHorizontal_Mask;
    // Lines are painted from their baseline, so the first one lies the font's ascent below the top
    // of the area.
    double baseline = fit.area.top() + font(control).metrics().ascent();
    for (const QStringView line : fit.lines) {
        const double width = fit.font->width(line);
        double left = fit.area.left();
        if (alignment & Qt::AlignHCenter)
            left += (fit.area.width() - width) / 2;
        else if (alignment & Qt::AlignRight)
            left = fit.area.right() - width;
        fit.font->paint(painter, QPointF(left, baseline), line);
        baseline += fit.lineHeight;
    }
    if (cut)
        painter.restore();
}

void ReportDocument::paintNarrowed(QPainter& painter, const QString& text,
                                   const ReportControl& control, const QRect& box) const {
    const ReportFont& sized = font(control);
    const QRectF inner = innerRect(box);
    // Text that cannot wrap is narrowed to fit its box, down to a limit, and cut at the box
    // beyond it rather than run into the next one.
    const ReportFont* fitting = narrowedToFit(sized, {text}, inner.width(), narrowestStretch);
    // No font came back, so the text is too wide even at the narrowest stretch: it is painted at
    // that stretch and clipped.
    const bool cut = !fitting;
    const ReportFont& painted = fitting ? *fitting : sized.narrowed(narrowestStretch);
    painter.setFont(painted.font());
    painter.setPen(control.foreColor);
    if (cut) {
        painter.save();
        // The clip is the whole box, not the inner room, so an overlong text may run into the
        // inset but not past the edge.
        painter.setClipRect(box);
    }
    painter.drawText(inner, text, textOption(control));
    if (cut)
        painter.restore();
}

void ReportDocument::paintPage(QPainter& painter, int page) const {
    if (page < 0 || page >= pageCount())
        return;
    for (const PlacedBand& band : pages_[static_cast<std::size_t>(page)].bands) {
        // Shapes, lines, pictures and fills first, then the texts over them, so the pen changes
        // between lines and texts once per band rather than once per column.
        for (const ReportControl& control : band.section->controls) {
            const QRect box = placed(band, control);
            switch (control.kind) {
            case ControlKind::Shape:
                // A shape with a back colour is filled without an outline; one without is outlined
                // only.
                if (control.backColor) {
                    painter.fillRect(box, *control.backColor);
                } else {
                    painter.setPen(QPen(control.foreColor, penWidth));
                    // Without this a brush left in the painter would fill the outline.
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(box);
                }
                break;
            case ControlKind::Line:
                painter.setPen(QPen(control.foreColor, penWidth));
                painter.drawLine(box.topLeft(), box.topLeft() + QPoint(box.width(), box.height()));
                break;
            case ControlKind::Image:
                painter.drawImage(box, image(control.picture));
                break;
            case ControlKind::Label:
            case ControlKind::TextBox:
                if (control.backColor)
                    painter.fillRect(box, *control.backColor);
                break;
            }
        }
        for (const ReportControl& control : band.section->controls) {
            if (control.kind != ControlKind::Label && control.kind != ControlKind::TextBox)
                continue;
            const QString value = text(page, band, control);
            if (value.isEmpty())
                continue;
            const QRect box = placed(band, control);
            // Must make the same choice as bandHeight, which makes room only for controls that can
            // grow; the others stay on one line.
            if (control.canGrow)
                paintFitted(painter, fitted(control, value, box), control, box);
            else
                paintNarrowed(painter, value, control, box);
        }
    }
}

} // namespace reports
