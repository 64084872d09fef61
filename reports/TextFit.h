#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QRectF>
#include <QStringView>

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QPainter;

namespace reports {

// The font a control's text is measured and painted with, sized in twips. Its text is laid out
// glyph by glyph, without kerning or ligatures, so it is painted exactly as wide as measured.
QFont twipsFont(const QFont& font);

// A font sized in twips, with its metrics. Each character of the Latin alphabets is measured
// once; a text of them is as wide as its characters' advances together. Any other text is laid
// out to be measured.
class ReportFont {
public:
    explicit ReportFont(const QFont& font);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    // The advance of a text on one line.
    double width(QStringView text) const;
    // Paints a text on one line in the painter's pen, from the left end of its baseline: glyph
    // by glyph at the advances measured or, when it has other characters or ones the font lacks,
    // laid out in this font.
    void paint(QPainter& painter, const QPointF& origin, QStringView text) const;
    // The advance of a text held in UTF-8, found on its bytes just as width() finds it on the
    // string; -1 when it has other characters than printable ASCII ones.
    double plainWidth(std::string_view utf8) const;
    // This font narrowed to a stretch in percent, made once. A family may narrow into a
    // condensed face of its own, so a narrowed text is measured in the narrowed font.
    const ReportFont& narrowed(int stretch) const;

private:
    // Characters below this one, but for controls and the soft hyphen, have advances of their
    // own: no marks, no scripts that need shaping.
    static constexpr char16_t simpleEnd = 0x0300;
    static bool isSimple(char16_t code);
    static constexpr quint32 unknownGlyph = 0xFFFFFFFF;

    double advance(char16_t code) const;
    quint32 glyph(char16_t code) const;

    QFont font_;
    QFontMetricsF metrics_;
    QRawFont raw_;
    // Advances and glyphs of the simple characters, found on first use.
    mutable std::array<double, simpleEnd> advances_;
    mutable std::array<quint32, simpleEnd> glyphs_;
    mutable std::map<int, std::unique_ptr<ReportFont>> narrowed_;
};

// How far a text is narrowed to stay on one line, in percent.
constexpr int narrowestStretch = 75;

// The font narrowed as little as it takes for each of the texts to fit the width, down to the
// narrowest stretch given; the font itself when they fit already, none when even the narrowest
// is too wide.
const ReportFont* narrowedToFit(const ReportFont& font, const std::vector<QStringView>& texts,
                                double width, int narrowest);

// How a growing text stands in its box: the lines it is broken into, the room they stand in
// and the font, narrowed or not, they are painted in.
struct FittedText {
    QRectF area; // the lines stand one under the other from its top, aligned in its width
    const ReportFont* font = nullptr;
    std::vector<QStringView> lines;
    double lineHeight = 0;

    double height() const { return static_cast<double>(lines.size()) * lineHeight; }
};

// Fits a text into its box's room or, wider, its column's. A text that fits its box stands there
// on one line. One that does not uses its column: on one line, narrowed down to the narrowest
// stretch; failing that, wrapped at its blanks and at its line breaks, narrowed further if that
// keeps its longest word whole. Only a word longer than a whole line breaks inside, after a
// hyphen or slash where it can. The lines view the text.
FittedText fitText(const ReportFont& font, QStringView text, const QRectF& box,
                   const QRectF& column);
// Whether fitText would put a text held in UTF-8 on one line of a box or column of these
// widths, found on its bytes without making it a string: true only for plain ASCII text that
// fits the box, or the column narrowed down to the narrowest stretch. False leaves it to
// fitText.
bool fitsOnOneLine(const ReportFont& font, std::string_view utf8, double boxWidth,
                   double columnWidth);

} // namespace reports
