/*
 * Replays receipts, corrections, issues and returns against the stock posting functions and checks
 * the stored Inventory balances. A table row describes each movement as a `Step`; `post` turns it
 * into one posting call, or two for a correction, and `balancesOf` reads the result back through
 * the test folder, independently of the `Connection` that wrote it. The tests cover running
 * balances over a sequence, the item fields a correction rewrites, two rows sharing one code, and
 * a database that refuses writes. Each test row starts from its own `TestFolder`, so only the
 * steps within one walk build on each other.
 */
#include "Balances.h"
#include "Recorder.h"
#include "TestFolder.h"
#include "Widgets.h"

#include "data/Connection.h"
#include "stock/Inventory.h"

#include <QTest>

#include <vector>

namespace {

using stock::Posting;

// The SQL in the tests spells this code out as 'IC-0001', so the two have to change together.
const stock::ReceivedItem pencil{"IC-0001", "PENCIL", "BOX"};

// One movement of the walk and what its posting (or, for a correction, each half) returns.
struct Step {
    enum Kind { Receipt, Correction, Issue, Return } kind;
    double first = 0;  // the quantity; the old quantity of a correction
    double second = 0; // the new quantity of a correction
    // One entry per posting call, in call order. `walk` compares it for each step;
    // `onlyTheFirstRowOfACode` skips the comparison when it is empty, and `refusedWrite` ignores
    // it.
    std::vector<Posting> outcomes;
};

std::vector<Posting> post(data::Connection& connection, const TestFolder& folder, const Step& step,
                          const stock::ReceivedItem& item = pencil) {
    switch (step.kind) {
    case Step::Receipt:
        return {stock::postReceipt(connection, item, step.first)};
    case Step::Correction:
        // Both halves get the same quantities, and the row decides which one applies: Additional 0
        // takes the entry half, otherwise the additional half. With {10, 5, 1, 14}, correcting 5
        // to 7 gives {none, posted} and {10, 7, 1, 16}. Braces evaluate left to right, so the
        // entry half runs first.
        return {stock::postEntryCorrection(connection, item, step.first, step.second),
                stock::postAdditionalCorrection(connection, item, step.first, step.second)};
    case Step::Issue:
        return {stock::postIssue(connection, item.code, step.first)};
    case Step::Return: {
        // As the returns window does: on hand and issued read at the pick.
        const Balances read = balancesOf(folder, item.code);
        const double onHand = read.isEmpty() ? 0 : read[0][3];
        const double issued = read.isEmpty() ? 0 : read[0][2];
        // A return is posted as the new balances, not as a quantity: from {10, 5, 3, 12},
        // returning 2 passes 14 on hand and 1 issued. Without a row both start from 0, and the
        // posting is expected to find nothing to change.
        return {stock::postReturn(connection, item.code, onHand + step.first, issued - step.first)};
    }
    }
    return {};
}

} // namespace

// `addColumn` and QFETCH carry these types through Qt's metatype system. The macro specializes a
// Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(std::vector<Step>)

class InventoryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its data slot by name, so both have to be renamed together.
    void walk_data();
    void walk();
    void correctionRewritesItemFields_data();
    void correctionRewritesItemFields();
    void onlyTheFirstRowOfACode_data();
    void onlyTheFirstRowOfACode();
    void refusedWrite_data();
    void refusedWrite();
};

// `after` needs one entry per step, because `walk` indexes it by step number. An empty entry means
// the item has no row at that point.
void InventoryTest::walk_data() {
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::addColumn<Balances>("after"); // the item's rows after each step

    const Posting posted = Posting::Posted;
    const Posting none = Posting::NoInventoryRow;
    // The last correction is of the first receipt, yet it lands in Additional because later
    // receipts exist: 7 + (8 - 10) = 5, on hand 16 - 2 = 14, and StockEntry stays 10.
    QTest::newRow("10 received, 5 more, 3 issued, 2 returned, both receipts corrected")
        << std::vector<Step>{{Step::Receipt, 10, 0, {posted}},
                             {Step::Receipt, 5, 0, {posted}},
                             {Step::Issue, 3, 0, {posted}},
                             {Step::Return, 2, 0, {posted}},
                             {Step::Correction, 5, 7, {none, posted}},
                             {Step::Correction, 10, 8, {none, posted}}}
        << Balances{{10, 0, 0, 10}, {10, 5, 0, 15}, {10, 5, 3, 12},
                    {10, 5, 1, 14}, {10, 7, 1, 16}, {10, 5, 1, 14}};
    QTest::newRow("one receipt corrected from 10 to 12")
        << std::vector<Step>{{Step::Receipt, 10, 0, {posted}},
                             {Step::Correction, 10, 12, {posted, none}}}
        << Balances{{10, 0, 0, 10}, {12, 0, 0, 12}};
    QTest::newRow("a correction after an issue keeps the issued quantity")
        << std::vector<Step>{{Step::Receipt, 10, 0, {posted}},
                             {Step::Issue, 4, 0, {posted}},
                             {Step::Correction, 10, 12, {posted, none}}}
        << Balances{{10, 0, 0, 10}, {10, 0, 4, 6}, {12, 0, 4, 8}};
    QTest::newRow("an unchanged correction leaves the balance on both kinds of row")
        << std::vector<Step>{{Step::Receipt, 10, 0, {posted}},
                             {Step::Correction, 10, 10, {posted, none}},
                             {Step::Receipt, 5, 0, {posted}},
                             {Step::Correction, 5, 5, {none, posted}}}
        << Balances{{10, 0, 0, 10}, {10, 0, 0, 10}, {10, 5, 0, 15}, {10, 5, 0, 15}};
    // The existence of a row, not its sign, sends a receipt to Additional: 0 + 2.5 - 5 = -2.5
    // there, and -5 + 2.5 - 5 = -7.5 on hand.
    QTest::newRow("a receipt of -5 creates a negative row, a later one lowers it")
        << std::vector<Step>{{Step::Receipt, -5, 0, {posted}},
                             {Step::Receipt, 2.5, 0, {posted}},
                             {Step::Receipt, -5, 0, {posted}}}
        << Balances{{-5, 0, 0, -5}, {-5, 2.5, 0, -2.5}, {-5, -2.5, 0, -7.5}};
    // The posting itself sets no lower limit: 2 - 3 is stored as -1 and reported as posted.
    QTest::newRow("an issue larger than the stock takes it below 0")
        << std::vector<Step>{{Step::Receipt, 2, 0, {posted}}, {Step::Issue, 3, 0, {posted}}}
        << Balances{{2, 0, 0, 2}, {2, 0, 3, -1}};
    QTest::newRow("nothing to post to before the first receipt")
        << std::vector<Step>{{Step::Issue, 3, 0, {none}},
                             {Step::Return, 1, 0, {none}},
                             {Step::Correction, 1, 2, {none, none}}}
        << Balances{{}, {}, {}};
}

void InventoryTest::walk() {
    QFETCH(std::vector<Step>, steps);
    QFETCH(Balances, after);

    TestFolder folder;
    MessageRecorder messages;
    data::Connection connection;
    // Another item's row is never touched.
    folder.exec("INSERT INTO Inventory VALUES ('IC-0002', 'PEN', 'ONE', 4, 0, 1, 3)");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Counts from 1, so that a failure names the step as a reader counts the table.
        const QByteArray where = "step " + QByteArray::number(static_cast<int>(i) + 1);
        QVERIFY2(post(connection, folder, steps[i]) == steps[i].outcomes, where);
        // Wrapping an empty entry would give a list holding one empty row, which differs from the
        // empty list `balancesOf` returns when there is no row.
        const Balances expected = after[static_cast<qsizetype>(i)].isEmpty()
                                      ? Balances{}
                                      : Balances{after[static_cast<qsizetype>(i)]};
        QVERIFY2(balancesOf(folder, pencil.code) == expected, where);
    }
    QCOMPARE(balancesOf(folder, "IC-0002"), (Balances{{4, 0, 1, 3}}));
    // Holds for the steps without an Inventory row too: a missing row is reported by the return
    // value alone, with no message to the user.
    QCOMPARE(messages.messages.size(), 0);
}

void InventoryTest::correctionRewritesItemFields_data() {
    QTest::addColumn<double>("additional");
    QTest::addColumn<double>("newQuantity");
    QTest::addColumn<QStringList>("fields"); // ItemCode, Description, Size afterwards

    // With Additional 0 the entry half rewrites description and size even though the quantity
    // stays 10.
    QTest::newRow("first receipt only, quantity unchanged")
        << 0.0 << 10.0 << QStringList{"IC-0001", "PENCIL", "BOX"};
    QTest::newRow("later receipts, quantity changed")
        << 5.0 << 12.0 << QStringList{"IC-0001", "PENCIL", "BOX"};
    QTest::newRow("later receipts, quantity unchanged: untouched")
        << 5.0 << 10.0 << QStringList{"IC-0001", "OLD PENCIL", "PACK"};
}

void InventoryTest::correctionRewritesItemFields() {
    QFETCH(double, additional);
    QFETCH(double, newQuantity);
    QFETCH(QStringList, fields);

    TestFolder folder;
    data::Connection connection;
    // Nothing is issued, so on hand is 10 plus `additional`, which also selects the half of the
    // correction that applies.
    folder.exec("INSERT INTO Inventory VALUES ('IC-0001', 'OLD PENCIL', 'PACK', 10, ?, 0, ?)",
                {additional, 10 + additional});
    QCOMPARE(post(connection, folder, {Step::Correction, 10, newQuantity, {}}).size(), 2u);
    const QVariantList row = folder.rows("SELECT ItemCode, Description, Size FROM Inventory")[0];
    QCOMPARE((QStringList{row[0].toString(), row[1].toString(), row[2].toString()}), fields);
}

void InventoryTest::onlyTheFirstRowOfACode_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<double>("firstAdditional"); // of the first row before the step
    // Worked from a first row of {10, A, 2, 8 + A}, where A is `firstAdditional`. A return of 1,
    // for instance, gives issued 2 - 1 = 1 and on hand 8 + 1 = 9.
    QTest::addColumn<QList<double>>("first");    // the first row afterwards

    QTest::newRow("receipt") << Step{Step::Receipt, 5, 0, {}} << 0.0 << QList<double>{10, 5, 2, 13};
    QTest::newRow("issue") << Step{Step::Issue, 3, 0, {}} << 0.0 << QList<double>{10, 0, 5, 5};
    QTest::newRow("return") << Step{Step::Return, 1, 0, {}} << 0.0 << QList<double>{10, 0, 1, 9};
    QTest::newRow("entry correction")
        << Step{Step::Correction, 10, 12, {Posting::Posted, Posting::NoInventoryRow}} << 0.0
        << QList<double>{12, 0, 2, 10};
    // The second row's Additional is 0, but the entry correction never looks at it.
    QTest::newRow("additional correction")
        << Step{Step::Correction, 5, 7, {Posting::NoInventoryRow, Posting::Posted}} << 5.0
        << QList<double>{10, 7, 2, 15};
}

void InventoryTest::onlyTheFirstRowOfACode() {
    QFETCH(Step, step);
    QFETCH(double, firstAdditional);
    QFETCH(QList<double>, first);

    TestFolder folder;
    data::Connection connection;
    folder.exec("INSERT INTO Inventory VALUES ('IC-0001', 'PENCIL', 'BOX', 10, ?, 2, ?)",
                {firstAdditional, 8 + firstAdditional});
    // Stored second and with different numbers, so a posting that read or changed this row would
    // show in the comparison.
    folder.exec("INSERT INTO Inventory VALUES ('IC-0001', 'PENCIL', 'BOX', 7, 0, 3, 4)");
    const std::vector<Posting> outcomes = post(connection, folder, step);
    if (!step.outcomes.empty())
        QVERIFY(outcomes == step.outcomes);
    QCOMPARE(balancesOf(folder, pencil.code), (Balances{first, {7, 0, 3, 4}}));
}

void InventoryTest::refusedWrite_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("rowStored"); // an Inventory row exists before the posting

    // Without a row the receipt has to insert; the cases with a row have to update. Between them
    // they meet both triggers.
    QTest::newRow("first receipt") << Step{Step::Receipt, 5, 0, {}} << false;
    QTest::newRow("later receipt") << Step{Step::Receipt, 5, 0, {}} << true;
    QTest::newRow("correction") << Step{Step::Correction, 10, 12, {}} << true;
    QTest::newRow("issue") << Step{Step::Issue, 3, 0, {}} << true;
    QTest::newRow("return") << Step{Step::Return, 1, 0, {}} << true;
}

// A database that refuses every change of Inventory: the posting says it failed, tells the
// user, and the row is as it was.
void InventoryTest::refusedWrite() {
    QFETCH(Step, step);
    QFETCH(bool, rowStored);

    TestFolder folder;
    MessageRecorder messages;
    data::Connection connection;
    if (rowStored)
        folder.exec("INSERT INTO Inventory VALUES ('IC-0001', 'PENCIL', 'BOX', 10, 0, 2, 8)");
    // The triggers come after the stored row, since the INSERT trigger would refuse that row as
    // well.
    for (const char* event : {"INSERT", "UPDATE"})
        folder.exec(QString("CREATE TRIGGER refuse_%1 BEFORE %1 ON Inventory "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                        .arg(event));
    const Balances before = balancesOf(folder, pencil.code);

    const std::vector<Posting> outcomes = post(connection, folder, step);
    // For the correction this is the entry half, the one that matches a row with Additional 0. The
    // outcome of the other half is left unchecked.
    QCOMPARE(outcomes.front(), Posting::Failed);
    QCOMPARE(balancesOf(folder, pencil.code), before);
    // A lower bound, because a correction makes two postings; only the first message is examined.
    // It has to carry both the item code and the trigger's own error text.
    QVERIFY(messages.messages.size() >= 1);
    QCOMPARE(messages.messages.front().title, QString("Database Error"));
    QVERIFY(messages.messages.front().text.contains("IC-0001"));
    QVERIFY(messages.messages.front().text.contains("disk full"));
}

QTEST_MAIN(InventoryTest)
#include "tst_inventory.moc"
