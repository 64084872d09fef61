#pragma once

#include "reports/Recordset.h"
#include "reports/ReportDesign.h"
#include "reports/TextFit.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QPainter;

namespace reports {

// One section printed on a page.
struct PlacedBand {
    const ReportSection* section = nullptr;
    int top = 0;    // twips from the paper's top edge
    int height = 0; // the section's height, or more for a detail row whose values wrap
    int row = -1;   // the detail row it prints, or -1
};

struct ReportPage {
    std::vector<PlacedBand> bands;
};

// Told how far a long step has come; returns false to cancel it.
using Progress = std::function<bool(int done, int total)>;

// A report with its rows, laid out into pages: the report header on the first page, the page
// header at the top and the page footer at the bottom of every page, one detail band per row
// and the report footer after the last. Captions marked for page codes read %D as the long
// date given, %p as the page number and %P as the number of pages.
class ReportDocument {
public:
    // Letter paper, in twips.
    static constexpr int letterWidth = 12240;
    static constexpr int letterHeight = 15840;

    ReportDocument(ReportDesign design, Recordset rows, QString longDate);
    // Its pages point into its own design.
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    const ReportDesign& design() const { return design_; }
    const Recordset& rows() const { return rows_; }

    // Lays the rows out on paper of the given height; false when cancelled (no pages and no
    // paper then).
    bool layOut(int paperHeight = letterHeight, const Progress& progress = {});
    int paperHeight() const { return paperHeight_; }
    const std::vector<ReportPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    // The bands of one section on a page (0-based), in print order.
    std::vector<const PlacedBand*> bands(int page, const QString& section) const;
    // What a control prints in a band of a page: a label's caption with its page codes
    // filled in, a text box's value in the band's row, nothing for other controls.
    QString text(int page, const PlacedBand& band, const ReportControl& control) const;
    // A control's text on a page by its path ("Section3.Label17"), in the first band of its
    // section there; empty when the page has no such band.
    QString text(int page, const QString& path) const;
    // Where a control prints in a band, in twips from the paper's top left corner.
    QRect placed(const PlacedBand& band, const ReportControl& control) const;

    // Paints one page; the painter's unit is one twip from the paper's top left corner.
    void paintPage(QPainter& painter, int page) const;

private:
    // A control's font, made once per document.
    const ReportFont& font(const ReportControl& control) const;
    // The room of a growing text in a control placed at the box, and of its column.
    std::pair<QRectF, QRectF> rooms(const ReportControl& control, const QRect& box) const;
    // How a growing text stands in a control placed at the box.
    FittedText fitted(const ReportControl& control, QStringView text, const QRect& box) const;
    // Paints a growing text's lines.
    void paintFitted(QPainter& painter, const FittedText& fit, const ReportControl& control,
                     const QRect& box) const;
    // Paints a text that cannot wrap on one line of its box, narrowed or cut to fit it.
    void paintNarrowed(QPainter& painter, const QString& text, const ReportControl& control,
                       const QRect& box) const;
    // A section's height with the texts of a row, taller than designed when they wrap.
    int bandHeight(const ReportSection& section, int row) const;
    // How much taller than designed a growing control must be for its text.
    int growth(const ReportControl& control, const QString& text) const;
    const QImage& image(const QString& resource) const;

    ReportDesign design_;
    Recordset rows_;
    QString longDate_;
    int paperHeight_ = 0;
    std::vector<ReportPage> pages_;
    // Field index of each detail text box, by control position.
    std::vector<int> detailFields_;
    // A growing control of the detail band, with what it takes to see a value of one line
    // fit it on the row's own bytes.
    struct GrowingValue {
        const ReportControl* control = nullptr;
        int field = -1; // its row's field, or -1 when it is not a text box
        const ReportFont* font = nullptr;
        double boxWidth = 0;    // the room of its text
        double columnWidth = 0; // and of its column
        int oneLineGrowth = 0;  // its growth for a value on one line
    };
    // Made when the rows are laid out.
    std::vector<GrowingValue> growingValues_;
    mutable std::map<QString, QImage> images_;
    mutable std::map<const ReportControl*, ReportFont> fonts_;
};

} // namespace reports
