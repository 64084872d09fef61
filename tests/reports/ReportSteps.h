#pragma once

#include "Recorder.h"
#include "TestFolder.h"

#include "reports/DataEnvironment1.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPreview.h"
#include "reports/ReportPrinting.h"
#include "reports/ShowReport.h"

#include <QDialog>
#include <QStringList>
#include <QTest>

#include <functional>

// The signed-in state of an administrator with both officers named.
inline data::SignInState administrator() {
    data::SignInState state;
    state.UserLevel = "ADMINISTRATOR";
    state.Lastname = "SANTOS";
    state.Firstname = "ANA";
    state.FullName = "SANTOS, ANA  R.";
    state.WorkDate = "1/3/2009";
    state.SchoolPresident = "DR. PEDRO REYES";
    state.HrmoOfficer = "MARIA CRUZ";
    return state;
}

// The table each report's command presents.
inline QString tableOf(reports::Report report) {
    switch (report) {
    case reports::Report::Employee:
        return "Emp";
    case reports::Report::Supplier:
        return "Supplier";
    case reports::Report::Items:
        return "Items";
    case reports::Report::Inventory:
        return "Inventory";
    case reports::Report::Receive:
        return "Receive";
    case reports::Report::ItemOut:
        return "ItemOut";
    case reports::Report::ReturnItems:
        break;
    }
    return "Return";
}

// Adds a row to a table, naming its columns.
inline void addRow(const TestFolder& folder, const QString& table, const QStringList& columns,
                   const QVariantList& values) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << "?";
    folder.exec(QString("INSERT INTO \"%1\" (%2) VALUES (%3)")
                    .arg(table, "\"" + columns.join("\", \"") + "\"", marks.join(", ")),
                values);
}

// Adds `count` rows to the report's table, in one statement; the first printed column reads
// "<prefix><n>" (Receive numbers its rows itself, from 1), the others "x<n>" or n.
inline void addRows(const TestFolder& folder, reports::Report report, int count,
                    const QString& prefix = "R-") {
    const QString table = tableOf(report);
    const QList<QVariantList> described =
        folder.rows(QString("SELECT name, type FROM pragma_table_info('%1')").arg(table));
    QStringList columns;
    QStringList marks;
    for (const QVariantList& column : described)
        if (!(table == "Receive" && column[0].toString() == "TransNo")) {
            columns << column[0].toString();
            marks << "?";
        }
    QStringList rows;
    QVariantList values;
    for (int n = 1; n <= count; ++n) {
        rows << "(" + marks.join(", ") + ")";
        for (const QVariantList& column : described) {
            if (table == "Receive" && column[0].toString() == "TransNo")
                continue;
            if (column[1].toString() == "REAL")
                values << QVariant(static_cast<double>(n));
            else
                values << QVariant(values.size() % columns.size() == 0 ? prefix + QString::number(n)
                                                                       : "x" + QString::number(n));
        }
    }
    if (count > 0)
        folder.exec(QString("INSERT INTO \"%1\" (%2) VALUES %3")
                        .arg(table, "\"" + columns.join("\", \"") + "\"", rows.join(", ")),
                    values);
}

// The first column's value of every detail row printed, page after page.
inline QStringList printedFirstColumn(const reports::ReportDocument& document) {
    QStringList values;
    const reports::ReportControl* first = nullptr;
    for (const reports::ReportControl& control : document.design().Section1.controls)
        if (control.kind == reports::ControlKind::TextBox) {
            first = &control;
            break;
        }
    for (int page = 0; page < document.pageCount(); ++page)
        for (const reports::PlacedBand* band : document.bands(page, "Section1"))
            values << document.text(page, *band, *first);
    return values;
}

// Shows a report through ShowReport; while its preview is open `look` reads it. False when
// no preview opened.
inline bool showReport(reports::DataEnvironment1& environment, const data::SignInState& state,
                       reports::Report report, const reports::FilterChoice& choice,
                       const std::optional<QString>& title,
                       const std::function<void(reports::ReportPreview&)>& look = {}) {
    ModalScript modals;
    bool previewed = false;
    modals.handlers.enqueue([&](QDialog& window) {
        auto* preview = dynamic_cast<reports::ReportPreview*>(&window);
        QVERIFY(preview);
        previewed = true;
        if (look)
            look(*preview);
    });
    reports::ShowReport(environment, state, report, choice, title);
    return previewed;
}

// The rows a showing prints, by their first column; {"not shown"} when no preview opened.
inline QStringList printedBy(reports::DataEnvironment1& environment, reports::Report report,
                             const reports::FilterChoice& choice,
                             const data::SignInState& state = administrator()) {
    QStringList printed{"not shown"};
    showReport(
        environment, state, report, choice, std::nullopt,
        [&](reports::ReportPreview& preview) { printed = printedFirstColumn(preview.document()); });
    return printed;
}
