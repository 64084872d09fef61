#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace data {

// Every REAL column holds a quantity (Qty and the Inventory amounts). Quantities are kept to
// this many decimals: a typed quantity is rounded to them, and so is every quantity written,
// so that sums of fractions stay the numbers they show (0.3 - 0.1 is kept as 0.2, not as
// 0.1999999999999999).
constexpr int quantityDecimals = 4;

// A quantity as it is shown: plain decimal, rounded to quantityDecimals decimals, without
// trailing zeros, exponent or a minus before zero, the same under every locale: 5, 2.5, -5,
// 0.2 for 0.1999999999999999, 0 for 5.55e-17, 100000000000000000000 for 1e20.
QString quantityText(double value);

// The same text written into a buffer, for readers that keep UTF-8; the part of the buffer
// written. The buffer holds the longest such text: a sign, 309 digits, the point, decimals.
using QuantityBuffer = std::array<char, 330>;
std::string_view quantityText(double value, QuantityBuffer& buffer);

// SQL text that rounds the SQL expression to quantityDecimals decimals, for a quantity
// written: round(expression, 4).
QString keptQuantity(const QString& expression);

} // namespace data
