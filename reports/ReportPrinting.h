#pragma once

#include "reports/ReportDocument.h"

#include <QElapsedTimer>
#include <QPrinter>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace reports {

// Progress of a long step (a layout, a printing): nothing is shown for the first half
// second; after that a progress window saying what is being done, which can cancel the step.
// The window closes when the step ends.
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
    void show(int total);
    void close();

    QString text_;
    QWidget* parent_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> dialog_;
};

// Test hook: while set, a long step shows no window and asks the hook instead, at every
// progress, whether to go on.
using LongStepHook = std::function<bool(const QString& text, int done, int total)>;
void setLongStepHook(LongStepHook hook);

// Letter paper, portrait, painted from the paper's edge (the report keeps its own margins).
void preparePrinter(QPrinter& printer, const QString& documentName);
// The printer's paper, in twips.
QSize paperOf(const QPrinter& printer);

// Prints the report's pages (the printer's page range when one is chosen), laying the
// report out again first when the printer's paper is not the one it was laid out on. False
// when the user cancelled or the printer could not be used (the reason in *error).
bool printReport(ReportDocument& document, QPrinter& printer, QWidget* progressParent,
                 QString* error);

// Prints the report to a PDF file at `path`.
bool printToPdf(ReportDocument& document, const QString& path, QString* error);

} // namespace reports
