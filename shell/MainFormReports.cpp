#include "shell/MainForm.h"

#include "reports/ShowReport.h"

#include <QAction>

namespace shell {

void MainForm::connectReportMenu() {
    const std::initializer_list<std::pair<const char*, void (MainForm::*)()>> handlers{
        {"mnuREmp", &MainForm::mnuREmp_Click}, {"mnuRSup", &MainForm::mnuRSup_Click},
        {"mnuRCS", &MainForm::mnuRCS_Click},   {"mnuRIR", &MainForm::mnuRIR_Click},
        {"mnuRRI", &MainForm::mnuRRI_Click},   {"mnuRII", &MainForm::mnuRII_Click},
        {"mnuRRet", &MainForm::mnuRRet_Click},
    };
    for (const auto& [name, handler] : handlers)
        connect(menus().item(name), &QAction::triggered, this, handler);
}

// The level test, then the item's option dialogue; an empty answer is titled with the
// caption as it reads when the message shows.
void MainForm::runReportOptions(const reports::OptionDialogue& dialogue) {
    if (!reports::reportsAllowed(state_))
        return;
    reports::runOptionDialogue(dialogue, reportCaller(), [this] { return caption(); });
}

void MainForm::mnuREmp_Click() {
    runReportOptions(reports::employeeOptions());
}

// No dialogue: the suppliers' report always lists every supplier.
void MainForm::mnuRSup_Click() {
    if (!reports::reportsAllowed(state_))
        return;
    reports::ShowReport(dataEnvironment_, state_, reports::Report::Supplier,
                        reports::FilterChoice::allRows(), std::nullopt, this);
}

void MainForm::mnuRCS_Click() {
    runReportOptions(reports::currentStocksOptions());
}

void MainForm::mnuRIR_Click() {
    runReportOptions(reports::itemsOptions());
}

void MainForm::mnuRRI_Click() {
    runReportOptions(reports::receivedItemsOptions());
}

void MainForm::mnuRII_Click() {
    runReportOptions(reports::issuedItemsOptions());
}

void MainForm::mnuRRet_Click() {
    runReportOptions(reports::returnedItemsOptions());
}

} // namespace shell
