#pragma once

#include "reports/Report.h"
#include "reports/ReportDesign.h"

#include <QString>

#include <optional>

namespace reports {

// The report as designed: letterhead, page header with its title and column headings,
// detail row, page footer with the three signatories, the date and the page numbers. The
// title value and the signatory names are empty until ShowReport writes them.
ReportDesign reportDesign(Report report);

// The label that shows a title value ("Section2.Label15" for Employee, "Section2.Label5" for
// Items); none for the reports that have no such label.
std::optional<QString> titleValueLabel(Report report);

// The signatory labels of the page footer.
inline const QString preparedByLabel = "Section3.Label17";
inline const QString checkedByLabel = "Section3.Label18";
inline const QString approvedByLabel = "Section3.Label19";
// The title under the middle signatory: "HRMO Officer" or "Department DEAN".
inline const QString middleTitleLabel = "Section3.Label31";

} // namespace reports
