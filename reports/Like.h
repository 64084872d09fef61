#pragma once

#include <QString>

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

} // namespace reports
