/*
 * Sends a laid-out report to a printer or PDF file, and gives long work a progress window that can
 * cancel it. printReport matches the layout to the printer's paper, narrows the page range, then
 * paints page after page through one QPainter, asking a LongStep before each page whether to go
 * on. LongStep is called with the work done so far and creates its window late, from inside such a
 * call; its destructor closes it. Lengths are in twips until the painter's scale turns them into
 * printer dots.
 */
#include "reports/ReportPrinting.h"

#include "platform/KeyboardHandBack.h"

#include <QFile>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressDialog>

#include <cmath>

namespace reports {

namespace {

// Half a second before a long step shows its progress.
constexpr qint64 quietMilliseconds = 500;

// One hook for all long steps; while it is empty they use the progress window.
LongStepHook& longStepHook() {
    static LongStepHook hook;
    return hook;
}

} // namespace

// The clock starts here rather than at the first progress call, so work done before that call
// counts towards the quiet time.
LongStep::LongStep(QString text, QWidget* parent) : text_(std::move(text)), parent_(parent) {
    clock_.start();
}

LongStep::~LongStep() {
    close();
}

bool LongStep::operator()(int done, int total) {
    if (const LongStepHook hook = longStepHook())
        return hook(text_, done, total);
    if (!dialog_) {
        // A step about to finish gets no window, however long it took. Until a window exists there
        // is nothing to cancel, so the answer is true.
        if (clock_.elapsed() < quietMilliseconds || done >= total)
            return true;
        show(total);
    }
    dialog_->setMaximum(total);
    // For a modal dialog setValue also processes events, and this is where a click on Cancel gets
    // noticed; wasCanceled is therefore asked afterwards. The maximum is set each time because the
    // total may change between calls.
    dialog_->setValue(done);
    return !dialog_->wasCanceled();
}

void LongStep::show(int total) {
    dialog_ = std::make_unique<QProgressDialog>(text_, "Cancel", 0, total, parent_);
    platform::handBackWhenClosed(*dialog_);
    dialog_->setWindowModality(Qt::ApplicationModal);
    // The quiet time has already passed on clock_, so Qt's own delay is switched off. With auto
    // close and auto reset off, reaching the maximum does not hide the window; close() ends it.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
}

void LongStep::close() {
    dialog_.reset();
}

void setLongStepHook(LongStepHook hook) {
    longStepHook() = std::move(hook);
}

void preparePrinter(QPrinter& printer, const QString& documentName) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(documentName);
}

// Orientation is included. Letter in portrait is 612 by 792 points, which gives 12240 by 15840
// twips.
QSize paperOf(const QPrinter& printer) {
    const QSizeF points = printer.pageLayout().fullRectPoints().size();
    // A point is twenty twips.
    return {static_cast<int>(std::lround(points.width() * 20.0)),
            static_cast<int>(std::lround(points.height() * 20.0))};
}

// `error` must point to a string, as it is written without a test. It is left untouched when the
// user cancels, which is how a caller tells a cancel from a failure.
bool printReport(ReportDocument& document, QPrinter& printer, QWidget* progressParent,
                 QString* error) {
    const int paperHeight = paperOf(printer).height();
    if (paperHeight != document.paperHeight()) {
        LongStep step("Laying out the report's pages...", progressParent);
        if (!document.layOut(paperHeight, step.progress()))
            return false;
    }
    int first = 0;
    int last = document.pageCount() - 1;
    // The printer counts pages from 1, with 0 for no chosen range. Pages 2 to 3 become first = 1
    // and last = 2, and a range reaching past the end is cut to the last page.
    if (printer.fromPage() > 0 && printer.toPage() > 0) {
        first = std::max(first, printer.fromPage() - 1);
        last = std::min(last, printer.toPage() - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = printer.outputFileName().isEmpty()
                     ? QString("The printer could not be started.")
                     : QString("The file %1 cannot be written.").arg(printer.outputFileName());
        return false;
    }
    LongStep step("Printing the report...", progressParent);
    // An inch has 1440 twips. At 1200 dots per inch the scale is 0.833, so a Letter width of 12240
    // twips covers 10200 dots.
    const double scale = printer.resolution() / 1440.0;
    for (int page = first; page <= last; ++page) {
        if (!step(page - first, last - first + 1)) {
            // A cancelled printing leaves no half-printed job or PDF file.
            const bool toFile =
                printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf;
            // The engine's type is read before the job is aborted, and the file is removed after
            // end() has let go of it.
            printer.abort();
            painter.end();
            if (toFile)
                QFile::remove(printer.outputFileName());
            return false;
        }
        // painter.begin() has already opened the first page, so a new one is started just between
        // pages.
        if (page != first && !printer.newPage()) {
            *error = "The printer could not start a new page.";
            painter.end();
            return false;
        }
        // Saving and restoring keeps the scale from multiplying up from page to page.
        painter.save();
        painter.scale(scale, scale);
        document.paintPage(painter, page);
        painter.restore();
    }
    if (!painter.end()) {
        *error = "The printer could not finish the report.";
        return false;
    }
    return true;
}

// The printer is set to Letter portrait, so a document laid out for another height is laid out
// again by printReport and keeps that layout afterwards.
bool printToPdf(ReportDocument& document, const QString& path, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document.design().name);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printReport(document, printer, nullptr, error);
}

} // namespace reports
