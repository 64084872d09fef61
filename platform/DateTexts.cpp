#include "platform/DateTexts.h"

#include <QLocale>

namespace platform {

QString shortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

QString longDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString shortTime(const QTime& time) {
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

QString longTime(const QTime& time) {
    return QLocale::system().toString(time, QLocale::LongFormat);
}

} // namespace platform
