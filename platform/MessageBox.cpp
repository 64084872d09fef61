/*
 * Shows message and input boxes, or hands the request to a responder when one is set. Both paths
 * start from the same filled-in request, so a responder receives the title that a user would be
 * shown. The responders live in function-local statics, created at first use, and an empty
 * std::function means the real dialog is shown.
 */
#include "platform/MessageBox.h"

#include "platform/KeyboardHandBack.h"
#include "platform/ProgramInfo.h"
#include "platform/WindowTitle.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

MessageResponder& messageResponder() {
    static MessageResponder responder;
    return responder;
}

InputResponder& inputResponder() {
    static InputResponder responder;
    return responder;
}

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer msgBox(const QString& text, Icon icon, const QString& title, Buttons buttons) {
    // Only a null title is replaced: QString() becomes the program's title, while "" is not null
    // and stays empty.
    const Message message{text, icon, buttons, title.isNull() ? programTitle() : title};
    if (messageResponder())
        return messageResponder()(message);

    const KeyboardHandBack handBack;
    QMessageBox box(toQt(icon), {}, message.text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                              : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Must come before exec, because an empty title is handled by a filter that acts on the show
    // event.
    setShownTitle(box, message.title);
    // The box sizes itself to its text; a row as wide as its title keeps the title whole.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleBarWidth(message.title), 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    const int pressed = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Anything but Yes counts as No, so dismissing the box never confirms the question.
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer msgBox(const QStringList& lines, Icon icon, const QString& title, Buttons buttons) {
    return msgBox(lines.join('\n'), icon, title, buttons);
}

std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                const QString& defaultText) {
    // Unlike msgBox, this tests isEmpty, so "" also gets the program's title.
    const InputRequest request{prompt, title.isEmpty() ? programTitle() : title, defaultText};
    if (inputResponder())
        return inputResponder()(request);

    const KeyboardHandBack handBack;
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, request.prompt,
                              QLineEdit::Normal, request.defaultText, &ok);
    // ok separates cancelling from accepting an empty line, which returns an empty string rather
    // than no value.
    if (!ok)
        return std::nullopt;
    return text;
}

void setMessageResponder(MessageResponder responder) {
    messageResponder() = std::move(responder);
}

void setInputResponder(InputResponder responder) {
    inputResponder() = std::move(responder);
}

} // namespace platform
