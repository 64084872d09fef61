/*
 * Checks typed text before it is saved. textFault scans for a bad character first and looks at the
 * length last; storableOrRefused runs it over the fields in order, shows a message for the first
 * fault and stops there.
 */
#include "data/TypedText.h"

#include "platform/MessageBox.h"

namespace data {

bool untypable(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

std::optional<TextFault> textFault(const QString& text, qsizetype limit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (untypable(c))
            return TextFault{TextFault::Kind::Untypable, c};
        // A valid pair is stepped over as one: in "a", high, low, "b" the index goes from 1 to 3.
        // A high half at the very end, or a low half met first, falls through to the fault.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return TextFault{TextFault::Kind::NotUtf8, c};
    }
    // Counts UTF-16 units, so a surrogate pair uses two of the limit.
    if (text.size() > limit)
        return TextFault{TextFault::Kind::TooLong, {}};
    return std::nullopt;
}

bool storableOrRefused(std::initializer_list<TypedField> fields) {
    for (const TypedField& field : fields) {
        const std::optional<TextFault> fault = textFault(field.text);
        if (!fault)
            continue;
        const QString text =
            fault->kind == TextFault::Kind::TooLong
                ? QString("%1 can hold at most %2 characters.")
                      .arg(field.caption)
                      .arg(textBoxLength)
                : field.caption + " holds a character that cannot be stored (a tab, line break "
                                  "or control character).";
        platform::msgBox(text, platform::Icon::Critical, "Invalid Input");
        return false;
    }
    return true;
}

} // namespace data
