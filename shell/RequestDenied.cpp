/*
 * Tests of the signed-in state that answer true silently and otherwise show the refusal before
 * answering false, so that a caller has only to return.
 */
#include "shell/RequestDenied.h"

#include "platform/MessageBox.h"

namespace shell {

void denyRequest(const QStringList& lines) {
    platform::msgBox(lines, platform::Icon::Critical, "Request Denied");
}

bool signedInOrDenied(const data::SignInState& state) {
    if (data::isSignedIn(state))
        return true;
    denyRequest({"No user log-in the system.!", "Log - in first."});
    return false;
}

bool administratorOrDenied(const data::SignInState& state, const QStringList& refusal) {
    if (data::isAdministrator(state))
        return true;
    denyRequest(refusal);
    return false;
}

} // namespace shell
