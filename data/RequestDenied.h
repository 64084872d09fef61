#pragma once

#include "data/SignInState.h"

#include <QStringList>

namespace data {

// Refuses a task with the lines given: critical icon, title "Request Denied".
void denyRequest(const QStringList& lines);

// The signed-in test of a task, at the moment of the task; a refusal is told to the user.
bool signedInOrDenied(const SignInState& state);

// The level test of a task, at the moment of the task; a limited user is told `refusal`.
bool administratorOrDenied(const SignInState& state, const QStringList& refusal);

} // namespace data
