#pragma once

#include "data/SignInState.h"
#include "reports/Filter.h"
#include "reports/Report.h"

#include <QString>

#include <optional>

class QWidget;

namespace reports {

class DataEnvironment1;

// Every path that prints a report comes through here. In order:
// 0. a user who is not an administrator is refused ("Request Denied") and nothing else
//    happens, whichever window called;
// 1. the filter choice is applied to the report's command (a clause, all rows, unchanged);
// 2. the title value, if given, becomes the caption of the title-value label (Employee:
//    Section2.Label15, Items: Section2.Label5; other reports have none); otherwise it stays
//    empty;
// 3. the signatories are written from `state` as it is now: Section3.Label17 := FullName,
//    Section3.Label18 := HrmoOfficer, Section3.Label19 := SchoolPresident;
// 4. the command's rows are read again from the database, under its filter;
// 5. the report is laid out on Letter paper (a cancel in its progress window ends the showing
//    there, with no message) and shown in its preview (ReportPreview.h), modally over
//    `caller`, from its first page; the user prints (to a printer or a PDF file), zooms and
//    pages there. Returns when the preview is closed; its rows and pages are released then.
// A step that fails shows the user what failed and skips the later ones: the report is not
// shown and the command's filter stays as it was.
void ShowReport(DataEnvironment1& environment, const data::SignInState& state, Report report,
                const FilterChoice& filter, const std::optional<QString>& titleValue = std::nullopt,
                QWidget* caller = nullptr);

} // namespace reports
