/*
 * Holds the fixed texts that identify this installation, as constants compiled into the program.
 * They are inline so that all including files share one object for each text; a plain const would
 * give every file its own copies. Changing a text means rebuilding whatever includes the header.
 */
#pragma once

#include <QString>

// Values of this installation that the program shows but never stores.
namespace platform::settings {

// Shares its name with the function platform::programTitle(), which does not read it; write
// settings::programTitle from namespace platform to get this constant.
inline const QString programTitle = "Ledgrim";
inline const QString mainCaption = "Corvane Education Center - Ledgrim";
inline const QString statusTitle = "Corvane Education Center Ledgrim";
inline const QString creditLine = "Ledgrim stock system";
inline const QString creditToolTip = "Property office stock system";
inline const QString letterheadAddress = "Property Office, Corvane Education Center";
// The number alone: the letterhead prints it after "Tel # : ".
inline const QString letterheadTelephone = "(000) 000-0000";

// The about and help windows: team, contact, credit and rights texts of this installation.
struct TeamMember {
    QString surname;
    QString name;
    QString course;
    QString address;
    // Plain text rather than a date type, so it can also hold "Not given".
    QString birthDate;
    QString birthPlace;
    QString mobile;
    QString photo; // a picture's name
};

inline const QString teamName = "The Ledgrim development team";
// Values fill TeamMember by position, and since every field is a QString, a swapped pair still
// compiles. The last one, "logo", is a picture name that picture() turns into
// ":/pictures/logo.png".
inline const TeamMember developmentTeam[] = {
    {"Member 1", "Member 1 of the Ledgrim development team", "Not given", "Not given", "Not given",
     "Not given", "Not given", "logo"},
    {"Member 2", "Member 2 of the Ledgrim development team", "Not given", "Not given", "Not given",
     "Not given", "Not given", "logo"},
    {"Member 3", "Member 3 of the Ledgrim development team", "Not given", "Not given", "Not given",
     "Not given", "Not given", "logo"},
    {"Member 4", "Member 4 of the Ledgrim development team", "Not given", "Not given", "Not given",
     "Not given", "Not given", "logo"},
    {"Member 5", "Member 5 of the Ledgrim development team", "Not given", "Not given", "Not given",
     "Not given", "Not given", "logo"},
};
// A bare address without a mailto: scheme, whereas developerUrl includes its scheme.
inline const QString developerMail = "support@example.org";
inline const QString developerUrl = "https://example.org";
inline const QString authorLine = "Ledgrim stock system by the Ledgrim development team";
inline const QString rightsNotice = "Copyright (C) The Ledgrim development team";
inline const QString makerCredit = "Made by the Ledgrim development team";
inline const QString projectOrigin =
    "Ledgrim was written for the property office of Corvane Education Center.";
// The two literals join into one string, so the space ending the first keeps "or" and "in" apart.
inline const QString copyingWarning =
    "Warning: this program is protected by copyright. Copying or distributing it, in whole or "
    "in part, without the written permission of its makers is not allowed.";
inline const QString introRightsLine = "All rights reserved, the Ledgrim development team";
inline const QString programmerSentence =
    "For questions about the system, write to its programmer:";
inline const QString programmerName = "The Ledgrim development team";
inline const QString programmerAddress1 = "Property Office";
inline const QString programmerAddress2 = "Corvane Education Center";

} // namespace platform::settings
