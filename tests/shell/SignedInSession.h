#pragma once

#include "ShellSteps.h"

#include "data/Credential.h"

#include <QMap>
#include <QStringList>

// A fresh database, a main window with a signed-in user, and the recorders of its messages and
// modal windows.
struct SignedInSession : ShellRun {
    explicit SignedInSession(const QString& level = data::administratorLevel)
        : form(signInDirectly(shell, level)) {}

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

    shell::MainForm& form;
};

// True when the stored value is in the stored form and the typed code matches it.
inline bool storedAs(const QString& stored, const QString& typed) {
    return data::credential::isStoredForm(stored) && data::credential::match(typed, stored).matched;
}
