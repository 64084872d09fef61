#pragma once

#include "data/SignInState.h"

#include <QStringList>

namespace shell {

// Refuses a task with the lines given: critical icon, title "Request Denied".
void denyRequest(const QStringList& lines);

// The signed-in test of a task, at the moment of the task; a refusal is told to the user.
bool signedInOrDenied(const data::SignInState& state);

// The level test of a task, at the moment of the task; a limited user is told `refusal`.
bool administratorOrDenied(const data::SignInState& state, const QStringList& refusal);

} // namespace shell
