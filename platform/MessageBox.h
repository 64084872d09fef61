#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

enum class Icon { Critical, Information, Exclamation, Question };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Message {
    QString text; // lines joined by line breaks
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    QString title; // the program's title when the caller gave none; "" stays empty
};

// Shows a modal message box and returns the button pressed. Without a title of its own it
// shows the program's title; an empty text ("") is an empty title.
Answer msgBox(const QString& text, Icon icon, const QString& title = {},
              Buttons buttons = Buttons::Ok);
Answer msgBox(const QStringList& lines, Icon icon, const QString& title = {},
              Buttons buttons = Buttons::Ok);

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

// Asks for one line of text; no value when the user cancels.
std::optional<QString> inputBox(const QString& prompt, const QString& title = {},
                                const QString& defaultText = {});

// Test hooks: while set, nothing is shown and the responder answers instead.
using MessageResponder = std::function<Answer(const Message&)>;
void setMessageResponder(MessageResponder responder);
using InputResponder = std::function<std::optional<QString>(const InputRequest&)>;
void setInputResponder(InputResponder responder);

} // namespace platform
