/*
 * Formats quantities as plain decimal text and builds the SQL that rounds them, both to
 * quantityDecimals places.
 */
#include "data/Quantities.h"

#include <charconv>

namespace data {

std::string_view quantityText(double value, QuantityBuffer& buffer) {
    // Fixed format writes all four decimals, which are then trimmed: 2.5 goes from 2.5000 to 2.5,
    // and 5 from 5.0000 through "5." to 5.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, quantityDecimals);
    std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    if (text.find('.') == std::string_view::npos)
        return text; // inf
    while (text.ends_with('0'))
        text.remove_suffix(1);
    if (text.ends_with('.'))
        text.remove_suffix(1);
    // A tiny negative such as -0.00001 is written as -0.0000 and trimmed to -0, so the sign is
    // dropped here.
    return text == "-0" ? std::string_view("0") : text;
}

QString quantityText(double value) {
    QuantityBuffer buffer;
    const std::string_view text = quantityText(value, buffer);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString keptQuantity(const QString& expression) {
    return QString("round(%1, %2)").arg(expression, QString::number(quantityDecimals));
}

} // namespace data
