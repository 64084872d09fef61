/*
 * Tests the sign-in state passed in and returns whether a task may go on; a failed test shows the
 * refusal before returning false, so a caller need only stop.
 */
#include "data/RequestDenied.h"

#include "platform/MessageBox.h"

namespace data {

void denyRequest(const QStringList& lines) {
    platform::msgBox(lines, platform::Icon::Critical, "Request Denied");
}

bool signedInOrDenied(const SignInState& state) {
    if (isSignedIn(state))
        return true;
    denyRequest({"No user log-in the system.!", "Log - in first."});
    return false;
}

bool administratorOrDenied(const SignInState& state, const QStringList& refusal) {
    if (isAdministrator(state))
        return true;
    denyRequest(refusal);
    return false;
}

} // namespace data
