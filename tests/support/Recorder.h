#pragma once

#include "platform/MessageBox.h"

#include <QList>
#include <QQueue>

#include <functional>
#include <optional>

class QDialog;

// Records every message box while it lives and answers from a script (Yes or Ok by default).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    QList<platform::Message> messages;
    QQueue<platform::Answer> answers;
    QQueue<std::optional<QString>> inputs;
    QList<platform::InputRequest> inputRequests;
    // Called with each message as it is shown (after it is recorded).
    std::function<void(const platform::Message&)> onMessage;

    QStringList texts() const;
    const platform::Message& last() const { return messages.last(); }
    void clear() { messages.clear(); }
};

// Handles modal windows while it lives: each opening runs the next queued handler with the
// open window; with none queued the window is closed at once.
class ModalScript {
public:
    ModalScript();
    ~ModalScript();

    QQueue<std::function<void(QDialog&)>> handlers;
    int opened = 0;
};

// Observes the end of the program instead of quitting.
class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();

    int ends = 0;
};
