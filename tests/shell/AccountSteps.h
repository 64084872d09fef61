#pragma once

#include "ShellSteps.h"

#include "data/Credential.h"

#include <QApplication>
#include <QDialog>

#include <vector>

// A run for the account windows: fresh database, recorders, and the main window.
struct AccountRun {
    RecordedWaits waits;
    ShellRun run;

    shell::MainForm& main() { return run.shell.mainForm(); }

    // Signs an account in the way the sign-in does, menus included.
    shell::MainForm& signedIn(const QString& level, const QString& lastname = "SANTOS",
                              const QString& firstname = "ANA", const QString& mi = "R") {
        return signInDirectly(run.shell, level, lastname, firstname, mi);
    }

    // Adds an account row; the password is stored as given (plain) unless hashed is set.
    void addAccount(const QString& lastname, const QString& firstname, const QString& mi,
                    const QString& username, const QString& password, const QString& level,
                    bool hashed = true) const {
        run.folder.exec("INSERT INTO Table1 VALUES (?, ?, ?, ?, ?, ?)",
                        {lastname, firstname, mi, username,
                         hashed ? data::credential::store(password) : password, level});
    }

    QList<QVariantList> accounts() const {
        return run.folder.rows("SELECT Lastname, Firstname, MI, username, userlevel FROM Table1 "
                               "ORDER BY rowid");
    }
    QString storedPassword(int rowid) const {
        return run.folder.scalar("SELECT password FROM Table1 WHERE rowid = ?", {rowid}).toString();
    }

    // Picks the menu item; while its window is open, the step acts on it.
    template <typename Window, typename Step> void pick(const char* item, Step step) {
        run.modals.handlers.enqueue([step](QDialog& dialog) {
            auto* window = qobject_cast<Window*>(&dialog);
            QVERIFY(window);
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            step(*window);
        });
        main().menus().item(item)->trigger();
    }
};

// Types into the box that has the focus, then presses Enter there.
inline void typeEnter(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClicks(focused, text);
    QTest::keyClick(focused, Qt::Key_Return);
}

inline bool matches(const QString& typed, const QString& stored) {
    return data::credential::match(typed, stored).matched;
}
