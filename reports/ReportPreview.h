#pragma once

#include "reports/ReportDocument.h"

#include <QDialog>
#include <QPrinter>
#include <QString>

class QLabel;
class QSpinBox;

namespace reports {

class PageView;

// The print preview of one laid-out report: its pages drawn as they come into view, paging
// (Ctrl+PgDn, Ctrl+PgUp, Ctrl+Home, Ctrl+End), zoom, "Page setup" (the report is laid out
// again for a new paper) and printing (Ctrl+P) through the print dialog, to a printer or a
// PDF file named after the report's caption. Escape closes it.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    // `caption` is the report as its menu names it ("Issued Items").
    ReportPreview(ReportDocument& document, const QString& caption, QWidget* parent);

    ReportDocument& document() { return document_; }
    // The printer the report is printed on, with the paper it is laid out on.
    QPrinter& printer() { return printer_; }

    int pageCount() const;
    // The page shown, from 1.
    int currentPage() const;

    // Opens the page setup; a new paper lays the report out again.
    void pageSetup();
    // Opens the print dialog and prints as chosen there.
    void print();

private:
    // Lays the report out for the printer's paper if it is not the one it was laid out on;
    // when that is cancelled the printer goes back to `previous` and the report to its
    // layout on it. False when cancelled.
    bool layOutFor(const QPageLayout& previous);
    void pagesChanged();

    ReportDocument& document_;
    QPrinter printer_{QPrinter::HighResolution};
    PageView* pages_;
    QSpinBox* pageNumber_;
    QLabel* pageTotal_;
    QLabel* zoomShown_;
};

} // namespace reports
