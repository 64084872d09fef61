#include "reports/ShowReport.h"

#include "data/RequestDenied.h"
#include "platform/DateTexts.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "reports/DataEnvironment1.h"
#include "reports/ReportDesigns.h"
#include "reports/ReportPreview.h"
#include "reports/ReportPrinting.h"

#include <QDate>

#include <malloc.h>

namespace reports {

namespace {

// The report as its menu names it, for the preview's title and the messages.
QString reportCaption(Report report) {
    switch (report) {
    case Report::Employee:
        return "Employee";
    case Report::Supplier:
        return "Suppliers";
    case Report::Items:
        return "Items";
    case Report::Inventory:
        return "Current Stocks";
    case Report::Receive:
        return "Received Items";
    case Report::ItemOut:
        return "Issued Items";
    case Report::ReturnItems:
        break;
    }
    return "Returned Items";
}

// Lays the report out on Letter paper and shows it in its preview until that is closed;
// nothing is shown when the layout is cancelled.
void showPreview(ReportDocument document, const QString& caption, QWidget* caller) {
    {
        LongStep step("Laying out the report's pages...", caller);
        if (!document.layOut(ReportDocument::letterHeight, step.progress()))
            return;
    }
    ReportPreview preview(document, caption, caller);
    platform::showModal(preview);
}

} // namespace

void ShowReport(DataEnvironment1& environment, const data::SignInState& state, Report report,
                const FilterChoice& filter, const std::optional<QString>& titleValue,
                QWidget* caller) {
    if (!data::administratorOrDenied(state, {"You cannot view the Reports.!",
                                             "Please contact the ADMINISTRATOR of this system.",
                                             " ", "You are a LIMITED User."}))
        return;
    ReportDesign design = reportDesign(report);
    if (const auto label = titleValueLabel(report); label && titleValue)
        design.setCaption(*label, *titleValue);
    design.setCaption(preparedByLabel, state.FullName);
    design.setCaption(checkedByLabel, state.HrmoOfficer);
    design.setCaption(approvedByLabel, state.SchoolPresident);

    QString error;
    std::optional<Recordset> rows =
        environment.refresh(environment.command(report), filter, &error);
    if (!rows) {
        platform::msgBox(
            {QString("The %1 report cannot be shown.").arg(reportCaption(report)), error},
            platform::Icon::Critical, "Report Failed");
        return;
    }
    showPreview(ReportDocument(std::move(design), std::move(*rows),
                               platform::longDate(QDate::currentDate())),
                reportCaption(report), caller);
    // The rows and pages of a large report are given back to the system, not kept for the
    // next one.
    malloc_trim(0);
}

} // namespace reports
