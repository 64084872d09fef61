#pragma once

#include "data/SignInState.h"
#include "shell/AccountForm.h"

namespace shell {

// The administrator account window: adds an administrator account, or rewrites the account
// of any level whose last name, first name and middle initial are typed as an administrator
// account with the new user name and password.
class frmAdmin : public AccountForm {
    Q_OBJECT
public:
    frmAdmin(const data::SignInState& state, QWidget* parent = nullptr);

    // The refusal of the administrator's account to a limited user.
    static void refuseLimitedUser();

private:
    void nameTripleEntered() override;
    void passwordEntered() override;
    void Command1_Click() override;
    void Command2_Click();

    const data::SignInState& state_;
};

} // namespace shell
