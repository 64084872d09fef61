#include "MovementSteps.h"

#include "stock/frmOut.h"
#include "stock/frmReturn.h"

#include <QFontMetrics>

using stock::frmOut;
using stock::frmReturn;

namespace {

// The log holds every number of four digits, PREFIX-0000 to PREFIX-9999, written in one
// statement.
void fillLog(const MovementFixture& fixture, const QString& table, const QString& prefix) {
    fixture.folder.exec(QString("WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n "
                                "WHERE x < 9999) INSERT INTO \"%1\" (TransNo, Qty) "
                                "SELECT ?1 || printf('%04d', x), 1 FROM n")
                            .arg(table),
                        {prefix});
}

// The code display shows its whole text.
bool codeFits(const QLabel* display) {
    return QFontMetrics(display->font()).horizontalAdvance(display->text()) <=
           display->contentsRect().width();
}

// Opens the window over a full log of four-digit numbers, saves one movement of PENCIL by
// keyboard and checks that it goes on with five digits.
template <typename Window>
void savesPastTheLastFourDigitNumber(const QString& table, const QString& prefix) {
    OpenMovementWindow<Window> open([&](MovementFixture& fixture) {
        fixture.addInventory("IC-0000", 10, 5);
        fillLog(fixture, table, prefix);
    });
    Window& window = open.window;
    QCOMPARE(window.Label1->text(), prefix + "10000");
    QVERIFY(codeFits(window.Label1));

    open.enterMovement("PENCIL", "1");
    QCOMPARE(QApplication::focusWidget(), window.Command2);
    pressEnter();
    QCOMPARE(open.messages.texts(), QStringList{"Transaction Complete"});
    QCOMPARE(open.count(table), 10001);
    QCOMPARE(open.folder
                 .scalar(QString("SELECT ItemCode FROM \"%1\" WHERE TransNo = ?").arg(table),
                         {prefix + "10000"})
                 .toString(),
             QString("IC-0000"));
    QCOMPARE(window.Label1->text(), prefix + "10001");
    QVERIFY(codeFits(window.Label1));
}

} // namespace

class MovementNumbersTest : public QObject {
    Q_OBJECT

private slots:
    // With INO-0000 to INO-9999 in the log, issuing goes on under INO-10000.
    void issuingGoesOnPastINO9999() { savesPastTheLastFourDigitNumber<frmOut>("ItemOut", "INO-"); }

    // With RNO-0000 to RNO-9999 in the log, returns go on under RNO-10000.
    void returnsGoOnPastRNO9999() { savesPastTheLastFourDigitNumber<frmReturn>("Return", "RNO-"); }
};

QTEST_MAIN(MovementNumbersTest)
#include "tst_movementnumbers.moc"
