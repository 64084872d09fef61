#pragma once

#include "reports/ReportDocument.h"

#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace reports {

// Progress of a long step (a layout, a printing): nothing is shown for the first half
// second; after that a progress window that can cancel the step.
class LongStep {
public:
    LongStep(QString text, QWidget* parent);
    ~LongStep();
    LongStep(const LongStep&) = delete;
    LongStep& operator=(const LongStep&) = delete;

    // The Progress of a step; false once the user has cancelled.
    bool operator()(int done, int total);
    Progress progress() {
        return [this](int done, int total) { return (*this)(done, total); };
    }

private:
    QString text_;
    QWidget* parent_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
};

// Letter paper, portrait, painted from the paper's edge (the report keeps its own margins).
void preparePrinter(QPrinter& printer, const QString& documentName);

// Prints the report's pages (the printer's page range when one is chosen), laying the
// report out again first when the printer's paper is not the one it was laid out on. False
// when the user cancelled or the printer could not be used (the reason in *error).
bool printReport(ReportDocument& document, QPrinter& printer, QWidget* progressParent,
                 QString* error);

// Prints the report to a PDF file at `path`.
bool printToPdf(ReportDocument& document, const QString& path, QString* error);

namespace detail {
struct PreviewPrinter {
    QPrinter previewPrinter{QPrinter::HighResolution};
};
} // namespace detail

// The print preview of one report: pages, zoom and print (to a printer or a PDF file).
class ReportPreview : private detail::PreviewPrinter, public QPrintPreviewDialog {
public:
    ReportPreview(ReportDocument& document, const QString& title, QWidget* parent);

    ReportDocument& document() { return document_; }

private:
    ReportDocument& document_;
};

} // namespace reports
