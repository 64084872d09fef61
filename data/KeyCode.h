#pragma once

#include "data/Names.h"

#include <QString>

#include <optional>

namespace data {

class Connection;

// The code that follows the last code: its last four digits plus one, zero-padded after the
// prefix; the prefix and "0000" when there is no last code. No code past 9999, and none for
// a last code that does not end in four digits.
std::optional<QString> codeAfter(const QString& prefix, const std::optional<QString>& lastCode);

struct KeyCodeRule {
    QString prefix;
    QString table;
    QString column;
    enum class Last { HighestCode, LastAdded } last;
};

inline const KeyCodeRule itemCodes{"IC-", table::Items, column::Items::ItemCode,
                                   KeyCodeRule::Last::HighestCode};
inline const KeyCodeRule supplierCodes{"SUP-", table::Supplier, column::Supplier::SupplierCode,
                                       KeyCodeRule::Last::HighestCode};
inline const KeyCodeRule employeeCodes{"KVA-", table::Emp, column::Emp::EmpID,
                                       KeyCodeRule::Last::LastAdded};
inline const KeyCodeRule issueCodes{"INO-", table::ItemOut, column::ItemOut::TransNo,
                                    KeyCodeRule::Last::LastAdded};
inline const KeyCodeRule returnCodes{"RNO-", table::Return, column::Return::TransNo,
                                     KeyCodeRule::Last::LastAdded};

struct NextCode {
    bool readOk = false;         // false: the table could not be read (already reported)
    std::optional<QString> code; // no value: no free code can be handed out
};

// The next code over the whole table, whatever a window's search shows: after the highest
// code of the prefix and four digits, or after the code of the row added last. A code
// already held by a row is never offered: the rule steps past it. A failed read is shown to
// the user and leaves readOk false.
NextCode nextKeyCode(const KeyCodeRule& rule, Connection& connection);

} // namespace data
