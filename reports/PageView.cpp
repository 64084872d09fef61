/*
 * Shows a document's pages in one scrolling column and keeps zoom, scroll bars and current page in
 * step. New paper, a fit mode or a resize goes through updateFit, a chosen zoom through setZoom;
 * both set the scroll ranges before showPage moves the bar, because a scroll bar clamps its value
 * to its range. Scrolling arrives in scrollContentsBy, which picks the current page from the
 * middle of the view. Painting and scrolling rely on the same column of page height plus gap.
 */
#include "reports/PageView.h"

#include "reports/ReportDocument.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// Room around each page, in pixels.
constexpr int gap = 12;
constexpr int twipsPerInch = 1440;

} // namespace

// The document is held by reference, so it must outlive the view.
PageView::PageView(const ReportDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document),
      paper_(ReportDocument::letterWidth, ReportDocument::letterHeight) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PageView::setPaper(QSize twips) {
    paper_ = twips;
    // A new layout may have fewer pages; with none the current page becomes 0.
    current_ = std::clamp(current_, 0, std::max(pageCount() - 1, 0));
    updateFit();
    viewport()->update();
}

int PageView::pageCount() const {
    return document_.pageCount();
}

double PageView::scale() const {
    // At 96 dots per inch and zoom 1.0, 12240 twips come to 12240 * 96 / 1440 = 816 pixels.
    return zoom_ * logicalDpiY() / twipsPerInch;
}

QSize PageView::pageSize() const {
    return {std::max(1, static_cast<int>(std::lround(paper_.width() * scale()))),
            std::max(1, static_cast<int>(std::lround(paper_.height() * scale())))};
}

int PageView::pageTop(int page) const {
    return gap + page * (pageSize().height() + gap);
}

void PageView::showPage(int page) {
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 0, pageCount() - 1);
    // Near the end the bar may be unable to bring the page's top to the top of the view, and the
    // middle of the view may then lie on another page. The flag stops scrollContentsBy from
    // replacing the page asked for.
    paging_ = true;
    verticalScrollBar()->setValue(pageTop(page) - gap);
    paging_ = false;
    setCurrent(page);
}

void PageView::setCurrent(int page) {
    if (page == current_)
        return;
    current_ = page;
    emit currentPageChanged(page);
}

void PageView::setZoom(double zoom) {
    // Dropped even when the zoom stays the same, so that a later resize no longer refits it.
    fit_ = Fit::None;
    zoom = std::clamp(zoom, smallestZoom, largestZoom);
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    updateScrollBars();
    showPage(current_);
    viewport()->update();
    emit zoomChanged(zoom_);
}

void PageView::fitWidth() {
    fit_ = Fit::Width;
    updateFit();
}

void PageView::fitPage() {
    fit_ = Fit::Page;
    updateFit();
}

void PageView::updateFit() {
    const double perZoom = static_cast<double>(logicalDpiY()) / twipsPerInch;
    const QSize room = viewport()->size() - QSize(2 * gap, 2 * gap);
    double zoom = zoom_;
    if (fit_ == Fit::Width)
        zoom = room.width() / (paper_.width() * perZoom);
    else if (fit_ == Fit::Page)
        zoom = std::min(room.width() / (paper_.width() * perZoom),
                        room.height() / (paper_.height() * perZoom));
    // A view narrower than its two gaps gives a negative zoom, which becomes the smallest one
    // here.
    zoom = std::clamp(zoom, smallestZoom, largestZoom);
    const bool changed = zoom != zoom_;
    zoom_ = zoom;
    updateScrollBars();
    showPage(current_);
    viewport()->update();
    if (changed)
        emit zoomChanged(zoom_);
}

void PageView::updateScrollBars() {
    const QSize page = pageSize();
    const QSize view = viewport()->size();
    const int height = gap + pageCount() * (page.height() + gap);
    const int width = page.width() + 2 * gap;
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(std::max(1, page.height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(std::max(1, page.width() / 20));
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateFit();
}

void PageView::scrollContentsBy(int, int) {
    viewport()->update();
    if (paging_ || pageCount() == 0)
        return;
    // With pages 1000 pixels high, a bar at 700 and a view of 800, the middle is 1100, and 1100 /
    // 1012 gives page 1.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    setCurrent(std::clamp(middle / (pageSize().height() + gap), 0, pageCount() - 1));
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QSize page = pageSize();
    const QSize view = viewport()->size();
    const int left =
        std::max(gap, (view.width() - page.width()) / 2) - horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    const QRect dirty = event->rect().translated(0, top);
    const int step = page.height() + gap;
    // The dirty area is in column coordinates here. A page's shadow falls in the gap below it, and
    // that gap still counts to the page. With no pages last is -1 and the loop does not run.
    const int first = std::max(0, (dirty.top() - gap) / step);
    const int last = std::min(pageCount() - 1, dirty.bottom() / step);
    const double pixels = scale();
    for (int n = first; n <= last; ++n) {
        const QRect sheet(left, pageTop(n) - top, page.width(), page.height());
        painter.fillRect(sheet.translated(3, 3), palette().color(QPalette::Shadow));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(pixels, pixels);
        document_.paintPage(painter, n);
        painter.restore();
    }
}

} // namespace reports
