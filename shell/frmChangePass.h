#pragma once

#include "shell/AccountWindow.h"

namespace platform {
class PictureButton;
}

namespace shell {

// Replaces the password of the account whose user name and current password are typed,
// whoever is signed in.
class frmChangePass : public AccountWindow {
    Q_OBJECT
public:
    explicit frmChangePass(QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;                  // Username
    QLineEdit* Text2 = nullptr;                  // Old password
    QLineEdit* Text3 = nullptr;                  // New password
    QLineEdit* Text4 = nullptr;                  // Verify password
    platform::PictureButton* Command2 = nullptr; // Save
    platform::PictureButton* Command3 = nullptr; // Cancel
    platform::PictureButton* Command4 = nullptr; // Back to Main
    QLabel* Label7 = nullptr;                    // the heading title
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;

    // The old-password test; the verify check, which saves; emptying the four boxes.
    void SearchPass();
    void PasswordMatch();
    void cleartextarea();

private:
    void Command2_Click();
};

} // namespace shell
