#pragma once

#include <QString>

// Values of this installation that the program shows but never stores.
namespace shell::settings {

inline const QString programTitle = "Ledgrim";
inline const QString mainCaption = "Corvane Education Center - Ledgrim";
inline const QString statusTitle = "Corvane Education Center Ledgrim";
inline const QString creditLine = "Ledgrim stock system";
inline const QString creditToolTip = "Property office stock system";
inline const QString letterheadAddress = "Property Office, Corvane Education Center";
inline const QString letterheadTelephone = "Tel. (000) 000-0000";

} // namespace shell::settings
