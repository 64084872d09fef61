#include "reports/ReportDesigns.h"
#include "reports/TextFit.h"

#include <QByteArray>
#include <QTest>

// A value read as the bytes it is held in is seen to stand on one line exactly when fitText,
// laying it out, puts it on one line; what it cannot tell it leaves to fitText.
class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void oneLineOnBytesAsLaidOut_data();
    void oneLineOnBytesAsLaidOut();
};

void TextFitTest::oneLineOnBytesAsLaidOut_data() {
    // The box's and the column's widths are given as parts of the text's own width.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("box");
    QTest::addColumn<double>("column");
    QTest::addColumn<bool>("onBytes"); // told on its bytes to stand on one line
    QTest::addColumn<int>("lines");    // as fitText lays it out

    QTest::newRow("code within its box") << "IC-00012" << 1.2 << 1.5 << true << 1;
    QTest::newRow("code as wide as its box") << "IC-00012" << 1.0 << 1.0 << true << 1;
    QTest::newRow("number within its column") << "1250.5" << 0.8 << 1.1 << true << 1;
    QTest::newRow("number narrowed into its column") << "1234567.5" << 0.5 << 0.9 << true << 1;
    QTest::newRow("blanks before a number") << "          12345" << 0.7 << 1.05 << true << 1;
    QTest::newRow("words wider than their column narrowed")
        << "MONITOR LCD 19 INCH WIDE SCREEN" << 0.5 << 0.6 << false << 2;
    QTest::newRow("words far wider than their column")
        << "MONITOR LCD 19 INCH WIDE SCREEN WITH SPEAKERS" << 0.2 << 0.25 << false << 6;
    QTest::newRow("a word longer than a whole line")
        << "PARTNUMBER-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 0.2 << 0.3 << false << 4;
    QTest::newRow("beyond ASCII within its box") << "peña ÄÖÜ" << 2.0 << 2.0 << false << 1;
    QTest::newRow("beyond ASCII wrapped")
        << "CAÑÓN PROYECTOR CON PANTALLA" << 0.4 << 0.5 << false << 3;
    QTest::newRow("line break") << "19\nINCH" << 5.0 << 5.0 << false << 2;
    QTest::newRow("tab") << "19\tINCH" << 5.0 << 5.0 << false << 1;
    QTest::newRow("empty") << "" << 1.0 << 1.0 << true << 1;
    QTest::newRow("blanks only") << "     " << 1.0 << 1.0 << true << 1;
}

void TextFitTest::oneLineOnBytesAsLaidOut() {
    QFETCH(QString, text);
    QFETCH(double, box);
    QFETCH(double, column);
    QFETCH(bool, onBytes);
    QFETCH(int, lines);
    const reports::ReportDesign design = reports::reportDesign(reports::Report::Receive);
    const reports::ReportControl* control = design.Section1.control("txtDescription");
    QVERIFY(control);
    const reports::ReportFont font(reports::twipsFont(control->font));
    // An empty text has no width of its own: its room is the width of a letter.
    const double width = text.isEmpty() ? font.width(u"M") : font.width(text);
    const QRectF boxRoom(0, 0, box * width, 200);
    const QRectF columnRoom(0, 0, column * width, 200);
    const QByteArray bytes = text.toUtf8();
    const std::string_view utf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    const reports::FittedText fitted = reports::fitText(font, text, boxRoom, columnRoom);
    QCOMPARE(static_cast<int>(fitted.lines.size()), lines);
    QCOMPARE(reports::fitsOnOneLine(font, utf8, boxRoom.width(), columnRoom.width()), onBytes);
    // Plain text is as wide on its bytes as on its string, to the last bit.
    const bool plain = std::all_of(text.begin(), text.end(),
                                   [](QChar c) { return c >= u' ' && c.unicode() < 0x7F; });
    QVERIFY(font.plainWidth(utf8) == (plain ? font.width(text) : -1));
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
