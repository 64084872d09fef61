#pragma once

#include "data/SignInState.h"
#include "reports/Report.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QWidget;

namespace reports {

class DataEnvironment1;

// Where a report path runs: the run's data environment, the signed-in state the report is
// signed from, and the window its dialogues, pickers and preview show over.
struct ReportCaller {
    DataEnvironment1& environment;
    const data::SignInState& state;
    QWidget* window;
};

// The window an option hands the choice over to.
enum class Picker { None, Department, SupplierItems, SupplierReceipts };

// One numbered view of an option dialogue. A view with a column asks a second question and
// narrows the report to the answer; one without a column lists every row; one with a picker
// opens the picker instead.
struct ReportOption {
    QString line; // "Type (1). View by Item Code."
    QStringList prompt;
    QString title;
    QString column;
    bool answerIsTitleValue = false;
    Picker picker = Picker::None;
};

struct OptionDialogue {
    Report report;
    QString title; // "Search Option" or "Report Option"
    std::array<ReportOption, 3> options;
};

// The dialogues of the Reports menu's items with options.
const OptionDialogue& employeeOptions();
const OptionDialogue& currentStocksOptions();
const OptionDialogue& itemsOptions();
const OptionDialogue& receivedItemsOptions();
const OptionDialogue& issuedItemsOptions();
const OptionDialogue& returnedItemsOptions();

// The option an answer chooses: the answer read as a number and compared with 1, 2 and 3
// ("01" chooses 1); 0 when it reads as no number or as another one.
int chosenOption(const QString& answer);

// Asks which view the user wants and runs it. An empty or cancelled answer shows "No record
// to view.!" titled `emptyAnswerTitle()` as it reads at that moment; an answer that chooses
// no option ends without a word. The second question's answer is taken as typed, an empty or
// cancelled one included.
void runOptionDialogue(const OptionDialogue& dialogue, const ReportCaller& caller,
                       const std::function<QString()>& emptyAnswerTitle);

// The Reports menu's refusal of a user who is not an administrator; true for an administrator.
bool reportsAllowed(const data::SignInState& state);

} // namespace reports
