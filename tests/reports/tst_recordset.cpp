/*
 * Checks the row store of the reports from two sides: cells written to a database table and read
 * through reports::DataEnvironment1, and cells appended straight to a reports::Recordset. The data
 * table pairs a stored QVariant with the text it must read back as, and each pair runs against its
 * own TestFolder. The other two tests need no database: one appends thousands of rows of varied
 * length, the other asks for cells that no row or column holds.
 */
#include "ReportSteps.h"

#include <QByteArray>

#include <string>

// The rows of a report as the data environment reads them and the report reads them back.
class RecordsetTest : public QObject {
    Q_OBJECT
private slots:
    void cellsReadAsPrinted_data();
    void cellsReadAsPrinted();
    void manyRowsKeptWhole();
    void cellsOutOfRangeAreEmpty();
};

void RecordsetTest::cellsReadAsPrinted_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("printed");

    QTest::newRow("integer") << "TransNo" << QVariant(qlonglong(42)) << "42";
    QTest::newRow("negative integer") << "TransNo" << QVariant(qlonglong(-7)) << "-7";
    // This is the top of the signed 64-bit range. A double cannot hold it exactly and would turn
    // it into 9223372036854775808, so the integer has to stay an integer all the way.
    QTest::newRow("largest integer")
        << "TransNo" << QVariant(qlonglong(9223372036854775807LL)) << "9223372036854775807";
    QTest::newRow("whole real") << "Qty" << QVariant(5.0) << "5";
    QTest::newRow("real") << "Qty" << QVariant(2.5) << "2.5";
    QTest::newRow("negative real") << "Qty" << QVariant(-1500.0) << "-1500";
    // A real prints as the windows show a quantity: no residue, exponent or minus zero.
    QTest::newRow("residue above") << "Qty" << QVariant(0.30000000000000004) << "0.3";
    QTest::newRow("residue below") << "Qty" << QVariant(0.19999999999999998) << "0.2";
    QTest::newRow("residue of zero") << "Qty" << QVariant(-5.551115123125783e-17) << "0";
    QTest::newRow("large real") << "Qty" << QVariant(1e20) << "100000000000000000000";
    QTest::newRow("no value") << "Qty" << QVariant() << "";
    QTest::newRow("empty text") << "Description" << QVariant("") << "";
    QTest::newRow("text beyond ASCII")
        << "Description" << QVariant("peña ÄÖÜ 日本") << "peña ÄÖÜ 日本";
}

void RecordsetTest::cellsReadAsPrinted() {
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, printed);
    TestFolder folder;
    // The fixed Supplier cell stands beside the tested one, so a null or empty value still has a
    // neighbour that shows the columns did not shift.
    addRow(folder, "Receive", {column, "Supplier"}, {stored, "ACME"});
    reports::DataEnvironment1 environment;
    QString error;
    const auto rows =
        environment.refresh(environment.Receive, reports::FilterChoice::allRows(), &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->RecordCount(), 1);
    QCOMPARE(rows->value(0, column), printed);
    QCOMPARE(rows->value(0, "Supplier"), "ACME");
}

// Rows of every length, more than one block of them and a cell larger than a block, each read
// back as it was appended.
void RecordsetTest::manyRowsKeptWhole() {
    reports::Recordset rows({"Code", "Text", "Note"});
    const int count = 6000;
    // The length runs from 0 to 699 letters plus the digits of n: n = 0 gives "0", and n = 701
    // gives "z701".
    auto text = [](int n) { return QString(n % 700, QChar(u'a' + n % 26)) + QString::number(n); };
    for (int n = 0; n < count; ++n) {
        // The long row goes in just before n = 3000 and so lands at index 3000; its text has 3 <<
        // 20 = 3145728 letters.
        if (n == count / 2)
            rows.append(QStringList{"LONG", QString(3 << 20, u'x'), "ü"});
        rows.append(QStringList{QString("IC-%1").arg(n), text(n), n % 3 ? "ñ" : ""});
    }
    QCOMPARE(rows.RecordCount(), count + 1);
    // n counts the ordinary rows only. The long row does not advance it, so from there on row 3001
    // is compared with n = 3000.
    for (int row = 0, n = 0; row < rows.RecordCount(); ++row) {
        if (row == count / 2) {
            QCOMPARE(rows.value(row, "Code"), "LONG");
            QCOMPARE(rows.value(row, "Text"), QString(3 << 20, u'x'));
            QCOMPARE(rows.value(row, "Note"), "ü");
            continue;
        }
        QCOMPARE(rows.value(row, 0), QString("IC-%1").arg(n));
        QCOMPARE(rows.value(row, 1), text(n));
        QCOMPARE(rows.value(row, 2), n % 3 ? "ñ" : "");
        QCOMPARE(rows.utf8(row, 2), n % 3 ? "ñ" : "");
        ++n;
    }
}

void RecordsetTest::cellsOutOfRangeAreEmpty() {
    reports::Recordset rows({"A", "B"});
    // For two columns the first row is one cell short and the second one cell over; both still
    // count as one row.
    rows.append(std::vector<std::string_view>{"one"});
    rows.append(QStringList{"two", "three", "four"});
    QCOMPARE(rows.RecordCount(), 2);
    QCOMPARE(rows.value(0, 0), "one");
    QCOMPARE(rows.value(0, 1), ""); // a missing cell
    QCOMPARE(rows.value(1, 1), "three");
    QCOMPARE(rows.value(-1, 0), "");
    QCOMPARE(rows.value(2, 0), "");
    QCOMPARE(rows.value(0, 2), "");
    QCOMPARE(rows.value(0, "C"), "");
    QCOMPARE(rows.utf8(1, 0), "two");
    QVERIFY(rows.utf8(2, 0).empty());

    // Without columns there is nothing to hold a cell, so the append adds no row.
    reports::Recordset none;
    none.append(QStringList{"x"});
    QCOMPARE(none.RecordCount(), 0);
    QCOMPARE(none.value(0, 0), "");
}

QTEST_MAIN(RecordsetTest)
#include "tst_recordset.moc"
