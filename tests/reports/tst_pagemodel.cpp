/*
 * Checks how report pages are laid out: which bands land on which page, what text they carry, and
 * how rows and the page header grow when a value wraps. Most tests fill a TestFolder, build the
 * environment after it and call showReport(), whose callback examines the finished document. The
 * last two tests instead build a ReportDocument straight from a design and a Recordset, and read
 * its bands after layOut() has succeeded. The first two tests run once for each report listed by
 * addReports().
 */
#include "ReportSteps.h"

#include "platform/DateTexts.h"
#include "reports/ReportDesigns.h"

#include <QDate>

using reports::FilterChoice;
using reports::Report;

// Test-data columns carry their values by meta type, so the enum is declared as one. The macro has
// to stand outside any namespace and name the type in full.
Q_DECLARE_METATYPE(reports::Report)

class PageModelTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests and finds the data for a test by the "_data" suffix,
    // so both names of a pair must change together.
    void frameOfEveryPage_data();
    void frameOfEveryPage();
    void emptyFilterGivesOneFullPage_data();
    void emptyFilterGivesOneFullPage();
    void signatoriesAsTheyAreAtTheShowing();
    void titleValueOnlyWhenGiven();
    void longValueWrapsOntoATallerRow();
    void valueUsesItsColumnBeforeItWraps_data();
    void valueUsesItsColumnBeforeItWraps();
    void longTitleValueWrapsAndMovesTheBarDown();
};

namespace {

// One data row per report. The titles are compared exactly, trailing blanks included, and a report
// without a fixed title has an empty titlePath, which makes frameOfEveryPage() skip the title
// check.
void addReports() {
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("titlePath");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("middleTitle");

    QTest::newRow("Employee") << Report::Employee << "Section2.Label14"
                              << "List of Employees : "
                              << "Department DEAN";
    // This caption ends at the colon, while those for employees and items have a blank after it.
    QTest::newRow("Supplier") << Report::Supplier << "Section2.Label13"
                              << "List of Suppliers :"
                              << "HRMO Officer";
    QTest::newRow("Items") << Report::Items << "Section2.Label9"
                           << "List of Items : "
                           << "HRMO Officer";
    QTest::newRow("Inventory") << Report::Inventory << "Section2.Label15"
                               << "List of Current Stocks"
                               << "HRMO Officer";
    QTest::newRow("Receive") << Report::Receive << ""
                             << ""
                             << "HRMO Officer";
    QTest::newRow("ItemOut") << Report::ItemOut << "Section2.Label23"
                             << "List of Item Issue"
                             << "Department DEAN";
    QTest::newRow("ReturnItems") << Report::ReturnItems << ""
                                 << ""
                                 << "Department DEAN";
}

// numbered("R-", 3) gives R-1, R-2, R-3; an empty prefix gives the bare numbers, and a count of 0
// gives an empty list.
QStringList numbered(const QString& prefix, int count) {
    QStringList values;
    for (int n = 1; n <= count; ++n)
        values << prefix + QString::number(n);
    return values;
}

} // namespace

void PageModelTest::frameOfEveryPage_data() {
    addReports();
}

// Letterhead on the first page only; page header, page footer, date and page numbers on
// every page; every row once, in order, between them.
void PageModelTest::frameOfEveryPage() {
    QFETCH(Report, report);
    QFETCH(QString, titlePath);
    QFETCH(QString, title);
    QFETCH(QString, middleTitle);
    TestFolder folder;
    MessageRecorder messages;
    // Enough rows for at least three pages in each report, so that a first, a middle and a last
    // page are all checked.
    const int rowCount = 100;
    addRows(folder, report, rowCount);
    reports::DataEnvironment1 environment;

    // A failed check inside the callback returns from the callback only. The checks after
    // showReport() still run.
    const bool shown = showReport(
        environment, administrator(), report, FilterChoice::allRows(), std::nullopt,
        [&](reports::ReportPreview& preview) {
            const reports::ReportDocument& document = preview.document();
            const int pages = document.pageCount();
            QVERIFY(pages >= 3);
            // The footer stands at a fixed place, not right after the last row: its bottom edge is
            // 1440 twips, one inch, above the bottom of the paper, and its top is its own height
            // above that.
            const int footerTop =
                reports::ReportDocument::letterHeight - 1440 - document.design().Section3.height;
            for (int page = 0; page < pages; ++page) {
                // The letterhead takes room on page 0 only, so the later pages can hold more rows
                // than the first.
                QCOMPARE(document.bands(page, "Section4").size(), page == 0 ? 1u : 0u);
                QCOMPARE(document.bands(page, "Section2").size(), 1u);
                const auto footers = document.bands(page, "Section3");
                QCOMPARE(footers.size(), 1u);
                // A wrong count has already left the callback on the line above, so front() is
                // reached only when there is a footer.
                QCOMPARE(footers.front()->top, footerTop);
                // A row may end exactly at the footer's top but may not reach into it.
                for (const reports::PlacedBand* row : document.bands(page, "Section1"))
                    QVERIFY(row->top + row->height <= footerTop);
                // Pages are counted from 0 here and printed from 1: on page 0 of a three-page
                // report the three labels read "1", "of", "3".
                QCOMPARE(document.text(page, "Section3.Label35"), QString::number(page + 1));
                QCOMPARE(document.text(page, "Section3.Label36"), "of");
                QCOMPARE(document.text(page, "Section3.Label37"), QString::number(pages));
                QCOMPARE(document.text(page, "Section3.Label33"), "As of : ");
                QCOMPARE(document.text(page, "Section3.Label34"),
                         platform::longDate(QDate::currentDate()));
                QCOMPARE(document.text(page, "Section3.Label20"), "Prepared by :");
                QCOMPARE(document.text(page, "Section3.Label21"), "Checked by :");
                QCOMPARE(document.text(page, "Section3.Label22"), "Approved by :");
                QCOMPARE(document.text(page, "Section3.Label30"), "Property Custodian");
                QCOMPARE(document.text(page, reports::middleTitleLabel), middleTitle);
                QCOMPARE(document.text(page, "Section3.Label32"), "School President");
                if (!titlePath.isEmpty())
                    QCOMPARE(document.text(page, titlePath), title);
            }
            QCOMPARE(document.text(0, "Section4.Label10"), "Corvane Education Center");
            QVERIFY(document.text(0, "Section4.Label16").startsWith("Tel # : "));
            // Comparing the whole list at once shows that no row is lost, repeated or out of order
            // at a page break. Receive prints plain numbers in its first column, the other reports
            // R-1 to R-100.
            QCOMPARE(printedFirstColumn(document),
                     numbered(report == Report::Receive ? "" : "R-", rowCount));
        });
    QVERIFY(shown);
    QCOMPARE(messages.messages.size(), 0);
}

void PageModelTest::emptyFilterGivesOneFullPage_data() {
    addReports();
}

// Five rows exist, but none may pass the filter. The report must still show one page with
// letterhead, page header and footer, and no rows.
void PageModelTest::emptyFilterGivesOneFullPage() {
    QFETCH(Report, report);
    TestFolder folder;
    MessageRecorder messages;
    addRows(folder, report, 5);
    reports::DataEnvironment1 environment;
    const QStringList columns = environment.command(report).filterColumns();
    // A report with filter columns gets a clause on the first of them with a value that its rows
    // do not hold.
    const FilterChoice choice = columns.isEmpty()
                                    ? FilterChoice::allRows()
                                    : FilterChoice::clause(columns.first(), "no such value");
    // A report without filter columns cannot be narrowed by a clause, so its table is emptied to
    // reach the same state.
    if (columns.isEmpty())
        folder.exec("DELETE FROM \"" + tableOf(report) + "\"");

    QVERIFY(showReport(environment, administrator(), report, choice, std::nullopt,
                       [](reports::ReportPreview& preview) {
                           const reports::ReportDocument& document = preview.document();
                           QCOMPARE(document.pageCount(), 1);
                           QCOMPARE(document.bands(0, "Section4").size(), 1u);
                           QCOMPARE(document.bands(0, "Section2").size(), 1u);
                           QCOMPARE(document.bands(0, "Section1").size(), 0u);
                           QCOMPARE(document.bands(0, "Section3").size(), 1u);
                           // The page total still counts the page without rows, so it reads 1 and
                           // not 0.
                           QCOMPARE(document.text(0, "Section3.Label37"), "1");
                       }));
}

// The same environment shows the report twice, with the sign-in state changed in between. The
// second showing must print the names as they are by then, not those of the first.
void PageModelTest::signatoriesAsTheyAreAtTheShowing() {
    TestFolder folder;
    MessageRecorder messages;
    reports::DataEnvironment1 environment;
    data::SignInState state = administrator();
    // The state is captured by reference, so each call shows the report with the names held at
    // that moment.
    auto signatories = [&] {
        QStringList names;
        showReport(
            environment, state, Report::ItemOut, FilterChoice::unchanged(), std::nullopt,
            [&](reports::ReportPreview& preview) {
                // The names are gathered in the order prepared, checked, approved, which is the
                // order of the expected lists below.
                for (const QString& path :
                     {reports::preparedByLabel, reports::checkedByLabel, reports::approvedByLabel})
                    names << preview.document().text(0, path);
            });
        return names;
    };
    QCOMPARE(signatories(), (QStringList{"SANTOS, ANA  R.", "MARIA CRUZ", "DR. PEDRO REYES"}));
    state.SchoolPresident = "DR. LUZ VILLA";
    // A cleared name must print as an empty text; the earlier name may not remain in its place.
    state.HrmoOfficer.clear();
    QCOMPARE(signatories(), (QStringList{"SANTOS, ANA  R.", "", "DR. LUZ VILLA"}));
}

void PageModelTest::titleValueOnlyWhenGiven() {
    TestFolder folder;
    MessageRecorder messages;
    reports::DataEnvironment1 environment;
    // Joins the title label and the value label of the first page. Items has its own pair; the
    // other branch holds the labels of the employee list, so a call for a further report needs a
    // further pair. The line stays empty if the callback does not run, and the comparison then
    // fails.
    auto titleLine = [&](Report report, const std::optional<QString>& value) {
        QString line;
        showReport(environment, administrator(), report, FilterChoice::allRows(), value,
                   [&](reports::ReportPreview& preview) {
                       const reports::ReportDocument& document = preview.document();
                       line = report == Report::Items ? document.text(0, "Section2.Label9") +
                                                            document.text(0, "Section2.Label5")
                                                      : document.text(0, "Section2.Label14") +
                                                            document.text(0, "Section2.Label15");
                   });
        return line;
    };
    // The apostrophe must reach the page unchanged.
    QCOMPARE(titleLine(Report::Items, "ACME O'BRIEN TRADING"),
             "List of Items : ACME O'BRIEN TRADING");
    // Nothing of the earlier showing stays with the report.
    QCOMPARE(titleLine(Report::Items, std::nullopt), "List of Items : ");
    QCOMPARE(titleLine(Report::Employee, "SAN JUAN"), "List of Employees : SAN JUAN");
    // A typed value is printed as typed, page codes and all.
    QCOMPARE(titleLine(Report::Employee, "50%P OFF %D %p"), "List of Employees : 50%P OFF %D %p");
}

// A value wider than its column wraps: its row grows to hold every line, the frame and the
// column lines grow with it, and the row before it keeps its height.
void PageModelTest::longValueWrapsOntoATallerRow() {
    TestFolder folder;
    MessageRecorder messages;
    addRows(folder, Report::Receive, 3);
    // The text has blanks to wrap at, but ends in a word of 47 characters without any.
    const QString description = "SAMSUNG MONITOR LCD 19 INCH WIDE SCREEN WITH SPEAKERS AND "
                                "STAND, BLACK, TWO YEARS WARRANTY "
                                "PARTNUMBER-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The updates find their rows by TransNo, so they rely on the added rows being numbered 1 to
    // 3. Row 1 is left alone, to be measured against the designed height.
    folder.exec("UPDATE Receive SET Description = ? WHERE TransNo = 2", {description});
    folder.exec("UPDATE Receive SET Size = ? WHERE TransNo = 3", {"19\nINCH"});
    reports::DataEnvironment1 environment;

    QVERIFY(showReport(environment, administrator(), Report::Receive, FilterChoice::allRows(),
                       std::nullopt, [&](reports::ReportPreview& preview) {
                           const reports::ReportDocument& document = preview.document();
                           const auto rows = document.bands(0, "Section1");
                           QCOMPARE(rows.size(), 3u);
                           const reports::ReportSection& detail = document.design().Section1;
                           QCOMPARE(rows[0]->height, detail.height);
                           // The long description needs at least three times the designed height;
                           // the two-line size below needs more than one line but less than this.
                           QVERIFY(rows[1]->height >= 3 * detail.height);
                           // A line break in a short value starts a second line.
                           QVERIFY(rows[2]->height > detail.height);
                           QVERIFY(rows[2]->height < rows[1]->height);
                           // The next row starts exactly where the grown one ends, with neither
                           // gap nor overlap.
                           QCOMPARE(rows[2]->top, rows[1]->top + rows[1]->height);
                           const reports::ReportControl* box = detail.control("txtDescription");
                           QVERIFY(box);
                           // Wrapping may not shorten the value: the text read back is the whole
                           // description.
                           QCOMPARE(document.text(0, *rows[1], *box), description);
                           // The box with the long value, the frame and a box whose value was left
                           // alone must all reach the full height of the row, or the lines between
                           // the columns would stop short.
                           QCOMPARE(document.placed(*rows[1], *box).height(), rows[1]->height);
                           QCOMPARE(document.placed(*rows[1], *detail.control("Shape3")).height(),
                                    rows[1]->height);
                           QCOMPARE(
                               document.placed(*rows[1], *detail.control("txtSupplier")).height(),
                               rows[1]->height);
                       }));
}

// Each data row puts one value into one field of a report and says whether the row must become
// taller for it.
void PageModelTest::valueUsesItsColumnBeforeItWraps_data() {
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("wraps");

    // Wider than the box, within the column, or within it narrowed: one line.
    QTest::newRow("quantity") << Report::Receive << "Qty"
                              << "1500" << false;
    QTest::newRow("quantity with a fraction") << Report::Receive << "Qty"
                                              << "1250.5" << false;
    QTest::newRow("return number") << Report::ReturnItems << "TransNo"
                                   << "RNO-0002" << false;
    QTest::newRow("issue number") << Report::ItemOut << "TransNo"
                                  << "INO-10000" << false;
    QTest::newRow("date") << Report::ReturnItems << "DateReturned"
                          << "12/31/2026" << false;
    // Blanks before a value give way before it wraps.
    QTest::newRow("quantity after blanks") << Report::Receive << "Qty"
                                           << "          12345" << false;
    QTest::newRow("item code") << Report::Items << "ItemCode"
                               << "IC-000123-BLUE" << false;
    QTest::newRow("centred stock") << Report::Inventory << "StockOnHand"
                                   << "1234567.5" << false;
    // Words that do not fit narrowed still wrap.
    QTest::newRow("description") << Report::Receive << "Description"
                                 << "MONITOR LCD 19 INCH WIDE SCREEN WITH SPEAKERS" << true;
}

// A value wider than its box takes its column's width, narrowed if it must be, before it
// wraps onto a taller row.
void PageModelTest::valueUsesItsColumnBeforeItWraps() {
    QFETCH(Report, report);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, wraps);
    // The recordset holds only the field under test and a single row, so no other value can make
    // the row taller.
    reports::Recordset rows({field});
    rows.append(QStringList{value});
    reports::ReportDocument document(reports::reportDesign(report), std::move(rows), "today");
    QVERIFY(document.layOut());
    const auto detail = document.bands(0, "Section1");
    QCOMPARE(detail.size(), 1u);
    // This checks both ways: a value marked false must leave the row no taller than designed, and
    // one marked true must make it taller.
    QCOMPARE(detail.front()->height > document.design().Section1.height, wraps);
}

// A title value longer than the page's width wraps onto a second line; the heading bar and the
// rows move down under it on every page.
void PageModelTest::longTitleValueWrapsAndMovesTheBarDown() {
    reports::Recordset rows({"ItemCode"});
    // IC-1 to IC-80 fill at least two pages, so the grown header is checked on a later page as
    // well as on the first.
    for (int n = 1; n <= 80; ++n)
        rows.append(QStringList{QString("IC-%1").arg(n)});
    reports::ReportDesign design = reports::reportDesign(Report::Items);
    // Copied before the caption is set, because the last check needs the design without a title
    // value, and the changed one is moved into the document.
    const reports::ReportDesign plain = design;
    QVERIFY(design.setCaption(*reports::titleValueLabel(Report::Items),
                              "CORVANE SCHOOL AND OFFICE SUPPLIES TRADING, PRINTING, BOOKBINDING "
                              "AND GENERAL MERCHANDISE DISTRIBUTION"));
    reports::ReportDocument document(std::move(design), std::move(rows), "today");
    QVERIFY(document.layOut());
    QVERIFY(document.pageCount() >= 2);
    // Refers to the design inside the document, which keeps the designed sizes; the grown sizes
    // are read from the placed bands. The local design has been moved from by now.
    const reports::ReportSection& header = document.design().Section2;
    for (int page = 0; page < document.pageCount(); ++page) {
        const reports::PlacedBand& band = *document.bands(page, "Section2").front();
        // What the wrapped title adds to the designed height. Everything below is measured by it:
        // with a growth of 240, the title box is 240 taller and the heading bar stands 240 lower.
        const int growth = band.height - header.height;
        // 200 twips are 10 points, so the header has to grow by about a line of text and not by a
        // rounding difference.
        QVERIFY(growth >= 200);
        const QRect title = document.placed(band, *header.control("Label5"));
        QCOMPARE(title.height(), header.control("Label5")->rect.height + growth);
        // The fixed title label stays 60 twips below the top of the band; only what lies under the
        // title moves.
        QCOMPARE(document.placed(band, *header.control("Label9")).top(), band.top + 60);
        for (const char* below : {"Shape2", "lblItemCode", "Line1", "Line0"})
            QCOMPARE(document.placed(band, *header.control(below)).top(),
                     band.top + header.control(below)->rect.top + growth);
        // The first row follows directly on the grown header, so the rows of each page move down
        // by the same amount.
        QCOMPARE(document.bands(page, "Section1").front()->top, band.top + band.height);
    }
    // A title value that fits leaves the header as designed.
    reports::ReportDocument short_(plain, reports::Recordset({"ItemCode"}), "today");
    QVERIFY(short_.layOut());
    // The recordset has no rows, yet page 0 has its header to measure.
    QCOMPARE(short_.bands(0, "Section2").front()->height, header.height);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the class.
QTEST_MAIN(PageModelTest)
#include "tst_pagemodel.moc"
