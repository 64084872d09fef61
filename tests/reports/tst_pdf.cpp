/*
 * Prints reports to PDF files in temporary directories and reads them back with the pdftotext
 * program, which must be on the path, so the checks concern what a reader of the file finds. Most
 * tests take a design and a small Recordset through ReportDocument, layOut() and printing, then
 * compare pages, words or word positions; the first one goes through the preview instead. Three
 * helpers run pdftotext: one splits its output into pages, one into words, and one gives the left
 * and right edges of words. Lengths are in twips, 20 to a point.
 */
#include "ReportSteps.h"

#include "platform/DateTexts.h"
#include "reports/ReportDesigns.h"

#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using reports::FilterChoice;
using reports::Report;

class PdfTest : public QObject {
    Q_OBJECT
private slots:
    void printedReportReadsBack();
    void anotherPaperLaysTheReportOutAgain();
    void unwritableFileIsNamed();
    void valuesPrintWhole_data();
    void valuesPrintWhole();
    void codeLongerThanALineBreaksAfterItsHyphens();
    void narrowedValueStaysInItsColumn_data();
    void narrowedValueStaysInItsColumn();
};

namespace {

// The text of each page of a PDF file, as pdftotext reads it.
QStringList pdfPages(const QString& path) {
    QProcess pdftotext;
    // "-layout" keeps the values of a printed row side by side on one line of text, and "-" sends
    // the text to standard output.
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    // A run that fails, or takes over 30 seconds, gives a single page holding the error text, so
    // the comparison that fails afterwards can show the reason.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {"pdftotext failed: " + QString::fromUtf8(pdftotext.readAllStandardError())};
    // pdftotext ends each page with a form feed, so a file of three pages splits into four pieces,
    // the last one empty. Only that last piece is dropped; a blank page in the middle still
    // counts.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of a PDF file's text, as pdftotext reads it.
QStringList pdfWords(const QString& path) {
    // The pages are joined with a blank, so that the last word of one page and the first of the
    // next do not run together.
    return pdfPages(path).join(u' ').split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Where pdftotext finds each word of a PDF file's first page: its left and right edges, in
// twips.
QList<std::tuple<QString, double, double>> pdfWordEdges(const QString& path) {
    QProcess pdftotext;
    // "-bbox" writes one element per word with its edges in points, and "-l 1" stops after the
    // first page.
    pdftotext.start("pdftotext", {"-bbox", "-l", "1", path, "-"});
    pdftotext.waitForFinished(30000);
    // Without output the list stays empty, which the caller notices by its count of the words
    // found.
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QList<std::tuple<QString, double, double>> words;
    const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    // The groups are the left edge, the right edge and the text, stored with the text first.
    // Points times 20 are twips: an xMin of 36 becomes 720.
    for (const QRegularExpressionMatch& match : word.globalMatch(html))
        words.append({match.captured(3), match.captured(1).toDouble() * 20,
                      match.captured(2).toDouble() * 20});
    return words;
}

} // namespace

// The received-items report printed to a PDF file: its pages, letterhead, headings, rows,
// signatories, date and page numbers as a reader of the file sees them.
void PdfTest::printedReportReadsBack() {
    TestFolder folder;
    MessageRecorder messages;
    // Seventy rows fill three pages. The codes are padded to four digits, IC-0001 to IC-0070, so
    // the first and the last can be searched for without matching part of another; only the first
    // supplier has an apostrophe.
    for (int n = 1; n <= 70; ++n)
        addRow(folder, "Receive",
               {"Supplier", "ItemCode", "Description", "Size", "Qty", "DateReceived", "RecievedBy"},
               {n == 1 ? "O'HARA SUPPLY" : "ACME", QString("IC-%1").arg(n, 4, 10, QChar('0')),
                "MONITOR", "19IN", 2.5, "1/3/2009", "SANTOS, ANA  R."});
    reports::DataEnvironment1 environment;
    QTemporaryDir dir;
    const QString path = dir.filePath("receive.pdf");
    int pageCount = 0;

    // The clause is in lower case while the rows hold MONITOR. All 70 rows are still expected, so
    // the filter has to match without regard to case.
    QVERIFY(showReport(environment, administrator(), Report::Receive,
                       FilterChoice::clause("Description", "monitor"), std::nullopt,
                       [&](reports::ReportPreview& preview) {
                           QString error;
                           QVERIFY2(reports::printToPdf(preview.document(), path, &error),
                                    qPrintable(error));
                           // Kept for the checks after the showing, as the preview is at hand only
                           // inside the callback. If printing fails, the count stays 0 and the
                           // comparison with 3 fails too.
                           pageCount = preview.document().pageCount();
                       }));

    const QStringList pages = pdfPages(path);
    // First the file must have as many pages as the layout, then the layout must have three;
    // pages[2] below relies on both.
    QCOMPARE(pages.size(), pageCount);
    QCOMPARE(pageCount, 3);
    const QString date = platform::longDate(QDate::currentDate());
    for (int page = 0; page < pageCount; ++page) {
        // pdftotext gives runs of blanks as one.
        const QString text = pages[page].simplified();
        // Comparing with page == 0 demands the letterhead on the first page and forbids it on the
        // others.
        QCOMPARE(text.contains("Corvane Education Center"), page == 0);
        QCOMPARE(text.contains("Tel # : "), page == 0);
        // The expected texts are simplified like the page text, or the two blanks in "SANTOS, ANA
        // R." would never match.
        for (const char* expected :
             {"TransNo", "Supplier", "ItemCode", "Description", "Size", "Qty", "DateReceived",
              "RecievedBy", "Prepared by :", "Checked by :", "Approved by :", "SANTOS, ANA  R.",
              "MARIA CRUZ", "DR. PEDRO REYES", "Property Custodian", "HRMO Officer",
              "School President"})
            QVERIFY2(text.contains(QString(expected).simplified()), expected);
        QVERIFY(text.contains("As of : " + date));
        // The word boundaries keep "1 of 3" from matching inside "11 of 3" or "1 of 30".
        QVERIFY(text.contains(
            QRegularExpression(QString("\\b%1\\s+of\\s+%2\\b").arg(page + 1).arg(pageCount))));
    }
    QVERIFY(pages[0].contains("O'HARA SUPPLY"));
    QVERIFY(pages[0].contains("IC-0001"));
    QVERIFY(pages[2].contains("IC-0070"));
    // The values of the last row must follow each other in column order. The blank demanded after
    // 2.5 and the check below both rule out a quantity padded to 2.50.
    QVERIFY(pages.join("").contains(QRegularExpression("IC-0070\\s+MONITOR\\s+19IN\\s+2.5\\s")));
    QVERIFY(!pages.join("").contains("2.50"));
    QCOMPARE(messages.messages.size(), 0);
}

// Paper chosen in the preview's page setup: the report is laid out again on it, and the file
// holds the pages of that layout.
void PdfTest::anotherPaperLaysTheReportOutAgain() {
    reports::Recordset rows({"ItemCode", "Description"});
    for (int n = 1; n <= 100; ++n)
        rows.append(QStringList{QString("IC-%1").arg(n, 4, 10, QChar('0')), "MONITOR"});
    reports::ReportDocument document(reports::reportDesign(Report::Inventory), std::move(rows),
                                     "today");
    QVERIFY(document.layOut());
    // Taken before printing, because printReport() lays the same document out again and the count
    // for letter paper is then gone.
    const int letterPages = document.pageCount();

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    reports::preparePrinter(printer, "Inventory");
    // Set after preparePrinter(), so that A5 is the paper the printer has when printing starts.
    printer.setPageSize(QPageSize(QPageSize::A5));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("a5.pdf"));
    QString error;
    QVERIFY2(reports::printReport(document, printer, nullptr, &error), qPrintable(error));

    // A5 is 595 points high, which makes 11900 twips; the footer must then end at 11900 - 1440 =
    // 10460.
    const int a5Height = QPageSize(QPageSize::A5).sizePoints().height() * 20; // in twips
    QCOMPARE(document.paperHeight(), a5Height);
    // The shorter paper holds fewer rows, so the same 100 rows need more pages.
    QVERIFY(document.pageCount() > letterPages);
    QCOMPARE(pdfPages(dir.filePath("a5.pdf")).size(), document.pageCount());
    const auto footers = document.bands(0, "Section3");
    QCOMPARE(footers.size(), 1u);
    QCOMPARE(footers.front()->top + footers.front()->height, a5Height - 1440);
}

void PdfTest::unwritableFileIsNamed() {
    reports::ReportDocument document(reports::reportDesign(Report::Supplier), reports::Recordset(),
                                     "today");
    QVERIFY(document.layOut());
    QTemporaryDir dir;
    // The folder in this path does not exist, so the file cannot be created. The error must name
    // the whole path, and no file may be left there.
    const QString path = dir.filePath("no such folder/suppliers.pdf");
    QString error;
    QVERIFY(!reports::printToPdf(document, path, &error));
    QCOMPARE(error, "The file " + path + " cannot be written.");
    QVERIFY(!QFile::exists(path));
}

void PdfTest::valuesPrintWhole_data() {
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("field"); // empty: the report's title value
    QTest::addColumn<QString>("value");

    QTest::newRow("quantity") << Report::Receive << "Qty"
                              << "1500";
    QTest::newRow("return number") << Report::ReturnItems << "TransNo"
                                   << "RNO-0002";
    QTest::newRow("issue quantity") << Report::ItemOut << "Qty"
                                    << "12500";
    QTest::newRow("date") << Report::Receive << "DateReceived"
                          << "12/31/2026";
    // The hyphens and slashes in these long texts are places where a line could break. The words
    // must still stay whole, so the text may wrap only at its blanks.
    QTest::newRow("item description")
        << Report::Items << "ItemDescription"
        << "PRINTER INK CARTRIDGE HP-678 BLACK/TRI-COLOR COMBO-PACK FOR DESKJET-2645 "
           "INK-ADVANTAGE PRINTERS, HIGH-YIELD, 2-PACK";
    QTest::newRow("received description")
        << Report::Receive << "Description"
        << "LCD-MONITOR 19-INCH WIDE-SCREEN WITH BUILT-IN SPEAKERS/STAND, TWO-YEAR WARRANTY";
    // Letters beyond ASCII, and a sign measured and painted by laying it out.
    QTest::newRow("accented name") << Report::Receive << "RecievedBy"
                                   << "PEÑA, JOSÉ";
    QTest::newRow("euro sign") << Report::Supplier << "Address"
                               << "DEPOSIT €1,500 PAID";
    QTest::newRow("title value")
        << Report::Items << ""
        << "CORVANE SCHOOL AND OFFICE SUPPLIES TRADING, PRINTING, BOOKBINDING AND GENERAL "
           "MERCHANDISE DISTRIBUTION";
}

// Numbers, codes, dates and the words of a long text are printed whole, each word where a
// reader of the file finds it in one piece.
void PdfTest::valuesPrintWhole() {
    QFETCH(Report, report);
    QFETCH(QString, field);
    QFETCH(QString, value);
    reports::ReportDesign design = reports::reportDesign(report);
    // For a title value the recordset gets a stand-by column with one empty value, so the report
    // still has a row while the value itself goes into the design.
    reports::Recordset rows({field.isEmpty() ? "none" : field});
    rows.append(QStringList{field.isEmpty() ? QString() : value});
    // The caption has to be set before the design is moved into the document.
    if (field.isEmpty())
        QVERIFY(design.setCaption(*reports::titleValueLabel(report), value));
    reports::ReportDocument document(std::move(design), std::move(rows), "today");
    QVERIFY(document.layOut());
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    QVERIFY2(reports::printToPdf(document, path, &error), qPrintable(error));

    const QStringList words = pdfWords(path);
    // The value is split at its blanks, and each part must come back as one word. A word broken
    // over two lines would come back as two pieces, neither of them equal to it.
    for (const QString& word : value.split(u' '))
        QVERIFY2(words.contains(word), qPrintable(word + " in " + words.join(u' ')));
}

// A code longer than a whole line of its column, even narrowed, is the one value that breaks;
// it breaks after its hyphens.
void PdfTest::codeLongerThanALineBreaksAfterItsHyphens() {
    // The code is in lower case so that the report's own captions, which have capitals, are not
    // taken for pieces of it.
    const QString code = "qzx-lcdmonitor-syncmaster-940nw-black-19inch-widescreen";
    reports::Recordset rows({"Description"});
    rows.append(QStringList{code});
    reports::ReportDocument document(reports::reportDesign(Report::Receive), std::move(rows),
                                     "today");
    QVERIFY(document.layOut());
    QVERIFY(document.bands(0, "Section1").front()->height > document.design().Section1.height);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    QVERIFY2(reports::printToPdf(document, path, &error), qPrintable(error));

    QStringList pieces;
    // Short words are left out because they can occur in the code by chance, as the page number 1
    // does in "19inch".
    for (const QString& word : pdfWords(path))
        if (word.size() > 3 && code.contains(word))
            pieces << word;
    QVERIFY2(pieces.size() >= 2, qPrintable(pieces.join(u' ')));
    // Joined in reading order, the pieces must give the code again, so no character is lost,
    // repeated or added at a break.
    QCOMPARE(pieces.join(""), code);
    // The last piece is left out, since it ends the code and not a line that was broken.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        QVERIFY2(pieces[i].endsWith(u'-'), qPrintable(pieces.join(u' ')));
}

void PdfTest::narrowedValueStaysInItsColumn_data() {
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");

    // Verdana narrows into a condensed face of its own.
    QTest::newRow("Verdana") << Report::Items << "ItemDescription"
                             << "SAMSUNG MONITOR LCD 19 INCH WIDE SCREEN";
    QTest::newRow("Arial") << Report::Receive << "RecievedBy"
                           << "RODRIGUEZ, ANA R.";
}

// A value narrowed to stay on one line is painted as narrow as it was measured: every word of it
// between its column's lines.
void PdfTest::narrowedValueStaysInItsColumn() {
    QFETCH(Report, report);
    QFETCH(QString, field);
    QFETCH(QString, value);
    reports::Recordset rows({field});
    rows.append(QStringList{value});
    reports::ReportDocument document(reports::reportDesign(report), std::move(rows), "today");
    QVERIFY(document.layOut());
    const reports::PlacedBand& row = *document.bands(0, "Section1").front();
    // The designed height shows that the value stayed on one line; only then do the edges below
    // say anything about narrowing.
    QCOMPARE(row.height, document.design().Section1.height);
    // The boxes are named after their fields, so "RecievedBy" is looked up as "txtRecievedBy",
    // spelled as in the table.
    const reports::ReportControl& box = *document.design().Section1.control("txt" + field);
    // The column's place is counted from the left margin, while pdftotext counts from the edge of
    // the paper, so the margin is added.
    const int columnLeft = document.design().leftMargin + box.columnLeft;
    const int columnRight = columnLeft + box.columnWidth;
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    QVERIFY2(reports::printToPdf(document, path, &error), qPrintable(error));

    const QStringList words = value.split(u' ');
    int found = 0;
    // The page also holds captions, names and numbers; only the words of the value are measured.
    for (const auto& [word, left, right] : pdfWordEdges(path)) {
        if (!words.contains(word))
            continue;
        ++found;
        QVERIFY2(left >= columnLeft && right <= columnRight,
                 qPrintable(QString("%1: %2 to %3 in %4 to %5")
                                .arg(word)
                                .arg(left)
                                .arg(right)
                                .arg(columnLeft)
                                .arg(columnRight)));
    }
    // Without this count the test would pass when no word was found. The words of each value
    // differ from one another, so each has to turn up exactly once.
    QCOMPARE(found, words.size());
}

// The macro creates the application object before the tests run, which QPrinter and the fonts
// need.
QTEST_MAIN(PdfTest)
#include "tst_pdf.moc"
