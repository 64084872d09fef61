/*
 * Checks which rows a report prints after a series of filter choices, saved rows and restores, and
 * then the matching rules on their own. The first test fills a database, backs it up, carries out
 * the steps on a single data environment and compares the first column printed by the last
 * showing. The second puts each pair of value and cell through two matchers, one on QString and
 * one on UTF-8 bytes, which must give the same answer. The expected codes and numbers follow from
 * the insertion order in addItems and addReceipts, so reordering rows there changes them.
 */
#include "ReportSteps.h"

#include "data/Backup.h"
#include "reports/Like.h"

using reports::FilterChoice;
using reports::Report;

// Lets addColumn and QFETCH carry the enum as a test-data column.
Q_DECLARE_METATYPE(reports::Report)

class FilterTest : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void patternOverUtf8_data();
    void patternOverUtf8();
};

namespace {

// Has to list exactly the codes addItems creates, in the same order.
const QStringList everyItem{"IC-0001", "IC-0002", "IC-0003", "IC-0004", "IC-0005",
                            "IC-0006", "IC-0007", "IC-0008", "IC-0009", "IC-0010"};

void addItems(const TestFolder& folder) {
    // The position decides the code: index 0 becomes IC-0001 and index 9 becomes IC-0010. Index 6
    // is an empty text and index 7, a null QVariant, is stored as NULL, so IC-0007 and IC-0008 are
    // the two kinds of empty cell.
    const QVariantList descriptions{"AOC MONITOR",
                                    "SAMSUNG MONITOR LCD",
                                    "MONITOR STAND",
                                    "100% COTTON RAG",
                                    "PAPER_A4 [WHITE]",
                                    "C:\\PATH",
                                    "",
                                    QVariant(),
                                    "O'NEIL CHAIR",
                                    "peña desk"};
    QStringList rows;
    QVariantList values;
    for (int n = 0; n < descriptions.size(); ++n) {
        rows << "(?, ?, 'PC', 'SUP-0001')";
        // Pads the number to four digits. Two values are added for the two placeholders of each
        // row, and the order of both lists must stay in step.
        values << QString("IC-%1").arg(n + 1, 4, 10, QChar('0')) << descriptions[n];
    }
    folder.exec("INSERT INTO Items (ItemCode, ItemDescription, Size, SupplierCode) VALUES " +
                    rows.join(", "),
                values);
}

// Receive numbers its rows itself, so these suppliers become 1 to 4. Row 3 only begins with O'HARA
// SUPPLY and row 4 differs only in letter case, which is why a clause on that name prints 1 and 4.
void addReceipts(const TestFolder& folder) {
    folder.exec("INSERT INTO Receive (Supplier, ItemCode, Description, Qty) VALUES "
                "(?, 'IC-0001', 'AOC MONITOR', 1), (?, 'IC-0001', 'AOC MONITOR', 1), "
                "(?, 'IC-0001', 'AOC MONITOR', 1), (?, 'IC-0001', 'AOC MONITOR', 1)",
                {"O'HARA SUPPLY", "ACME", "O'HARA SUPPLY CO.", "o'hara supply"});
}

} // namespace

void FilterTest::rules_data() {
    QTest::addColumn<Report>("report");
    QTest::addColumn<QString>("column");
    // Showings and changes in order: "clause:<value>", "all", "unchanged", "save" (a new item
    // or receipt is stored), "restore" (the back-up made before the first step comes back).
    QTest::addColumn<QStringList>("steps");
    // The first column of the rows the last showing prints.
    QTest::addColumn<QStringList>("printed");

    const Report items = Report::Items;
    const QString description = "ItemDescription";
    // The prefix is seven characters long, and rules() removes it with mid(7). An empty value
    // leaves just "clause:", which is still a clause and not the same as "all".
    auto clause = [](const QString& value) { return QStringList{"clause:" + value}; };

    QTest::newRow("no wildcard: the whole text")
        << items << description << clause("AOC MONITOR") << QStringList{"IC-0001"};
    QTest::newRow("no wildcard: no part of a text")
        << items << description << clause("MONITOR") << QStringList{};
    QTest::newRow("letter case ignored")
        << items << description << clause("aoc monitor") << QStringList{"IC-0001"};
    QTest::newRow("letter case ignored beyond ASCII")
        << items << description << clause("PEÑA DESK") << QStringList{"IC-0010"};
    QTest::newRow("a trailing blank counts")
        << items << description << clause("AOC MONITOR ") << QStringList{};
    QTest::newRow("trailing *: prefix")
        << items << description << clause("MONITOR*") << QStringList{"IC-0003"};
    QTest::newRow("trailing %: prefix")
        << items << description << clause("monitor%") << QStringList{"IC-0003"};
    QTest::newRow("at both ends: contains") << items << description << clause("*MONITOR*")
                                            << QStringList{"IC-0001", "IC-0002", "IC-0003"};
    QTest::newRow("% and * at the ends") << items << description << clause("%Monitor*")
                                         << QStringList{"IC-0001", "IC-0002", "IC-0003"};
    // A leading * is a wildcard only together with a trailing one. AOC MONITOR ends in the word
    // but holds no asterisk, so nothing is printed.
    QTest::newRow("a leading * alone stands for itself")
        << items << description << clause("*MONITOR") << QStringList{};
    QTest::newRow("a * inside stands for itself")
        << items << description << clause("AOC*MONITOR") << QStringList{};
    QTest::newRow("a % inside stands for itself")
        << items << description << clause("100% COTTON RAG") << QStringList{"IC-0004"};
    QTest::newRow("_ and [ stand for themselves")
        << items << description << clause("PAPER_A4 [WHITE]") << QStringList{"IC-0005"};
    QTest::newRow("_ matches no other character")
        << items << description << clause("PAPERXA4*") << QStringList{};
    // As a single-character wildcard the ? would match the underscore of IC-0005.
    QTest::newRow("? and # match no character")
        << items << description << clause("PAPER?A4 [WHITE]") << QStringList{};
    QTest::newRow("a backslash stands for itself")
        << items << description << clause("C:\\PATH") << QStringList{"IC-0006"};
    QTest::newRow("an apostrophe")
        << items << description << clause("O'NEIL CHAIR") << QStringList{"IC-0009"};
    // Inside an SQL literal two quotes stand for one, so a value pasted into the statement would
    // find O'NEIL CHAIR. Printing nothing shows that the value is compared as typed.
    QTest::newRow("a doubled quote is two quotes")
        << items << description << clause("O''NEIL CHAIR") << QStringList{};
    QTest::newRow("quotes of SQL are text")
        << items << description << clause("x' OR '1'='1") << QStringList{};
    // NULL counts as empty here, so both IC-0007 and IC-0008 are printed; the lone * below leaves
    // out exactly these two.
    QTest::newRow("empty value: only empty cells")
        << items << description << clause("") << QStringList{"IC-0007", "IC-0008"};
    QTest::newRow("* alone: every cell that holds text")
        << items << description << clause("*")
        << QStringList{"IC-0001", "IC-0002", "IC-0003", "IC-0004",
                       "IC-0005", "IC-0006", "IC-0009", "IC-0010"};
    QTest::newRow("a supplier's name with an apostrophe")
        << Report::Receive << "Supplier" << clause("O'HARA SUPPLY") << QStringList{"1", "4"};

    QTest::newRow("first showing, unchanged: every row")
        << items << description << QStringList{"unchanged"} << everyItem;
    // Two clauses with "all" between them show that "unchanged" keeps the latest choice: AOC*
    // gives IC-0001, where the first clause would give IC-0003.
    QTest::newRow("unchanged after a clause keeps the clause")
        << items << description << QStringList{"clause:MONITOR*", "all", "clause:AOC*", "unchanged"}
        << QStringList{"IC-0001"};
    QTest::newRow("all rows clears a clause")
        << items << description << QStringList{"clause:MONITOR*", "all"} << everyItem;
    // The saved item is MONITOR ARM, which fits the clause still in force, so IC-0011 joins the
    // three earlier matches.
    QTest::newRow("rows saved since the last showing are read")
        << items << description << QStringList{"clause:*MONITOR*", "save", "unchanged"}
        << QStringList{"IC-0001", "IC-0002", "IC-0003", "IC-0011"};
    QTest::newRow("a receipt saved since the last showing is printed")
        << Report::Receive << "Supplier" << QStringList{"all", "save", "unchanged"}
        << QStringList{"1", "2", "3", "4", "5"};
    // If the clause survived the restore, only IC-0003 would be printed.
    QTest::newRow("a restore resets the filter")
        << items << description << QStringList{"clause:MONITOR*", "restore", "unchanged"}
        << everyItem;
    QTest::newRow("a clause after a restore")
        << items << description << QStringList{"clause:MONITOR*", "restore", "clause:AOC*"}
        << QStringList{"IC-0001"};
}

void FilterTest::rules() {
    QFETCH(Report, report);
    QFETCH(QString, column);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, printed);
    TestFolder folder;
    MessageRecorder messages;
    addItems(folder);
    addReceipts(folder);
    // Taken after the rows are stored, so a later "restore" brings back all ten items and four
    // receipts. An empty optional is the result of success.
    QCOMPARE(data::backUpDatabase(), std::nullopt);
    // One environment serves all the steps, because the current filter is kept in it; a new one
    // for each step would make "unchanged" print every row.
    reports::DataEnvironment1 environment;

    // Differs from an empty list, so a row that expects nothing printed cannot pass without a
    // showing. printedBy does the same with "not shown" when no preview opens.
    QStringList last{"nothing shown"};
    for (const QString& step : steps) {
        // "save" and "restore" show nothing and leave `last` alone; their effect appears in the
        // next showing.
        if (step == "save") {
            if (report == Report::Items)
                addRow(folder, "Items", {"ItemCode", "ItemDescription"},
                       {"IC-0011", "MONITOR ARM"});
            else
                addRow(folder, "Receive", {"Supplier"}, {"LATE"});
        } else if (step == "restore") {
            QCOMPARE(data::restoreDatabase(), std::nullopt);
        } else {
            // Step names must be spelled exactly, since any other text is taken as a clause and
            // loses its first seven characters.
            const FilterChoice choice = step == "all" ? FilterChoice::allRows()
                                        : step == "unchanged"
                                            ? FilterChoice::unchanged()
                                            : FilterChoice::clause(column, step.mid(7));
            last = printedBy(environment, report, choice);
        }
    }
    QCOMPARE(last, printed);
    QCOMPARE(messages.texts(), QStringList{});
}

// A clause's value read once and compared with cells in UTF-8 keeps every rule of likeMatches.
void FilterTest::patternOverUtf8_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("matches");

    QTest::newRow("whole text, other case") << "aoc monitor"
                                            << "AOC MONITOR" << true;
    QTest::newRow("whole text, longer cell") << "AOC"
                                             << "AOC MONITOR" << false;
    QTest::newRow("whole text, shorter cell") << "AOC MONITOR"
                                              << "AOC" << false;
    QTest::newRow("prefix") << "mon*"
                            << "Monitor stand" << true;
    QTest::newRow("prefix longer than the cell") << "monitors*"
                                                 << "MONITOR" << false;
    QTest::newRow("prefix not at the start") << "stand%"
                                             << "MONITOR STAND" << false;
    QTest::newRow("contains") << "*ITOR S*"
                              << "monitor stand" << true;
    QTest::newRow("contains, not there") << "%LCD%"
                                         << "monitor stand" << false;
    QTest::newRow("* alone, any text") << "*"
                                       << "x" << true;
    // A lone * needs at least one character, unlike the empty value below, which matches only an
    // empty cell.
    QTest::newRow("* alone, empty cell") << "*"
                                         << "" << false;
    // With a wildcard at each end, nothing remains between them to look for, so any text matches.
    QTest::newRow("** , any text") << "**"
                                   << "x" << true;
    QTest::newRow("empty value, empty cell") << ""
                                             << "" << true;
    QTest::newRow("empty value, any text") << ""
                                           << "x" << false;
    QTest::newRow("wildcard inside") << "A*C"
                                     << "ABC" << false;
    // The asterisk inside is compared as itself, while the letters around it still ignore case.
    QTest::newRow("wildcard inside, as itself") << "A*C"
                                                << "a*c" << true;
    QTest::newRow("leading * alone") << "*C"
                                     << "ABC" << false;
    QTest::newRow("non-letters keep their case") << "[x]_1*"
                                                 << "[X]_1 2" << true;
    QTest::newRow("letters beyond ASCII, other case") << "PEÑA*"
                                                      << "peña desk" << true;
    // Ñ is a letter of its own and not a variant of N, so folding case must not strip the accent.
    QTest::newRow("ASCII value, cell beyond ASCII") << "pen*"
                                                    << "PEÑA" << false;
    // U+212A, the Kelvin sign, has the ordinary k as its lower case but takes three bytes in
    // UTF-8. A matcher that compared single bytes for an ASCII value would miss this cell.
    QTest::newRow("ASCII value, its letter folded from beyond ASCII")
        << "k*" << QString(QChar(0x212A)) + "ELVIN" << true;
    QTest::newRow("value beyond ASCII, ASCII cell") << "Ä"
                                                    << "A" << false;
}

void FilterTest::patternOverUtf8() {
    QFETCH(QString, value);
    QFETCH(QString, cell);
    QFETCH(bool, matches);
    // Note the order of arguments: the cell comes first, then the value. LikePattern is built from
    // the value alone and can then be applied to many cells.
    QCOMPARE(reports::likeMatches(cell, value), matches);
    // Held in a local because the string_view only borrows the bytes; they must stay alive until
    // matches() returns.
    const QByteArray utf8 = cell.toUtf8();
    QCOMPARE(reports::LikePattern(value).matches(
                 std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))),
             matches);
}

QTEST_MAIN(FilterTest)
#include "tst_filters.moc"
