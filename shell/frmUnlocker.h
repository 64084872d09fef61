#pragma once

#include "data/Adodc.h"
#include "platform/FormWindow.h"

class QLabel;
class QLineEdit;

namespace shell {

class MainForm;

// The unlock window: the system stays locked until a stored unlock code is typed here.
class frmUnlocker : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmUnlocker(MainForm& mainForm);

    QLabel* Image3 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;

private:
    void Text1_Enter();

    MainForm& mainForm_;
    data::Adodc Adodc1; // UnlockerCode
};

} // namespace shell
