/*
 * Each constructor here hands a lambda to a platform hook and each destructor sets that hook back
 * to an empty function. The lambdas capture this, so a recorder must stay at one address and
 * outlive every call made through its hook. Scripted replies leave their queues in the order they
 * were added.
 */
#include "Recorder.h"

#include "platform/Modal.h"
#include "platform/ProgramEnd.h"

#include <QDialog>

MessageRecorder::MessageRecorder() {
    platform::setMessageResponder([this](const platform::Message& message) {
        messages << message;
        if (onMessage)
            onMessage(message);
        // Checked only after onMessage has run, so that callback can still queue the answer to the
        // very message it receives.
        if (!answers.isEmpty())
            return answers.dequeue();
        return message.buttons == platform::Buttons::YesNo ? platform::Answer::Yes
                                                           : platform::Answer::Ok;
    });
    platform::setInputResponder([this](const platform::InputRequest& request) {
        inputRequests << request;
        // An empty queue and a queued std::nullopt give the same reply.
        return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
    });
}

MessageRecorder::~MessageRecorder() {
    platform::setMessageResponder({});
    platform::setInputResponder({});
}

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const auto& message : messages)
        result << message.text;
    return result;
}

ModalScript::ModalScript() {
    platform::setModalHook([this](QDialog& window) {
        ++opened;
        if (!handlers.isEmpty())
            handlers.dequeue()(window);
    });
}

ModalScript::~ModalScript() {
    platform::setModalHook({});
}

EndRecorder::EndRecorder() {
    platform::resetProgramEnding();
    platform::setProgramEndHook([this] { ++ends; });
}

EndRecorder::~EndRecorder() {
    platform::setProgramEndHook({});
    platform::resetProgramEnding();
}
