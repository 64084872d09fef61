/*
 * Decides how a text goes into a report field, and measures and paints it. fitText tries the
 * field's own box first, then one line across the wider column in a narrowed font, then several
 * lines; fitsOnOneLine answers the one-line question straight from UTF-8. Both rest on ReportFont,
 * which adds up cached character advances and places glyphs by the same advances, so painted text
 * is as wide as it was measured. A FittedText holds views into the caller's text and a pointer to
 * the given font or one of its narrowed copies, so the text and the font must outlive it.
 */
#include "reports/TextFit.h"

#include <QGlyphRun>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// How far a word is narrowed before it breaks, in percent.
constexpr int narrowestWord = 60;

bool isBlank(QChar c) {
    return c == u' ';
}

// The length of the longest start of a text that fits the width; at least one character.
qsizetype fittingStart(const ReportFont& font, QStringView text, double width) {
    // The text must not be empty. Taking one character even when it is too wide guarantees that
    // wrapParagraph moves forward; a surrogate pair counts as one character and is never split.
    qsizetype length = 1;
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        length = 2;
    while (length < text.size()) {
        qsizetype next = length + 1;
        if (next < text.size() && text[length].isHighSurrogate() && text[next].isLowSurrogate())
            ++next;
        if (font.width(text.first(next)) > width)
            break;
        length = next;
    }
    // A code breaks after one of its hyphens or slashes where it can.
    if (length < text.size()) {
        // If "KVA-12" is what fits of "KVA-1234", the last mark is at 3 and the line becomes
        // "KVA-". A mark at 0 is passed over, since it would leave a lone hyphen or slash on the
        // line.
        const qsizetype mark =
            std::max(text.first(length).lastIndexOf(u'-'), text.first(length).lastIndexOf(u'/'));
        if (mark > 0)
            length = mark + 1;
    }
    return length;
}

// Breaks one paragraph into lines of the width: at its blanks, and inside a word only when the
// word alone is longer than a line. The blanks where a line breaks belong to no line.
void wrapParagraph(const ReportFont& font, QStringView paragraph, double width,
                   std::vector<QStringView>& lines) {
    // Lines of earlier paragraphs may already be in the vector; the count tells at the end whether
    // this paragraph has added any.
    const std::size_t before = lines.size();
    const qsizetype size = paragraph.size();
    qsizetype lineStart = 0;
    qsizetype lineEnd = 0; // after the last word on the line
    bool hasWord = false;
    qsizetype at = 0;
    // Every round moves `at` or `lineStart` forward, which is what ends the loop. With a width of
    // 11 and characters 1 wide, "SAMSUNG MONITOR LCD" takes SAMSUNG, finds 15 too wide with
    // MONITOR, pushes "SAMSUNG" and restarts at 8; "MONITOR LCD" is exactly 11 and stays together.
    while (at < size) {
        qsizetype wordStart = at;
        while (wordStart < size && isBlank(paragraph[wordStart]))
            ++wordStart;
        if (wordStart == size)
            break;
        qsizetype wordEnd = wordStart;
        while (wordEnd < size && !isBlank(paragraph[wordEnd]))
            ++wordEnd;
        // Measured from the start of the line rather than word by word, so the blanks between
        // words, and those that open a paragraph, count towards the width.
        if (font.width(paragraph.sliced(lineStart, wordEnd - lineStart)) <= width) {
            lineEnd = wordEnd;
            hasWord = true;
            at = wordEnd;
        } else if (hasWord) {
            // The word starts the next line.
            lines.push_back(paragraph.sliced(lineStart, lineEnd - lineStart));
            lineStart = wordStart;
            hasWord = false;
            at = wordStart;
        } else if (lineStart < wordStart) {
            // Blanks that start the paragraph give way before its first word does.
            lineStart = wordStart;
        } else {
            // A word longer than a whole line: as much of it as fits, the rest below.
            const qsizetype length =
                fittingStart(font, paragraph.sliced(lineStart, wordEnd - lineStart), width);
            // What remains is treated as a new word, so following words can still join its last
            // piece on a line.
            lines.push_back(paragraph.sliced(lineStart, length));
            lineStart += length;
            at = lineStart;
        }
    }
    // An empty or blank paragraph still gets one empty line, which keeps the blank lines of a
    // text. After a word was broken up completely there is nothing left to add.
    if (hasWord || lines.size() == before)
        lines.push_back(paragraph.sliced(lineStart, hasWord ? lineEnd - lineStart : 0));
}

} // namespace

// One unit of the painter is one twip, so a 12 point font becomes 240 pixels high. The font must
// have a point size; pointSizeF() is -1 for a font sized in pixels. Hinting, kerning and shaping
// are turned off so that a text's width is the plain sum of its characters' advances, on which
// ReportFont::width relies.
QFont twipsFont(const QFont& font) {
    QFont sized(font);
    // A twip is a twentieth of a point.
    sized.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 20)));
    sized.setHintingPreference(QFont::PreferNoHinting);
    sized.setKerning(false);
    sized.setStyleStrategy(QFont::PreferNoShaping);
    return sized;
}

// Both fill values mean "not looked up yet"; a real advance is not negative, so -1 cannot be
// mistaken for one.
ReportFont::ReportFont(const QFont& font)
    : font_(font), metrics_(font), raw_(QRawFont::fromFont(font)) {
    advances_.fill(-1);
    glyphs_.fill(unknownGlyph);
}

// Characters that can be measured and placed one at a time. Control codes are left out, and so is
// 0xAD, the soft hyphen, which is normally invisible. width() and paint() test this before they
// use a code as an index into the caches.
bool ReportFont::isSimple(char16_t code) {
    return code < simpleEnd && code >= 0x20 && (code < 0x7F || code >= 0xA0) && code != 0xAD;
}

// Fills the cache although it is const, as glyph() and narrowed() do, so one ReportFont must not
// be used from several threads at once.
double ReportFont::advance(char16_t code) const {
    double& advance = advances_[code];
    if (advance < 0)
        advance = metrics_.horizontalAdvance(QChar(code));
    return advance;
}

quint32 ReportFont::glyph(char16_t code) const {
    quint32& glyph = glyphs_[code];
    if (glyph == unknownGlyph) {
        const QList<quint32> found = raw_.glyphIndexesForString(QString(QChar(code)));
        // Zero is the font's missing glyph. It is stored for a character that does not map to
        // exactly one glyph, and makes paint() fall back to drawText.
        glyph = found.size() == 1 ? found.front() : 0;
    }
    return glyph;
}

double ReportFont::width(QStringView text) const {
    double sum = 0;
    for (const QChar c : text) {
        // One character that is not simple hands the whole text to Qt, because its width may
        // depend on its neighbours; the sum so far is dropped.
        if (!isSimple(c.unicode()))
            return metrics_.horizontalAdvance(text.toString());
        sum += advance(c.unicode());
    }
    return sum;
}

// Spares the conversion to a QString for plain ASCII. Anything else, a line break included, gives
// -1, which differs from the 0 of an empty text. The cast matters because char may be signed and
// would turn bytes from 0x80 up into negative numbers.
double ReportFont::plainWidth(std::string_view utf8) const {
    double sum = 0;
    for (const char byte : utf8) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || code >= 0x7F)
            return -1;
        const double known = advances_[code];
        sum += known >= 0 ? known : advance(code);
    }
    return sum;
}

void ReportFont::paint(QPainter& painter, const QPointF& origin, QStringView text) const {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    double left = 0;
    for (const QChar c : text) {
        const quint32 index = isSimple(c.unicode()) ? glyph(c.unicode()) : 0;
        // The whole text is drawn the other way, not just this character; nothing has been painted
        // yet, so nothing appears twice.
        if (index == 0) {
            if (painter.font() != font_)
                painter.setFont(font_);
            painter.drawText(origin, text.toString());
            return;
        }
        glyphs.push_back(index);
        positions.push_back(QPointF(left, 0));
        left += advance(c.unicode());
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
}

const ReportFont& ReportFont::narrowed(int stretch) const {
    if (stretch == 100)
        return *this;
    // A narrowed font is made once per stretch and kept by this one. Its address does not change
    // when other stretches are added, so the pointers given out by narrowedToFit stay good as long
    // as this font lives.
    std::unique_ptr<ReportFont>& found = narrowed_[stretch];
    if (!found) {
        QFont font(font_);
        font.setStretch(stretch);
        found = std::make_unique<ReportFont>(font);
    }
    return *found;
}

namespace {

// The font narrowed as little as it takes for the texts, the widest this wide in the font, to
// pass the test, down to the narrowest stretch given.
template <typename Fits>
const ReportFont* narrowedUntil(const ReportFont& font, double widest, double width, int narrowest,
                                const Fits& fits) {
    if (widest <= width)
        return &font;
    // Starts at the stretch the proportion suggests: 2000 wide into 1500 starts at 75. Real
    // advances do not shrink exactly in proportion, so each stretch is tested and the next lower
    // one tried. A start already below `narrowest` gives nullptr at once.
    for (int stretch = static_cast<int>(std::floor(100 * width / widest)); stretch >= narrowest;
         --stretch) {
        const ReportFont& narrowed = font.narrowed(stretch);
        if (fits(narrowed))
            return &narrowed;
    }
    return nullptr;
}

} // namespace

// All the texts share one font, so the widest sets the starting stretch. An empty list has a
// widest of 0 and keeps the font as it is.
const ReportFont* narrowedToFit(const ReportFont& font, const std::vector<QStringView>& texts,
                                double width, int narrowest) {
    double widest = 0;
    for (const QStringView text : texts)
        widest = std::max(widest, font.width(text));
    return narrowedUntil(font, widest, width, narrowest, [&](const ReportFont& narrowed) {
        return std::all_of(texts.begin(), texts.end(),
                           [&](QStringView text) { return narrowed.width(text) <= width; });
    });
}

FittedText fitText(const ReportFont& font, QStringView text, const QRectF& box,
                   const QRectF& column) {
    // The line height comes from the font as given and is kept for a narrowed one, since
    // stretching changes widths only.
    FittedText fitted{box, &font, {}, font.metrics().height()};
    // A text with a line break skips both one-line attempts and always uses the column.
    if (!text.contains(u'\n')) {
        if (font.width(text) <= box.width()) {
            fitted.lines.push_back(text);
            return fitted;
        }
        fitted.area = column;
        if (const ReportFont* narrowed =
                narrowedToFit(font, {text}, column.width(), narrowestStretch)) {
            fitted.font = narrowed;
            fitted.lines.push_back(text);
            return fitted;
        }
    }
    fitted.area = column;
    std::vector<QStringView> words;
    for (const QStringView paragraph : text.tokenize(u'\n'))
        for (const QStringView word : paragraph.tokenize(u' ', Qt::SkipEmptyParts))
            words.push_back(word);
    // Narrowing serves the longest word here, not the whole text. In a column of 1200 a word of
    // 1800 starts the search at 66 percent; one of 2400 would need 50, so the font stays at full
    // width and wrapParagraph breaks the word.
    const ReportFont* narrowed = narrowedToFit(font, words, column.width(), narrowestWord);
    fitted.font = narrowed ? narrowed : &font;
    for (QStringView paragraph : text.tokenize(u'\n')) {
        // A break written as CR and LF is split at the LF, which leaves the CR at the end of the
        // paragraph.
        if (paragraph.endsWith(u'\r'))
            paragraph.chop(1);
        wrapParagraph(*fitted.font, paragraph, column.width(), fitted.lines);
    }
    return fitted;
}

// False can also mean that the text is not plain ASCII and was not measured, so it is no proof
// that fitText would need several lines. The limits and the search for a stretch are the same as
// there: box first, then the column down to narrowestStretch.
bool fitsOnOneLine(const ReportFont& font, std::string_view utf8, double boxWidth,
                   double columnWidth) {
    const double width = font.plainWidth(utf8);
    if (width < 0)
        return false;
    if (width <= boxWidth)
        return true;
    return narrowedUntil(font, width, columnWidth, narrowestStretch,
                         [&](const ReportFont& narrowed) {
                             return narrowed.plainWidth(utf8) <= columnWidth;
                         }) != nullptr;
}

} // namespace reports
