#pragma once

#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/SignInState.h"
#include "shell/AttemptThrottle.h"
#include "shell/MainForm.h"
#include "shell/Shell.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>

// A fresh program folder, recorded messages, modal windows and program end, and the run.
// Members end in reverse order: the run's windows close before the database folder goes.
struct ShellRun {
    TestFolder folder;
    MessageRecorder messages;
    ModalScript modals;
    EndRecorder end;
    shell::Shell shell;
};

// Signs an account in on the run's main window as the sign-in does, menus included.
inline shell::MainForm& signInDirectly(shell::Shell& shell,
                                       const QString& level = data::administratorLevel,
                                       const QString& lastname = "SANTOS",
                                       const QString& firstname = "ANA", const QString& mi = "R") {
    shell::MainForm& form = shell.mainForm();
    form.signIn(level, lastname, firstname, mi);
    form.applySignedInSet();
    return form;
}

// Records the waits of the growing delay instead of waiting, with the number of messages
// shown before each wait. It starts, and restart() starts again, from no failures.
struct RecordedWaits {
    RecordedWaits() {
        shell::AttemptThrottle::instance().reset();
        shell::AttemptThrottle::instance().setWaiter([this](std::chrono::milliseconds delay) {
            delays << static_cast<int>(delay.count());
            if (messages)
                messagesBefore << static_cast<int>(messages->messages.size());
        });
    }
    ~RecordedWaits() {
        shell::AttemptThrottle::instance().setWaiter({});
        shell::AttemptThrottle::instance().reset();
    }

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

// Types the user name and the password, each followed by Enter, then clicks Log-in.
inline void attemptSignIn(QWidget& login, const QString& username, const QString& password) {
    QLineEdit* user = box(login, "Text1");
    QLineEdit* secret = box(login, "Text2");
    QTest::keyClicks(user, username);
    QTest::keyClick(user, Qt::Key_Return);
    QTest::keyClicks(secret, password);
    QTest::keyClick(secret, Qt::Key_Return);
    QTest::mouseClick(button(login, "Command1"), Qt::LeftButton);
}

// A menu pick through the item's shortcut, pressed on the active main window.
inline void pressShortcut(QWidget& main, const QKeySequence& keys) {
    const QKeyCombination combination = keys[0];
    QTest::keyClick(&main, combination.key(), combination.keyboardModifiers());
}

inline QStringList warningLines(int shownCount) {
    return {"W A R N I N G...",
            "You only have 3 attempts",
            "to input the correct Access,,Else,,",
            "System will automatically terminate!",
            "Invalid Username/Password input!",
            " ",
            "Log-in attempt = " + QString::number(shownCount)};
}
