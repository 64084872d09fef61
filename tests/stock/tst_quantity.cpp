/*
 * Checks stock::parseQuantity against a table of typed texts, each paired with the number it must
 * give or with no value when the text must be refused. Qt Test calls parse_data() once to fill the
 * table, then runs parse() for each row, which fetches the two columns by name. A new case
 * therefore needs only a new row.
 */
#include "stock/Quantity.h"

#include <QTest>

#include <optional>

// Lets QVariant carry the optional, which addColumn and QFETCH need for the "value" column.
Q_DECLARE_METATYPE(std::optional<double>)

class QuantityTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void QuantityTest::parse_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("value"); // no value: not a number

    // A row's values must have exactly the column's type: std::optional(10.0) deduces
    // optional<double>, while std::optional(10) would be optional<int> and stop the test.
    const std::optional<double> none;
    QTest::newRow("whole number") << "10" << std::optional(10.0);
    QTest::newRow("zero") << "0" << std::optional(0.0);
    QTest::newRow("zero written as 00") << "00" << std::optional(0.0);
    QTest::newRow("minus zero reads as zero") << "-0" << std::optional(0.0);
    QTest::newRow("negative") << "-5" << std::optional(-5.0);
    QTest::newRow("plus sign") << "+5" << std::optional(5.0);
    QTest::newRow("fraction") << "2.5" << std::optional(2.5);
    QTest::newRow("fraction without whole part") << ".5" << std::optional(0.5);
    QTest::newRow("point without fraction") << "5." << std::optional(5.0);
    QTest::newRow("negative fraction") << "-0.25" << std::optional(-0.25);
    QTest::newRow("leading zeros") << "007" << std::optional(7.0);
    QTest::newRow("blanks around") << "  12 " << std::optional(12.0);
    QTest::newRow("tab before") << "\t3" << std::optional(3.0);
    // Kept to four decimals, rounded half away from zero on the digits typed.
    QTest::newRow("four decimals") << "0.1234" << std::optional(0.1234);
    QTest::newRow("fifth decimal below half") << "0.12344" << std::optional(0.1234);
    QTest::newRow("fifth decimal half") << "0.12345" << std::optional(0.1235);
    QTest::newRow("half, below its binary value") << "2.00005" << std::optional(2.0001);
    QTest::newRow("negative half") << "-2.00005" << std::optional(-2.0001);
    // The dropped 5 raises the fourth decimal, and the carry runs through all four nines: 9.9999
    // becomes 10.0000.
    QTest::newRow("carried into the whole part") << "9.99995" << std::optional(10.0);
    QTest::newRow("carried without a whole part") << ".99999" << std::optional(1.0);
    QTest::newRow("rounded to zero") << "0.00004" << std::optional(0.0);
    QTest::newRow("rounded to minus zero reads as zero") << "-0.00004" << std::optional(0.0);
    QTest::newRow("many decimals") << "0.1000000000000000000001" << std::optional(0.1);
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blanks only") << "   " << none;
    QTest::newRow("letters") << "abc" << none;
    QTest::newRow("number then letters") << "12abc" << none;
    QTest::newRow("point alone") << "." << none;
    QTest::newRow("sign alone") << "-" << none;
    QTest::newRow("sign and point") << "+." << none;
    QTest::newRow("two signs") << "+-5" << none;
    QTest::newRow("sign after") << "5-" << none;
    QTest::newRow("blank after the sign") << "- 5" << none;
    QTest::newRow("blank inside") << "1 000" << none;
    QTest::newRow("two points") << "1.2.3" << none;
    QTest::newRow("decimal comma") << "2,5" << none;
    QTest::newRow("thousands separator") << "1,000" << none;
    QTest::newRow("exponent") << "1e3" << none;
    QTest::newRow("capital exponent") << "2.5E-1" << none;
    QTest::newRow("hexadecimal") << "0x10" << none;
    QTest::newRow("currency sign") << "$5" << none;
    QTest::newRow("infinity") << "inf" << none;
    QTest::newRow("not a number") << "nan" << none;
    // QChar::isDigit is true for this character and for the full-width one below, so a parser
    // built on it alone would let both through.
    QTest::newRow("digits of another script") << QString::fromUtf8("\u0663") << none;
    QTest::newRow("full-width digit") << QString::fromUtf8("\uff15") << none;
    // 400 nines exceed the largest double, about 1.8e308.
    QTest::newRow("too large to hold") << QString(400, '9') << none;
}

void QuantityTest::parse() {
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, value);
    const std::optional<double> parsed = stock::parseQuantity(typed);
    // QCOMPARE leaves the function on a mismatch, so below, parsed holds a number whenever value
    // does.
    QCOMPARE(parsed.has_value(), value.has_value());
    if (value) {
        QCOMPARE(*parsed, *value);
        // -0.0 equals 0.0, so the comparison above cannot tell them apart. The sign bit can: -5
        // passes because it is not zero, -0.0 fails.
        QVERIFY(!std::signbit(*parsed) || *parsed != 0.0);
    }
}

// No application object is created; parsing text needs no event loop or window.
QTEST_APPLESS_MAIN(QuantityTest)
#include "tst_quantity.moc"
