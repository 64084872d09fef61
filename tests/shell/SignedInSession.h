#pragma once

#include "Recorder.h"
#include "TestFolder.h"

#include "data/Credential.h"
#include "data/SignInState.h"
#include "shell/AttemptThrottle.h"
#include "shell/MainForm.h"
#include "shell/Shell.h"

#include <QAction>
#include <QMap>
#include <QStringList>
#include <QTest>

#include <chrono>

// A fresh database, a main window with a signed-in user, and the recorders of its messages and
// modal windows.
struct SignedInSession {
    explicit SignedInSession(const QString& level = data::administratorLevel)
        : form(shell.mainForm()) {
        form.signIn(level, "SANTOS", "ANA", "R");
        form.applySignedInSet();
    }

    // Picks a menu item as a click would; a disabled item does nothing.
    void pick(const QString& name) { form.menus().item(name)->trigger(); }

    // The own enabled flag of every menu and item.
    QMap<QString, bool> flags() {
        static const QStringList names{
            "mnuF",    "mnuFOpen", "mnuFRI",   "mnuFII",     "mnuFRIs",  "mnuFAdd",  "mnuMSup",
            "mnuFEI",  "mnuMDep",  "mnuFLI",   "mnuLO",      "mnuFTour", "mnuFExit", "mnuM",
            "mnuFOCS", "mnuMPDb",  "mnuMCAUC", "mnuMChange", "mnuMCAd",  "mnuTCUC",  "mnuMCHRO",
            "mnuMCSP", "mnuT",     "mnuTLSys", "mnuTULSys",  "mnuR",     "mnuREmp",  "mnuRSup",
            "mnuRM",   "mnuRCS",   "mnuRIR",   "mnuRT",      "mnuRRI",   "mnuRII",   "mnuRRet",
            "mnuU",    "mnuUCalc", "mnuUNp",   "mnuUDb",     "mnuUDbBU", "mnuURD",   "mnuA",
            "mnuAU",   "mnuAS",    "mnuHelp",  "mnuHhi"};
        QMap<QString, bool> result;
        for (const QString& name : names)
            result.insert(name, form.menus().isEnabled(name));
        return result;
    }

    // The stored unlock codes in table order.
    QStringList storedCodes() const {
        QStringList codes;
        for (const auto& row : folder.rows("SELECT Code FROM UnlockerCode ORDER BY rowid"))
            codes << row.first().toString();
        return codes;
    }

    TestFolder folder;
    shell::Shell shell;
    shell::MainForm& form;
    MessageRecorder messages;
    ModalScript modals;
};

// A message as one line of icon, title and text, so that one comparison shows all three.
inline QString described(platform::Icon icon, const QString& title, const QString& text) {
    static const char* icons[] = {"critical", "information", "exclamation", "question"};
    return QString("%1 | %2 | %3").arg(icons[static_cast<int>(icon)], title, text);
}
inline QString described(const platform::Message& message) {
    return described(message.icon, message.title, message.text);
}

// True when the stored value is in the stored form and the typed code matches it.
inline bool storedAs(const QString& stored, const QString& typed) {
    return data::credential::isStoredForm(stored) && data::credential::match(typed, stored).matched;
}

// Records the waits of the growing delay instead of waiting, with the number of messages
// shown before each wait. restart() starts again from no failures.
struct RecordedWaits {
    RecordedWaits() {
        shell::AttemptThrottle::instance().setWaiter([this](std::chrono::milliseconds delay) {
            delays << static_cast<int>(delay.count());
            if (messages)
                messagesBefore << static_cast<int>(messages->messages.size());
        });
    }
    ~RecordedWaits() { shell::AttemptThrottle::instance().setWaiter({}); }

    void restart() {
        shell::AttemptThrottle::instance().reset();
        delays.clear();
        messagesBefore.clear();
        messages = nullptr;
    }

    QList<int> delays;
    QList<int> messagesBefore;
    const MessageRecorder* messages = nullptr;
};
