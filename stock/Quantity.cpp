#include "stock/Quantity.h"

#include <QLocale>

#include <cmath>

namespace stock {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Blanks a person may leave around a number: spaces and tabs.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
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
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < end && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < end && text[i] == u'.') {
        ++i;
        while (i < end && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0 || i != end)
        return std::nullopt;

    bool ok = false;
    const double value = QLocale::c().toDouble(QStringView(text).sliced(begin, end - begin), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value == 0.0 ? 0.0 : value;
}

} // namespace stock
