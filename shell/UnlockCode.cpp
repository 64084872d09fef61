/*
 * Checks a typed unlock code against the database rows and tells whether a code exists at all. A
 * check re-queries the rows, waits on the shared throttle, scans, records the outcome and, after a
 * match, replaces a plain code with its stored form.
 */
#include "shell/UnlockCode.h"

#include "data/Credential.h"
#include "platform/MessageBox.h"
#include "shell/AttemptThrottle.h"

#include <QLineEdit>

namespace shell {

CodeCheck findMatchingCode(data::Adodc& codes, const QString& typed) {
    // A failed read returns before the throttle is touched, so it is not counted as a wrong code.
    if (!codes.Refresh())
        return CodeCheck::Unreadable;
    AttemptThrottle& throttle = AttemptThrottle::instance();
    throttle.beforeComparison();
    const bool matched = codes.scan({data::Condition::matchesSecret(unlockCodeColumn, typed)});
    throttle.recordResult(matched);
    if (!matched)
        return CodeCheck::NoMatch;
    // These calls name no row: they rely on the scan having left the matching row current, so
    // nothing may move the position in between.
    if (!data::credential::isStoredForm(codes.text(unlockCodeColumn))) {
        // A failed rewrite leaves the plain code for a later match; the match stands.
        const QString stored = data::credential::store(typed);
        if (!stored.isEmpty())
            codes.Update({data::Assignment{unlockCodeColumn, stored}});
    }
    return CodeCheck::Matched;
}

bool anyCodeSet(data::Adodc& codes) {
    if (!codes.Refresh())
        return false;
    // A null or empty code does not count, so a table with only such rows answers false.
    for (int row = 0; row < codes.RecordCount(); ++row)
        if (!codes.isNull(row, unlockCodeColumn) && !codes.text(row, unlockCodeColumn).isEmpty())
            return true;
    return false;
}

void refuseCode(QLineEdit* box) {
    platform::msgBox("Invalid Input.! Type mismatch.!", platform::Icon::Critical, "ERROR");
    box->clear();
    box->setFocus();
}

} // namespace shell
