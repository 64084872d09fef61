#include "reports/ShowReport.h"

#include "data/RequestDenied.h"
#include "platform/DateTexts.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "reports/DataEnvironment1.h"
#include "reports/ReportDesigns.h"
#include "reports/ReportPrinting.h"

#include <QDate>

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
    ReportDocument document(std::move(design), std::move(*rows),
                            platform::longDate(QDate::currentDate()));
    {
        LongStep step("Laying out the report's pages...", caller);
        if (!document.layOut(ReportDocument::letterHeight, step.progress()))
            return;
    }
    ReportPreview preview(document, reportCaption(report) + " - Print Preview", caller);
    platform::showModal(preview);
}

} // namespace reports
