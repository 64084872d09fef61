#pragma once

#include "data/Adodc.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"

class QLabel;
class QLineEdit;

namespace platform {
class PictureButton;
}

namespace shell {

// The unlock-code window: the current code, the new code and the new code again.
class frmChangeCode : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmChangeCode(const data::SignInState& state, QWidget* parent = nullptr);

    // Only a signed-in administrator may change the code; anyone else is told why not.
    static bool allows(const data::SignInState& state);

    QLabel* Image6 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text1 = nullptr;                  // current code
    QLineEdit* Text2 = nullptr;                  // new code
    QLineEdit* Text3 = nullptr;                  // new code again
    platform::PictureButton* Command1 = nullptr; // Save
    platform::PictureButton* Command2 = nullptr; // Back to Main

private:
    QLineEdit* addCodeBox(int top, int maxLength);
    bool currentCodeTest();
    void Text1_Enter();
    void Text3_Enter();
    void Command1_Click();

    const data::SignInState& state_;
    data::Adodc Adodc1; // UnlockerCode
};

} // namespace shell
