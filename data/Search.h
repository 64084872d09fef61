#pragma once

#include <QString>

struct sqlite3;

namespace data {

// Registers ledgrim_prefix(column, text): true when the column's text begins with the text,
// letter case ignored for every letter; false for a null or empty column.
bool registerSearchFunctions(sqlite3* db);

// The same test in C++, on UTF-8 texts.
bool beginsWithIgnoringCase(const char* value, int valueBytes, const char* prefix, int prefixBytes);

} // namespace data
