#pragma once

#include "data/Adodc.h"
#include "platform/FormWindow.h"

class QLabel;
class QLineEdit;

namespace platform {
class PictureButton;
}

namespace shell {

class Shell;

// The sign-in window: the program's first window, and the one "Log-in....." opens again.
// Three failed attempts in one run end the program.
class LoginForm : public platform::FormWindow {
    Q_OBJECT
public:
    explicit LoginForm(Shell& shell, QWidget* parent = nullptr);

private:
    void buildControls();
    void Command1_Click();
    void Command2_Click();
    void signIn();
    void convertPlainPassword();
    void countFailure();

    Shell& shell_;
    data::Adodc Adodc1;

    QLabel* Label3 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    platform::PictureButton* Command1 = nullptr;
    platform::PictureButton* Command2 = nullptr;
    QLabel* Image1 = nullptr;
    // The failures of this opening, as decimal text.
    QLabel* lblfenn = nullptr;
};

} // namespace shell
