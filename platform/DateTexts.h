#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace platform {

// Date and time texts in the system locale's formats.
QString shortDate(const QDate& date);
QString longDate(const QDate& date);
QString shortTime(const QTime& time);
QString longTime(const QTime& time);

} // namespace platform
