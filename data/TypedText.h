#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace data {

// The most characters a window's text box takes, and so the most a typed value may hold.
inline constexpr qsizetype textBoxLength = 32767;

// A character that no window's text box can take: a control character (NUL, tab, line breaks,
// ESC, DEL, ...) or a line or paragraph separator.
bool untypable(QChar c);

// Why a text cannot be stored as a value typed into a window.
struct TextFault {
    enum class Kind {
        Untypable, // `character` is the first untypable character
        NotUtf8,   // `character` is half of a character pair without its other half
        TooLong,   // more characters than the limit
    } kind;
    QChar character;
};

// The first fault of the text, its characters before its length; no value when the text can
// be stored.
std::optional<TextFault> textFault(const QString& text, qsizetype limit = textBoxLength);

// One typed value that a save writes, with the caption of the box it was typed into.
struct TypedField {
    QString caption;
    QString text;
};

// The save's test of the typed values it writes: the first that cannot be stored is told to
// the user by its caption (critical icon, title "Invalid Input"), and the save is refused.
bool storableOrRefused(std::initializer_list<TypedField> fields);

} // namespace data
