#include "data/Quantities.h"

#include <charconv>

namespace data {

QString quantityText(double value) {
    // The longest fixed text of a double: a sign, 309 digits, the point and the decimals.
    char buffer[330];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       std::chars_format::fixed, quantityDecimals);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
    if (!text.contains('.'))
        return text; // inf
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QString("0") : text;
}

QString keptQuantity(const QString& expression) {
    return QString("round(%1, %2)").arg(expression, QString::number(quantityDecimals));
}

} // namespace data
