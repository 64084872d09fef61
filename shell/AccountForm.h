#pragma once

#include "shell/AccountWindow.h"

#include <vector>

namespace platform {
class PictureButton;
}

namespace shell {

// The account form shared by the administrator and limited-user windows: the name triple,
// user name, password and its verification, Save Details and Back to MainForm. Enter in a
// name box turns it to capitals and moves on; Enter in Verify Password saves when it agrees.
class AccountForm : public AccountWindow {
    Q_OBJECT
public:
    // The middle button: Retrieve Info. or Cancel.
    struct MiddleButton {
        QString toolTip;
        QString picture;
        int width;
    };

    AccountForm(const QString& title, const MiddleButton& middle, QWidget* parent);

    QLineEdit* Text4 = nullptr;                  // Lastname
    QLineEdit* Text5 = nullptr;                  // Firstname
    QLineEdit* Text6 = nullptr;                  // MI
    QLineEdit* Text1 = nullptr;                  // Username
    QLineEdit* Text2 = nullptr;                  // Password
    QLineEdit* Text3 = nullptr;                  // Verify Password
    platform::PictureButton* Command1 = nullptr; // Save Details
    platform::PictureButton* Command2 = nullptr; // the middle button
    platform::PictureButton* Command3 = nullptr; // Back to MainForm
    QLabel* Label5 = nullptr;                    // the heading title

protected:
    // Enter in MI, after the capitals; Enter in Password.
    virtual void nameTripleEntered() = 0;
    virtual void passwordEntered() = 0;
    // Save Details, by its click or by an agreeing verification.
    virtual void Command1_Click() = 0;

    // True, after telling the user, when any of the six boxes is empty.
    bool anyBoxEmpty() const;
    // False, after telling the user, when a box whose value is stored holds what cannot be.
    bool boxesStorable() const;
    // The six columns of an account row with the given level and stored password.
    std::vector<data::Assignment> accountRow(const QString& level, const QString& stored) const;
    void emptyBoxes();
    // After a write: re-query, disable Save Details, tell the user, close.
    void completeSave(const QStringList& message);
};

} // namespace shell
