#pragma once

#include "data/Names.h"

#include <QString>

#include <optional>

namespace data {

class Connection;

// The most digits a code's number may have.
inline constexpr int maxCodeDigits = 18;

// The code that follows the last code: the number it ends in plus one, after the prefix and
// zero-padded to at least four digits, so that 9999 is followed by 10000; the prefix and
// "0000" when there is no last code. The number is every digit the code ends in, at least four
// and at most maxCodeDigits of them; a last code that ends otherwise has no code after it.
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
// code of the prefix and four or more digits, by number (IC-10000 is above IC-9999), or after
// the code of the row added last. A code already held by a row is never offered: the rule
// steps past it. A failed read is shown to the user and leaves readOk false.
NextCode nextKeyCode(const KeyCodeRule& rule, Connection& connection);

} // namespace data
