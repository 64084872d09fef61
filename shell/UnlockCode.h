#pragma once

#include "data/Adodc.h"

#include <QString>

class QLineEdit;

namespace shell {

// The code is reached only by its position.
constexpr int unlockCodeColumn = 0;

enum class CodeCheck { Matched, NoMatch, Unreadable };

// Re-queries the unlock codes and scans them from the first row for one that the typed text
// matches; a matching plain code is rewritten in the stored form. The comparison waits as the
// failed comparisons so far require. Unreadable: the data control has told the user.
CodeCheck findMatchingCode(data::Adodc& codes, const QString& typed);

// True when at least one row holds a code. False when none does or the rows cannot be read.
bool anyCodeSet(data::Adodc& codes);

// A code that matches no row: the message, then the box is emptied and takes the focus.
void refuseCode(QLineEdit* box);

} // namespace shell
