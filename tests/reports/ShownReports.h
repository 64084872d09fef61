#pragma once

#include "ReportSteps.h"

#include "reports/ReportDesigns.h"
#include "reports/ReportOptions.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>

// What one showing of a report printed, read from its preview while it was open.
struct ShownReport {
    QString report;          // the design's name: "Items", "ReturnItems"
    QStringList firstColumn; // the first field of every row, in print order
    QString titleValue;      // the title-value label's text on page 1 (empty where none)
    QStringList signatories; // prepared, checked, approved by
};

inline ShownReport readPreview(reports::ReportPreview& preview) {
    const reports::ReportDocument& document = preview.document();
    ShownReport shown;
    shown.report = document.design().name;
    shown.firstColumn = printedFirstColumn(document);
    for (const reports::Report report : reports::allReports)
        if (reports::reportName(report) == shown.report)
            if (const auto label = reports::titleValueLabel(report))
                shown.titleValue = document.text(0, *label);
    for (const QString& label :
         {reports::preparedByLabel, reports::checkedByLabel, reports::approvedByLabel})
        shown.signatories << document.text(0, label);
    return shown;
}

// A modal handler that records the report preview it is given; any other window fails the
// test.
inline std::function<void(QDialog&)> recordReport(QList<ShownReport>& shown) {
    return [&shown](QDialog& window) {
        auto* preview = dynamic_cast<reports::ReportPreview*>(&window);
        QVERIFY2(preview, "a report preview was expected");
        shown << readPreview(*preview);
    };
}

// The command's filter as "column=value", or "all rows".
inline QString filterOf(const reports::DataEnvironment1& environment, reports::Report report) {
    const reports::Filter& filter = environment.command(report).filter();
    return filter ? filter->column + "=" + filter->value : QString("all rows");
}

// A run of the report windows on a fresh database: an administrator with both officers named
// (ReportSteps.h), the data environment, the recorded messages and the reports shown.
struct ReportWindowRun {
    ReportWindowRun() : state(administrator()) {}

    reports::ReportCaller caller() { return {environment, state, nullptr}; }
    // The next modal window is a report preview, recorded into `shown`.
    void expectReport() { modals.handlers.enqueue(recordReport(shown)); }

    TestFolder folder;
    MessageRecorder messages;
    ModalScript modals;
    reports::DataEnvironment1 environment;
    data::SignInState state;
    QList<ShownReport> shown;
};

// The signatories of administrator(), as a report prints them.
inline const QStringList administratorSignatories{"SANTOS, ANA  R.", "MARIA CRUZ",
                                                  "DR. PEDRO REYES"};
