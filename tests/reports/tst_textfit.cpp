#include "reports/ReportDesigns.h"
#include "reports/ReportDocument.h"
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
    void rowHeightsOnBytesAsLaidOut_data();
    void rowHeightsOnBytesAsLaidOut();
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

void TextFitTest::rowHeightsOnBytesAsLaidOut_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taller");

    QTest::newRow("description within its box") << "Description"
                                                << "DESCRIPTION 12" << false;
    QTest::newRow("size in its column narrowed") << "Size"
                                                 << "SIZE 100" << false;
    QTest::newRow("quantity in its column") << "Qty"
                                            << "1500" << false;
    QTest::newRow("beyond ASCII within its box") << "Description"
                                                 << "CAÑÓN 12" << false;
    QTest::newRow("beyond ASCII wrapped") << "Size"
                                          << "CAÑÓN PROYECTOR CON PANTALLA" << true;
    QTest::newRow("words wrapped") << "Size"
                                   << "MONITOR LCD 19 INCH WIDE SCREEN" << true;
    QTest::newRow("a word longer than its column")
        << "Supplier"
        << "PARTNUMBER-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" << true;
    QTest::newRow("line break") << "Size"
                                << "19\nINCH" << true;
    QTest::newRow("empty") << "Description"
                           << "" << false;
    QTest::newRow("blanks only") << "Description"
                                 << "          " << false;
}

// A row of the received-items report is as tall as its values make it whether they are measured
// on their bytes or laid out as strings, rows of each kind side by side.
void TextFitTest::rowHeightsOnBytesAsLaidOut() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, taller);
    reports::Recordset rows({"TransNo", field});
    rows.append(QStringList{"1", "SHORT"});
    rows.append(QStringList{"2", value});
    rows.append(QStringList{"3", "SHORT"});
    reports::ReportDocument document(reports::reportDesign(reports::Report::Receive),
                                     std::move(rows), "today");
    QVERIFY(document.layOut());
    const auto detail = document.bands(0, "Section1");
    QCOMPARE(detail.size(), 3u);
    const int designed = document.design().Section1.height;
    QCOMPARE(detail[0]->height, designed);
    QCOMPARE(detail[1]->height > designed, taller);
    QVERIFY(detail[1]->height >= designed);
    QCOMPARE(detail[2]->height, designed);
    QCOMPARE(detail[2]->top, detail[1]->top + detail[1]->height);
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
