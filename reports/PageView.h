#pragma once

#include <QAbstractScrollArea>
#include <QSize>

namespace reports {

class ReportDocument;

// The pages of a laid-out report, one under another on a grey desk, at a zoom. Only the pages
// in view are painted, each time they come into view; nothing of a page is kept.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(const ReportDocument& document, QWidget* parent = nullptr);

    // The paper the pages are laid out on, in twips. Call it again after every layout.
    void setPaper(QSize twips);

    int pageCount() const;
    // The page shown (from 0): the one last paged to, or the one in the middle of the view
    // after a scroll.
    int currentPage() const { return current_; }
    // Scrolls the page's top into view.
    void showPage(int page);

    // 1.0 is the paper at its own size on the screen.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    // The zoom at which a page fills the view's width, or the whole page fits in the view;
    // kept while the view is resized.
    void fitWidth();
    void fitPage();

    static constexpr double smallestZoom = 0.1;
    static constexpr double largestZoom = 8.0;

signals:
    void currentPageChanged(int page);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class Fit { None, Width, Page };

    // Screen pixels per twip at the zoom.
    double scale() const;
    QSize pageSize() const;
    // Where a page stands in the column of pages, in pixels.
    int pageTop(int page) const;
    void updateFit();
    void updateScrollBars();
    void setCurrent(int page);

    const ReportDocument& document_;
    QSize paper_;
    double zoom_ = 1.0;
    Fit fit_ = Fit::Width;
    int current_ = 0;
    bool paging_ = false;
};

} // namespace reports
