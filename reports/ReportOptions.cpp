/*
 * Runs the numbered option dialogues that come before a report. Fixed tables pair a dialogue's
 * title and three lines with what choosing a line does: runOptionDialogue shows the lines,
 * chosenOption turns the typed answer into a number from 1 to 3, and runOption carries out the
 * entry at that place. An entry leads to a picker window, to ShowReport with all rows, or to a
 * second question whose answer becomes the filter clause. Each table is built at its first use and
 * shared from then on, so callers hold a reference to one constant object.
 */
#include "reports/ReportOptions.h"

#include "data/Names.h"
#include "data/RequestDenied.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "reports/ShowReport.h"
#include "reports/frmSelDep.h"
#include "reports/frmSelSup.h"

#include <QLabel>

namespace reports {

namespace {

namespace column = data::column;

// `column` must not be empty: a filled column is what makes runOption ask the second question, and
// an empty one would list all rows without asking.
ReportOption search(QString line, QStringList prompt, QString title, QString column,
                    bool answerIsTitleValue = false) {
    return {std::move(line),   std::move(prompt),  std::move(title),
            std::move(column), answerIsTitleValue, Picker::None};
}

// The empty column is the mark for all rows, so the prompt and title are never read and stay empty
// too.
ReportOption viewAll(QString line) {
    return {std::move(line), {}, {}, {}, false, Picker::None};
}

ReportOption picker(QString line, Picker window) {
    return {std::move(line), {}, {}, {}, false, window};
}

QStringList optionLines(const OptionDialogue& dialogue) {
    QStringList lines;
    for (const ReportOption& option : dialogue.options)
        lines << option.line;
    return lines;
}

// Expects a real picker: whatever is not Department ends in frmSelSup, so runOption sorts out None
// before it calls this.
void openPicker(Picker window, const ReportCaller& caller) {
    if (window == Picker::Department) {
        frmSelDep picker(caller);
        platform::showModal(picker);
        return;
    }
    frmSelSup picker(caller);
    // Both supplier choices open the same form. For receipts the text of Label4 is replaced, which
    // has to happen before the form is shown.
    if (window == Picker::SupplierReceipts)
        picker.Label4->setText(frmSelSup::receivedItemsMode);
    platform::showModal(picker);
}

// The picker is tested before the column because a picker entry has an empty column as well; the
// other way round it would show the whole report instead of the window.
void runOption(Report report, const ReportOption& option, const ReportCaller& caller) {
    if (option.picker != Picker::None) {
        openPicker(option.picker, caller);
        return;
    }
    if (option.column.isEmpty()) {
        ShowReport(caller.environment, caller.state, report, FilterChoice::allRows(), std::nullopt,
                   caller.window);
        return;
    }
    // Taken as typed: nothing trimmed or changed, and Cancel is an empty value.
    const QString answer = platform::inputBox(option.prompt.join('\n'), option.title).value_or("");
    // Employee option 2 answered with "SAN JUAN" filters Lastname by that text and also passes it
    // on as the title value. Searches without the flag pass nullopt, which leaves the report's
    // title value unset.
    ShowReport(
        caller.environment, caller.state, report, FilterChoice::clause(option.column, answer),
        option.answerIsTitleValue ? std::optional<QString>(answer) : std::nullopt, caller.window);
}

} // namespace

// An entry is found by its position, not by the number in its text, so the line reading "Type (2)"
// has to stay second in the array. The same holds for the tables below.
const OptionDialogue& employeeOptions() {
    static const OptionDialogue dialogue{
        Report::Employee,
        "Report Option",
        {picker("Type (1). View by Department.", Picker::Department),
         search("Type (2). View by Lastname.",
                {"Enter Employee Lastname :", "It should be Capitalized.", "Ex. SAN JUAN"},
                "View by Lastname", column::Emp::Lastname, true),
         search("Type (3). View by EmployeeID.", {"Enter Employee ID :", "Ex. KVA-1234"},
                "View by Employee ID", column::Emp::EmpID, true)}};
    return dialogue;
}

const OptionDialogue& currentStocksOptions() {
    static const OptionDialogue dialogue{
        Report::Inventory,
        "Search Option",
        {search("Type (1). View by Item Code.", {"Enter Item Code :", "Ex. IC-0001"},
                "Search by Item Code", column::Inventory::ItemCode),
         search("Type (2). View by Item Description.", {"Enter Item Description :"},
                "Search by Item Description", column::Inventory::Description),
         viewAll("Type (3). View All.")}};
    return dialogue;
}

const OptionDialogue& itemsOptions() {
    static const OptionDialogue dialogue{
        Report::Items,
        "Report Option",
        {picker("Type (1). View Items by Supplier.", Picker::SupplierItems),
         search("Type (2). View Item by Description.",
                {"Enter Item Description :", "Item Description must be complete", " ",
                 "Ex. AOC Monitor", "SAMSUNG MONITOR LCD"},
                "Search by Item Description", column::Items::ItemDescription),
         viewAll("Type (3). View All Items.")}};
    return dialogue;
}

const OptionDialogue& receivedItemsOptions() {
    static const OptionDialogue dialogue{
        Report::Receive,
        "Report Option",
        {picker("Type (1). View by Supplier.", Picker::SupplierReceipts),
         search("Type (2). View by Item Description.", {"Enter Item Description :"},
                "View by Item Description", column::Receive::Description),
         search("Type (3). View by Date Received.", {"Enter Date Received :", "Ex. 1/3/2009"},
                "Search by Date Received", column::Receive::DateReceived)}};
    return dialogue;
}

const OptionDialogue& issuedItemsOptions() {
    static const OptionDialogue dialogue{
        Report::ItemOut,
        "Search Option",
        {search("Type (1). View by Receiver.", {"Enter Receiver's Name :", " ", "Ex. DELA CRUZ"},
                "Search by Receiver", column::ItemOut::ReceivedBy),
         search("Type (2). View by Item Description.", {"Enter Item Description :"},
                "Search by Item Description", column::ItemOut::Description),
         search("Type (3). View by Date Issued.", {"Enter Date Issued :", "Ex. 1/3/2009"},
                "Search by Date Issued", column::ItemOut::DateIssue)}};
    return dialogue;
}

const OptionDialogue& returnedItemsOptions() {
    static const OptionDialogue dialogue{
        Report::ReturnItems,
        "Search Option",
        {search("Type (1). View by Returner.", {"Enter Returner's Name :", " ", "Ex. DELA CRUZ"},
                "Search by Returner", column::Return::ReturnedBy),
         search("Type (2). View by Item Description.", {"Enter Item Description :"},
                "Search by Item Description", column::Return::Description),
         search("Type (3). View by Date Returned.", {"Enter Date Returned :", "Ex. 1/3/2009"},
                "Search by Date Returned", column::Return::DateReturned)}};
    return dialogue;
}

// Reading the answer as a double lets "2.0" choose 2, while "1.5" is a number that equals none of
// the options and gives 0, as does "4" or "abc".
int chosenOption(const QString& answer) {
    bool isNumber = false;
    const double number = answer.toDouble(&isNumber);
    if (!isNumber)
        return 0;
    for (int option = 1; option <= 3; ++option)
        if (number == option)
            return option;
    return 0;
}

void runOptionDialogue(const OptionDialogue& dialogue, const ReportCaller& caller,
                       const std::function<QString()>& emptyAnswerTitle) {
    // Cancel and an empty answer both become an empty string here, so they end in the same
    // message.
    const QString answer =
        platform::inputBox(optionLines(dialogue).join('\n'), dialogue.title).value_or("");
    if (answer.isEmpty()) {
        platform::msgBox("No record to view.!", platform::Icon::Critical, emptyAnswerTitle());
        return;
    }
    const int option = chosenOption(answer);
    if (option == 0)
        return;
    // The options count from 1 and the array from 0: answer "3" runs options[2]. The zero case has
    // returned above, so the index stays within 0 to 2.
    runOption(dialogue.report, dialogue.options[static_cast<std::size_t>(option - 1)], caller);
}

// ShowReport makes the same check with the same words, so a report stays refused even where this
// one was not asked first. The wording should be kept alike in both places.
bool reportsAllowed(const data::SignInState& state) {
    return data::administratorOrDenied(state, {"You cannot view the Reports.!",
                                               "Please contact the ADMINISTRATOR of this system.",
                                               " ", "You are a LIMITED User."});
}

} // namespace reports
