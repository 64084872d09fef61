#include "reports/ReportPrinting.h"

#include "platform/KeyboardHandBack.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressDialog>
#include <QScreen>

namespace reports {

namespace {

// Half a second before a long step shows its progress.
constexpr qint64 quietMilliseconds = 500;

int paperHeightOf(const QPrinter& printer) {
    return static_cast<int>(std::lround(printer.pageLayout().fullRectPoints().height() * 20.0));
}

} // namespace

LongStep::LongStep(QString text, QWidget* parent) : text_(std::move(text)), parent_(parent) {
    clock_.start();
}

LongStep::~LongStep() = default;

bool LongStep::operator()(int done, int total) {
    if (!dialog_) {
        if (clock_.elapsed() < quietMilliseconds || done >= total)
            return true;
        dialog_ = std::make_unique<QProgressDialog>(text_, "Cancel", 0, total, parent_);
        platform::handBackWhenClosed(*dialog_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
    }
    dialog_->setMaximum(total);
    dialog_->setValue(done);
    return !dialog_->wasCanceled();
}

void preparePrinter(QPrinter& printer, const QString& documentName) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(documentName);
}

bool printReport(ReportDocument& document, QPrinter& printer, QWidget* progressParent,
                 QString* error) {
    const int paperHeight = paperHeightOf(printer);
    if (paperHeight != document.paperHeight()) {
        LongStep step("Laying out the report's pages...", progressParent);
        if (!document.layOut(paperHeight, step.progress()))
            return false;
    }
    int first = 0;
    int last = document.pageCount() - 1;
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
    const double scale = printer.resolution() / 1440.0;
    for (int page = first; page <= last; ++page) {
        if (!step(page - first, last - first + 1)) {
            // A cancelled printing leaves no half-printed job or PDF file.
            const bool toFile =
                printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Pdf;
            printer.abort();
            painter.end();
            if (toFile)
                QFile::remove(printer.outputFileName());
            return false;
        }
        if (page != first && !printer.newPage()) {
            *error = "The printer could not start a new page.";
            painter.end();
            return false;
        }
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

bool printToPdf(ReportDocument& document, const QString& path, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document.design().name);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return printReport(document, printer, nullptr, error);
}

ReportPreview::ReportPreview(ReportDocument& document, const QString& title, QWidget* parent)
    : QPrintPreviewDialog(&previewPrinter, parent), document_(document) {
    preparePrinter(*printer(), document.design().name);
    setWindowTitle(title);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableSize() * 0.85);
    // Printing and paging by keyboard too.
    const std::pair<const char*, QKeySequence> keys[] = {
        {"Print", QKeySequence::Print},
        {"Next page", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {"Previous page", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {"First page", QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {"Last page", QKeySequence(Qt::CTRL | Qt::Key_End)},
    };
    for (QAction* action : findChildren<QAction*>())
        for (const auto& [text, key] : keys)
            if (action->text() == QLatin1String(text) && action->shortcut().isEmpty())
                action->setShortcut(key);
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        QString error;
        if (!printReport(document_, *target, this, &error) && !error.isEmpty())
            platform::msgBox({"The report could not be printed.", error}, platform::Icon::Critical,
                             "Print Failed");
    });
}

} // namespace reports
