#pragma once

#include <QString>

#include <optional>

namespace data::credential {

// The stored form of a password or unlock code: a salted one-way hash (Argon2id) whose text
// carries its own marker. Empty when hashing failed (out of memory).
QString store(const QString& typed);

// True for a value in the stored form, never for a plain value.
bool isStoredForm(const QString& stored);

struct Match {
    bool matched = false;
    // The stored value was plain: the caller rewrites it with store(typed).
    bool needsConversion = false;
};

// The typed text as typed against a stored value: an empty or absent value matches nothing;
// the stored form is verified; any other value is a plain one compared exactly.
Match match(const QString& typed, const std::optional<QString>& stored);

} // namespace data::credential
