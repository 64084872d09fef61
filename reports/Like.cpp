/*
 * Compares a cell with a filter value, ignoring letter case. likeMatches works on QString text;
 * LikePattern sorts the value into a kind once, in its constructor, and then tests UTF-8 cells
 * byte by byte, handing the pair to likeMatches when either holds a non-ASCII byte. The two routes
 * have to agree, so a change to the matching rules belongs in both.
 */
#include "reports/Like.h"

#include <algorithm>

namespace reports {

namespace {

bool isWildcard(QChar c) {
    return c == u'*' || c == u'%';
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

} // namespace

bool likeMatches(const QString& cell, const QString& value) {
    if (cell.isEmpty() || value.isEmpty())
        return cell.isEmpty() && value.isEmpty();
    // The size check keeps a lone "*" out of this branch, where sliced would be asked for a length
    // of -1. It falls to the next test instead, whose empty prefix matches any cell that is not
    // empty.
    if (value.size() >= 2 && isWildcard(value.front()) && isWildcard(value.back()))
        return cell.contains(QStringView(value).sliced(1, value.size() - 2), Qt::CaseInsensitive);
    if (isWildcard(value.back()))
        return cell.startsWith(QStringView(value).chopped(1), Qt::CaseInsensitive);
    return cell.compare(value, Qt::CaseInsensitive) == 0;
}

LikePattern::LikePattern(QString value) : value_(std::move(value)) {
    QStringView part(value_);
    if (value_.size() >= 2 && isWildcard(value_.front()) && isWildcard(value_.back())) {
        kind_ = Kind::Contains;
        part = part.sliced(1, part.size() - 2);
    } else if (!value_.isEmpty() && isWildcard(value_.back())) {
        // "ab*" is compared as "ab", while "*ab" keeps its star and stays Equals.
        kind_ = Kind::BeginsWith;
        part.chop(1);
    }
    part_ = part.toUtf8();
    isAscii_ = isAscii(std::string_view(part_.constData(), static_cast<std::size_t>(part_.size())));
}

bool LikePattern::matches(std::string_view cell) const {
    if (cell.empty() || value_.isEmpty())
        return cell.empty() && value_.isEmpty();
    // lowerAscii folds only A to Z, so other letters need Qt's case folding.
    if (!isAscii_ || !isAscii(cell))
        return likeMatches(QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())),
                           value_);
    const std::string_view part(part_.constData(), static_cast<std::size_t>(part_.size()));
    switch (kind_) {
    case Kind::Contains:
        return std::search(cell.begin(), cell.end(), part.begin(), part.end(), [](char x, char y) {
                   return lowerAscii(x) == lowerAscii(y);
               }) != cell.end();
    case Kind::BeginsWith:
        return cell.size() >= part.size() && sameAscii(cell.substr(0, part.size()), part);
    case Kind::Equals:
        break;
    }
    return sameAscii(cell, part);
}

} // namespace reports
