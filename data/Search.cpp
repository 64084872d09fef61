/*
 * Gives SQL a prefix test that ignores letter case. SQLite calls prefixFunction with the two
 * arguments, which hands their UTF-8 bytes to beginsWithIgnoringCase, the same test that C++
 * callers use.
 */
#include "data/Search.h"

#include <sqlite3.h>

namespace data {

namespace {

bool isAscii(const char* text, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

void prefixFunction(sqlite3_context* context, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        // A null argument gives 0 rather than NULL, so negating the result in SQL still works as
        // plain true or false.
        sqlite3_result_int(context, 0);
        return;
    }
    const auto* value = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    // The length is asked after the text, since fetching the text may convert the value and change
    // its byte count.
    const int valueBytes = sqlite3_value_bytes(args[0]);
    const auto* prefix = reinterpret_cast<const char*>(sqlite3_value_text(args[1]));
    const int prefixBytes = sqlite3_value_bytes(args[1]);
    sqlite3_result_int(context, beginsWithIgnoringCase(value, valueBytes, prefix, prefixBytes));
}

} // namespace

bool beginsWithIgnoringCase(const char* value, int valueBytes, const char* prefix,
                            int prefixBytes) {
    if (!value || valueBytes == 0)
        return false;
    // Only the part of the value that is compared must be ASCII; this path avoids building two
    // QStrings for each row. An empty prefix matches any non-empty value.
    if (isAscii(prefix, prefixBytes) && isAscii(value, std::min(valueBytes, prefixBytes))) {
        if (prefixBytes > valueBytes)
            return false;
        for (int i = 0; i < prefixBytes; ++i)
            if (lowerAscii(value[i]) != lowerAscii(prefix[i]))
                return false;
        return true;
    }
    return QString::fromUtf8(value, valueBytes)
        .startsWith(QString::fromUtf8(prefix, prefixBytes), Qt::CaseInsensitive);
}

bool registerSearchFunctions(sqlite3* db) {
    return sqlite3_create_function_v2(
               db, "ledgrim_prefix", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
               nullptr, prefixFunction, nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace data
