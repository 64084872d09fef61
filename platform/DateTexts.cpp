#include "platform/DateTexts.h"

#include <QLocale>

namespace platform {

namespace {

// Applies change to each run of format letters outside quoted literal text.
template <typename Change> QString rewriteFields(const QString& format, Change change) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == '\'') {
            quoted = !quoted;
            result += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (!quoted && c.isLetter() && end < format.size() && format[end] == c)
            ++end;
        const QString field = format.mid(i, end - i);
        result += quoted || !c.isLetter() ? field : change(field);
        i = end;
    }
    return result;
}

// The year in full: a two-digit year would lose its century in every row stamped with it.
QString withFullYear(const QString& format) {
    return rewriteFields(format, [](const QString& field) {
        return field.startsWith('y') ? QString("yyyy") : field;
    });
}

// Clock time without the time zone.
QString withoutZone(const QString& format) {
    return rewriteFields(
               format,
               [](const QString& field) { return field.startsWith('t') ? QString() : field; })
        .trimmed();
}

} // namespace

QString shortDate(const QDate& date) {
    const QLocale locale = QLocale::system();
    return locale.toString(date, withFullYear(locale.dateFormat(QLocale::ShortFormat)));
}

QString longDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::LongFormat);
}

QString shortTime(const QTime& time) {
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

QString longTime(const QTime& time) {
    const QLocale locale = QLocale::system();
    return locale.toString(time, withoutZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace platform
