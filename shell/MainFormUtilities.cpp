#include "shell/MainForm.h"

#include "data/Backup.h"
#include "data/RequestDenied.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"

namespace shell {

namespace {

// The signed-in and level tests of the database tasks, at the moment of the task; `task`
// is "Back-up Database" or "Restore Database". Refusals are told to the user.
bool administratorMay(const data::SignInState& state, const QString& task) {
    return data::signedInOrDenied(state) &&
           data::administratorOrDenied(state, {"You have no priviledge to do the process.!",
                                               "Only the ADMINISTRATOR can " + task + ".", " ",
                                               "You are a LIMITED User."});
}

// Starts the first of the programs that can be started, or tells the user none could.
void startOneOf(const QStringList& programs, const QString& title, const QString& kind) {
    if (platform::startProgram(programs))
        return;
    platform::msgBox({QString("No %1 program was found or could be started.").arg(kind),
                      "Tried: " + programs.join(", ") + "."},
                     platform::Icon::Critical, title);
}

} // namespace

void MainForm::mnuUCalc_Click() {
    startOneOf(platform::calculatorPrograms(), "Calculator", "calculator");
}

void MainForm::mnuUNp_Click() {
    startOneOf(platform::editorPrograms(), "Notepad", "text editor");
}

void MainForm::mnuUDbBU_Click() {
    if (!administratorMay(state_, "Back-up Database"))
        return;
    if (const auto error = data::backUpDatabase()) {
        // No confirmation, not even one pending from an earlier back-up, follows a failure.
        Timer1.stop();
        platform::msgBox({"The database could not be backed up.", *error}, platform::Icon::Critical,
                         "Back-up Failed");
        return;
    }
    Timer1.start();
}

// Every connection is closed while the file is replaced; the officers' names are then read
// again, from the restored file or, after a failure, from the file left as it was.
void MainForm::mnuURD_Click() {
    if (!administratorMay(state_, "Restore Database"))
        return;
    closeOfficerData();
    const auto error = data::restoreDatabase();
    requeryOfficers();
    if (error) {
        Timer2.stop();
        platform::msgBox({"The database could not be restored.", *error}, platform::Icon::Critical,
                         "Restore Failed");
        return;
    }
    Timer2.start();
}

void MainForm::Timer1_Timer() {
    Timer1.stop();
    platform::msgBox("Back-up Database, Complete", platform::Icon::Information, caption());
}

void MainForm::Timer2_Timer() {
    Timer2.stop();
    platform::msgBox("Back-up Database has been restored!", platform::Icon::Information, caption());
}

} // namespace shell
