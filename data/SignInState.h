#pragma once

#include <QString>

namespace data {

inline const QString administratorLevel = "ADMINISTRATOR";
inline const QString limitedLevel = "LIMITED";

// Who is working: one for the run, held by the main window.
struct SignInState {
    QString UserLevel; // empty while nobody is signed in
    QString Lastname;
    QString Firstname;
    QString FullName;
    QString WorkDate;
    QString SchoolPresident;
    QString HrmoOfficer;
};

// Exactly "ADMINISTRATOR", letter case included; anything else is a limited user.
inline bool isAdministrator(const SignInState& state) {
    return state.UserLevel == administratorLevel;
}

inline bool isSignedIn(const SignInState& state) {
    return !state.UserLevel.isEmpty();
}

// "LAST, FIRST  M." with nothing trimmed.
inline QString displayName(const QString& lastname, const QString& firstname, const QString& mi) {
    return lastname + ", " + firstname + "  " + mi + ".";
}

} // namespace data
