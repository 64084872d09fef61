#pragma once

#include <QString>

#include <optional>

namespace stock {

// The one reading of a quantity typed in a stock window: an optionally signed decimal number
// with an optional fraction ("5", "-5", "+2.5", "2.", ".5"), blanks allowed around it. Nothing
// else is a number: no thousands separator or decimal comma, no exponent, no currency sign,
// no blank inside it, and a point or a sign alone is no number. The number is kept to
// data::quantityDecimals decimals, rounded half away from zero on the digits typed
// ("0.12345" is 0.1235). The value returned is the one a window tests, stores in Qty and
// posts; minus zero reads as zero.
std::optional<double> parseQuantity(const QString& text);

// The number a stock display shows: its text read as a quantity, an empty text as 0. The
// windows test quantities against this number, never against the stored one it was shown
// from.
double shownQuantity(const QString& text);

} // namespace stock
