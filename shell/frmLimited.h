#pragma once

#include "shell/AccountForm.h"

namespace shell {

// Registration of a limited account from the signed-out main window. The Enter chain refuses
// a name triple that any account already has, and a user name together with a password that
// an account already has.
class frmLimited : public AccountForm {
    Q_OBJECT
public:
    explicit frmLimited(QWidget* parent = nullptr);

    // The name test and the account test.
    void SearchDuplicate();
    void SearchUserExist();

private:
    void nameTripleEntered() override { SearchDuplicate(); }
    void passwordEntered() override { SearchUserExist(); }
    void Command1_Click() override;
};

} // namespace shell
