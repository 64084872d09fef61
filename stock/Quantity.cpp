/*
 * Reads typed text as a quantity, rounding on the characters rather than on a binary number.
 * parseQuantity splits the text into sign, whole digits and fraction digits, keptDigits rounds
 * those, and the finished digit string alone becomes a double. shownQuantity takes the same path,
 * so a shown number and a typed one compare on equal terms.
 */
#include "stock/Quantity.h"

#include "data/Quantities.h"

#include <QLocale>

#include <cmath>

namespace stock {

namespace {

// Plain ASCII digits only: keptDigits rounds up by adding one to the character code.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Blanks a person may leave around a number: spaces and tabs.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The digits of a number kept to the decimals of a quantity, rounded half away from zero,
// with the point in place: "12" and "3456" for 12.3456, "0" and "35" for 0.345 at 2.
QString keptDigits(QStringView whole, QStringView fraction) {
    constexpr qsizetype decimals = data::quantityDecimals;
    QString digits = whole.toString() + fraction.left(decimals).toString();
    digits += QString(decimals - std::min(fraction.size(), decimals), u'0');
    if (fraction.size() > decimals && fraction[decimals] >= u'5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == u'9')
            digits[i--] = u'0';
        // A carry past the first digit needs a new one: "9" and "996" at 2 decimals go from 999 to
        // 000 to 1000, and the point makes that 10.00.
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    digits.insert(digits.size() - decimals, u'.');
    return digits;
}

} // namespace

std::optional<double> parseQuantity(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    qsizetype i = begin;
    const bool negative = i < end && text[i] == u'-';
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype wholeBegin = i;
    while (i < end && isDigit(text[i]))
        ++i;
    const QStringView whole = QStringView(text).sliced(wholeBegin, i - wholeBegin);
    QStringView fraction;
    if (i < end && text[i] == u'.') {
        const qsizetype fractionBegin = ++i;
        while (i < end && isDigit(text[i]))
            ++i;
        fraction = QStringView(text).sliced(fractionBegin, i - fractionBegin);
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Anything after the number is refused here: "1,000" stops at the comma, "1e3" at the e.
    if (i != end)
        return std::nullopt;

    bool ok = false;
    const double value =
        QLocale::c().toDouble((negative ? "-" : "") + keptDigits(whole, fraction), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value == 0.0 ? 0.0 : value;
}

double shownQuantity(const QString& text) {
    // Text that is no number counts as 0 too.
    return parseQuantity(text).value_or(0);
}

} // namespace stock
