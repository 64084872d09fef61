#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

namespace reports {

// The Like comparison of a report filter, for one cell against a clause's value:
// - no wildcard: the cell equals the whole value;
// - a trailing "*" or "%": the cell begins with the part before it;
// - a "*" or "%" at both ends: the cell contains the part between them;
// - an empty value keeps only empty cells, and an empty cell (or one holding no value)
//   matches only the empty value.
// Letter case is ignored for every letter. Any other character, a wildcard inside the
// value or at its start alone among them, stands for itself.
bool likeMatches(const QString& cell, const QString& value);

// One clause's value compared with many cells in UTF-8, by the rules of likeMatches. Where
// the value and the cell are both plain ASCII the bytes are compared as they stand.
class LikePattern {
public:
    explicit LikePattern(QString value);

    bool matches(std::string_view cell) const;

private:
    enum class Kind { Equals, BeginsWith, Contains };

    QString value_;
    Kind kind_ = Kind::Equals;
    // The part of the value compared, in UTF-8. When it is not all ASCII every cell is read
    // as text and compared by likeMatches.
    QByteArray part_;
    bool isAscii_ = false;
};

} // namespace reports
