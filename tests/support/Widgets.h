#pragma once

#include "platform/MessageBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

// A window's control by its name; the test stops when the window has none.
template <typename Control> Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

inline QLineEdit* box(const QWidget& window, const char* name) {
    return control<QLineEdit>(window, name);
}

inline QPushButton* button(const QWidget& window, const char* name) {
    return control<QPushButton>(window, name);
}

// Shows the window and makes it the active one, so focus and shortcuts act as for a user.
inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A message as one line of icon, title and text, so that one comparison shows all three.
inline QString described(platform::Icon icon, const QString& title, const QString& text) {
    static const char* icons[] = {"critical", "information", "exclamation", "question"};
    return QString("%1 | %2 | %3").arg(icons[static_cast<int>(icon)], title, text);
}
inline QString described(const platform::Message& message) {
    return described(message.icon, message.title, message.text);
}

// Pastes the text over the box's text as a user does: through the clipboard and Ctrl+V.
inline void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), text);
}

// The refusal of a save whose box, by its caption, holds what cannot be stored.
inline QString cannotBeStored(const QString& caption) {
    return described(platform::Icon::Critical, "Invalid Input",
                     caption + " holds a character that cannot be stored (a tab, line break or "
                               "control character).");
}
