#include "reports/Like.h"

namespace reports {

namespace {

bool isWildcard(QChar c) {
    return c == u'*' || c == u'%';
}

} // namespace

bool likeMatches(const QString& cell, const QString& value) {
    if (cell.isEmpty() || value.isEmpty())
        return cell.isEmpty() && value.isEmpty();
    if (value.size() >= 2 && isWildcard(value.front()) && isWildcard(value.back()))
        return cell.contains(QStringView(value).sliced(1, value.size() - 2), Qt::CaseInsensitive);
    if (isWildcard(value.back()))
        return cell.startsWith(QStringView(value).chopped(1), Qt::CaseInsensitive);
    return cell.compare(value, Qt::CaseInsensitive) == 0;
}

} // namespace reports
