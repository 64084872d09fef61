#include "reports/ReportDocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// Space between a text and the edges of its box, in twips.
constexpr int textInset = 45;
constexpr int textTop = 15;
// How far a text that cannot wrap is narrowed to fit its box, in percent.
constexpr int narrowestStretch = 75;
// The width of every line and outline: one pixel on the screen.
constexpr int penWidth = 15;

QRectF innerRect(const QRect& box) {
    return QRectF(box).adjusted(textInset, textTop, -textInset, -textTop);
}

QTextOption textOption(const ReportControl& control) {
    QTextOption option(control.kind == ControlKind::TextBox
                           ? (control.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                           : (control.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    option.setWrapMode(control.canGrow ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                       : QTextOption::NoWrap);
    return option;
}

// The height a wrapped text takes in a box of the given inner width.
double wrappedHeight(const QFont& font, QString text, double width) {
    // A line break in the value starts a new line, as the painter does.
    text.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return height;
}

} // namespace

QFont twipsFont(const QFont& font) {
    QFont sized(font);
    // A twip is a twentieth of a point.
    sized.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 20)));
    sized.setHintingPreference(QFont::PreferNoHinting);
    return sized;
}

ReportDocument::ReportDocument(ReportDesign design, Recordset rows, QString longDate)
    : design_(std::move(design)), rows_(std::move(rows)), longDate_(std::move(longDate)) {
    for (const ReportControl& control : design_.Section1.controls)
        detailFields_.push_back(
            control.kind == ControlKind::TextBox ? rows_.fieldIndex(control.dataField) : -1);
}

bool ReportDocument::SizedFont::fits(const QString& text, double width) const {
    // Kerning and ligatures narrow a text a little; a margin keeps the quick test on the safe
    // side of them.
    constexpr double margin = 0.9;
    double sum = 0;
    for (const QChar c : text) {
        if (c == u'\n')
            return false;
        if (c.unicode() >= ascii.size())
            return metrics.horizontalAdvance(text) <= width;
        sum += ascii[c.unicode()];
    }
    return sum <= width * margin || metrics.horizontalAdvance(text) <= width;
}

const ReportDocument::SizedFont& ReportDocument::sizedFont(const ReportControl& control) const {
    auto found = fonts_.find(&control);
    if (found == fonts_.end()) {
        QFont font = twipsFont(control.font);
        found = fonts_.emplace(&control, SizedFont{font, QFontMetricsF(font), {}}).first;
        SizedFont& sized = found->second;
        for (char16_t c = 0; c < sized.ascii.size(); ++c)
            sized.ascii[c] = sized.metrics.horizontalAdvance(QChar(c));
    }
    return found->second;
}

int ReportDocument::detailHeight(int row) const {
    const ReportSection& detail = design_.Section1;
    int extra = 0;
    for (std::size_t i = 0; i < detail.controls.size(); ++i) {
        const ReportControl& control = detail.controls[i];
        if (!control.canGrow || detailFields_[i] < 0)
            continue;
        const QString value = rows_.value(row, detailFields_[i]);
        if (value.isEmpty())
            continue;
        const SizedFont& sized = sizedFont(control);
        const double width = control.rect.width - 2 * textInset;
        if (sized.fits(value, width))
            continue;
        const int needed =
            static_cast<int>(std::ceil(wrappedHeight(sized.font, value, width))) + 2 * textTop;
        extra = std::max(extra, needed - control.rect.height);
    }
    return detail.height + extra;
}

bool ReportDocument::layOut(int paperHeight, const Progress& progress) {
    pages_.clear();
    paperHeight_ = paperHeight;
    const int footerTop = paperHeight - design_.bottomMargin - design_.Section3.height;
    int y = 0;
    bool pageHasRows = false;
    auto place = [&](const ReportSection& section, int height, int row) {
        pages_.back().bands.push_back({&section, y, height, row});
        y += height;
    };
    auto startPage = [&] {
        pages_.emplace_back();
        y = design_.topMargin;
        if (pages_.size() == 1)
            place(design_.Section4, design_.Section4.height, -1);
        place(design_.Section2, design_.Section2.height, -1);
        pageHasRows = false;
    };
    auto finishPage = [&] {
        y = footerTop;
        place(design_.Section3, design_.Section3.height, -1);
    };

    startPage();
    const int rowCount = rows_.RecordCount();
    for (int row = 0; row < rowCount; ++row) {
        if (progress && row % 256 == 0 && !progress(row, rowCount)) {
            pages_.clear();
            paperHeight_ = 0; // laid out on no paper: the next printing lays it out again
            return false;
        }
        int height = detailHeight(row);
        // A row that does not fit goes to the next page, unless it stands at the top of a page
        // already; a row taller than a whole page is cut at the footer.
        if (y + height > footerTop && (pageHasRows || pages_.size() == 1)) {
            finishPage();
            startPage();
        }
        height = std::max(std::min(height, footerTop - y), 0);
        place(design_.Section1, height, row);
        pageHasRows = true;
    }
    const ReportSection& footer = design_.Section5;
    if (footer.height > 0 && (y + footer.height <= footerTop || !footer.controls.empty())) {
        if (y + footer.height > footerTop) {
            finishPage();
            startPage();
        }
        place(footer, footer.height, -1);
    }
    finishPage();
    if (progress)
        progress(rowCount, rowCount);
    return true;
}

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
        return caption.replace("%D", longDate_)
            .replace("%p", QString::number(page + 1))
            .replace("%P", QString::number(pageCount()));
    }
    case ControlKind::TextBox: {
        const auto index = static_cast<std::size_t>(&control - band.section->controls.data());
        if (band.section == &design_.Section1 && index < detailFields_.size())
            return rows_.value(band.row, detailFields_[index]);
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
    const auto found = bands(page, path.section(u'.', 0, 0));
    return found.empty() ? QString() : text(page, *found.front(), *control);
}

QRect ReportDocument::placed(const PlacedBand& band, const ReportControl& control) const {
    const int growth = band.height - band.section->height;
    const bool grows = growth > 0 && (control.canGrow || control.stretchesWithBand);
    return {design_.leftMargin + control.rect.left, band.top + control.rect.top, control.rect.width,
            control.rect.height + (grows ? growth : 0)};
}

const QImage& ReportDocument::image(const QString& resource) const {
    auto found = images_.find(resource);
    if (found == images_.end())
        found = images_.emplace(resource, QImage(resource)).first;
    return found->second;
}

void ReportDocument::paintPage(QPainter& painter, int page) const {
    if (page < 0 || page >= pageCount())
        return;
    for (const PlacedBand& band : pages_[static_cast<std::size_t>(page)].bands) {
        for (const ReportControl& control : band.section->controls) {
            const QRect box = placed(band, control);
            switch (control.kind) {
            case ControlKind::Shape:
                if (control.backColor) {
                    painter.fillRect(box, *control.backColor);
                } else {
                    painter.setPen(QPen(control.foreColor, penWidth));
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
            case ControlKind::TextBox: {
                if (control.backColor)
                    painter.fillRect(box, *control.backColor);
                const QString value = text(page, band, control);
                if (value.isEmpty())
                    break;
                const SizedFont& sized = sizedFont(control);
                QFont font = sized.font;
                const QRectF inner = innerRect(box);
                // Text that cannot wrap is narrowed to fit its box, down to a limit, and cut
                // at the box beyond it rather than run into the next one.
                bool cut = false;
                if (!control.canGrow) {
                    const double width = sized.metrics.horizontalAdvance(value);
                    if (width > inner.width()) {
                        const int stretch = static_cast<int>(100 * inner.width() / width);
                        font.setStretch(std::max(stretch, narrowestStretch));
                        cut = stretch < narrowestStretch;
                    }
                }
                painter.setFont(font);
                painter.setPen(control.foreColor);
                if (cut) {
                    painter.save();
                    painter.setClipRect(box);
                }
                if (control.canGrow && (control.alignment & Qt::AlignLeft) &&
                    sized.fits(value, inner.width()))
                    // One line at its box's left: no layout needed.
                    painter.drawText(QPointF(inner.left(), inner.top() + sized.metrics.ascent()),
                                     value);
                else
                    painter.drawText(inner, value, textOption(control));
                if (cut)
                    painter.restore();
                break;
            }
            }
        }
    }
}

} // namespace reports
