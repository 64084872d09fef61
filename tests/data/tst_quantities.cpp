/*
 * Checks how data::quantityText writes a quantity: at most four decimals, no trailing zeros, no
 * exponent and no minus sign on zero. Each data row pairs a double with its exact text.
 */
#include "data/Quantities.h"

#include <QTest>

#include <limits>

namespace {

// The largest finite double, written out as a whole number; the adjacent literals join into one
// string.
const char* const mostDigits =
    "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895586327"
    "6687817154045895351438246423432132688946418276846754670353751698604991057655128207624549009038"
    "9328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919"
    "299881250404026184124858368";

} // namespace

class QuantitiesTest : public QObject {
    Q_OBJECT
private slots:
    void shown_data();
    void shown();
};

void QuantitiesTest::shown_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole number") << 5.0 << "5";
    QTest::newRow("fraction") << 2.5 << "2.5";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("four decimals") << 0.1234 << "0.1234";
    // The fifth decimal rounds the fourth up, from 0.1234 to 0.1235.
    QTest::newRow("more decimals, rounded") << 0.12346 << "0.1235";
    QTest::newRow("residue below") << 0.1999999999999999 << "0.2";
    QTest::newRow("residue above") << 0.30000000000000004 << "0.3";
    QTest::newRow("residue of zero") << 5.551115123125783e-17 << "0";
    // Rounding comes to zero here, and the sign has to go with it: "0", not "-0".
    QTest::newRow("negative residue of zero") << -5.551115123125783e-17 << "0";
    QTest::newRow("minus zero") << -0.0 << "0";
    // The smallest step that four decimals can show, so this minus sign stays.
    QTest::newRow("small negative") << -0.0001 << "-0.0001";
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
    // 309 digits, every one shown.
    QTest::newRow("most negative")
        << -std::numeric_limits<double>::max() << "-" + QString::fromLatin1(mostDigits);
}

void QuantitiesTest::shown() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(data::quantityText(value), text);
}

QTEST_APPLESS_MAIN(QuantitiesTest)
#include "tst_quantities.moc"
