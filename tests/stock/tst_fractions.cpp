#include "Balances.h"
#include "MovementSteps.h"

#include "stock/frmOut.h"
#include "stock/frmReceive.h"
#include "stock/frmReturn.h"

#include <QComboBox>

using platform::Icon;

namespace {

const QString complete = described(Icon::Information, "Successfull", "Transaction Complete");

// Fractional quantities of PENCIL moved through the three windows, each opened afresh and
// driven by keyboard, as a clerk moves them one after another.
struct FractionRun : MovementFixture {
    FractionRun() {
        folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES ('SUP-0000', "
                    "'ACME')");
    }

    // One step: "receive q", "issue q", "return q", or "look" (the item picked in the
    // issuing window, nothing saved). Adds to `shown` what the window showed at the pick:
    // the current stock, "current|issued" in the returns window, or "refused".
    void run(const QString& step) {
        const QStringList words = step.split(' ');
        const QString quantity = words.value(1);
        if (words[0] == "receive") {
            stock::frmReceive window(state);
            QVERIFY(showActive(window));
            window.DataCombo1->setFocus();
            QTest::keyClick(window.DataCombo1, Qt::Key_Down);
            QCOMPARE(window.DataCombo1->currentText(), QString("ACME"));
            pressEnter();
            QVERIFY(window.DataGrid1->hasFocus());
            pressEnter();
            typeEnter(quantity);
            save(window);
        } else if (words[0] == "return") {
            stock::frmReturn window(state);
            QVERIFY(showActive(window));
            pickItem(window, "PENCIL");
            if (window.Label2->text().isEmpty()) {
                QCOMPARE(messages.last().title, QString("Invalid Choice"));
                shown << "refused";
                return;
            }
            shown << window.Label14->text() + '|' + window.Label16->text();
            chooseEmployeeAndSave(window, quantity);
        } else {
            stock::frmOut window(state);
            QVERIFY(showActive(window));
            pickItem(window, "PENCIL");
            shown << window.Label14->text();
            if (words[0] == "issue")
                chooseEmployeeAndSave(window, quantity);
        }
    }

    template <typename Window> void chooseEmployeeAndSave(Window& window, const QString& quantity) {
        QTest::keyClick(window.DataCombo1, Qt::Key_Down);
        pressEnter();
        typeEnter(quantity);
        save(window);
    }

    // Enter on Save, which the accepted quantity focused; the save is told complete.
    template <typename Window> void save(Window& window) {
        const qsizetype before = messages.messages.size();
        QVERIFY2(window.Command2->hasFocus(), qPrintable(messages.texts().join(" / ")));
        pressEnter();
        QCOMPARE(messages.messages.size(), before + 1);
        QCOMPARE(described(messages.last()), complete);
    }

    QStringList shown;
};

} // namespace

class FractionsTest : public QObject {
    Q_OBJECT

private slots:
    // The stock a window shows is the stock it compares with, and the balances keep no
    // binary residue: a fraction issued or returned to the last unit is accepted, and
    // a residue left by an older run shows, and is compared, as the number it rounds to.
    void shownIsCompared_data() {
        QTest::addColumn<Balances>("before"); // PENCIL's Inventory row, if any
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<Balances>("after");

        const double zeroResidue = 0.1 + 0.2 - 0.3; // 5.55e-17
        QTest::newRow("received 0.3, issued 0.1, then 0.2")
            << Balances{} << QStringList{"receive 0.3", "issue 0.1", "issue 0.2", "look"}
            << QStringList{"0.3", "0.2", "0"} << Balances{{0.3, 0, 0.3, 0}};
        QTest::newRow("received 0.1 and 0.2, issued 0.3")
            << Balances{} << QStringList{"receive 0.1", "receive 0.2", "issue 0.3", "look"}
            << QStringList{"0.3", "0"} << Balances{{0.1, 0.2, 0.3, 0}};
        QTest::newRow("issued 0.3, returned 0.1, then 0.2")
            << Balances{} << QStringList{"receive 1", "issue 0.3", "return 0.1", "return 0.2"}
            << QStringList{"1", "0.7|0.3", "0.8|0.2"} << Balances{{1, 0, 0, 1}};
        QTest::newRow("on hand left with a residue")
            << Balances{{0.3, 0, 0.1, 0.3 - 0.1}} << QStringList{"issue 0.2", "look"}
            << QStringList{"0.2", "0"} << Balances{{0.3, 0, 0.3, 0}};
        QTest::newRow("zero on hand left with a residue")
            << Balances{{0.1, 0.2, 0.3, zeroResidue}} << QStringList{"look", "receive 0.5", "look"}
            << QStringList{"0", "0.5"} << Balances{{0.1, 0.7, 0.3, 0.5}};
        QTest::newRow("issued left with a residue")
            << Balances{{1, 0, 0.3 - 0.1, 0.8}} << QStringList{"return 0.2"}
            << QStringList{"0.8|0.2"} << Balances{{1, 0, 0, 1}};
        QTest::newRow("nothing issued but a residue")
            << Balances{{0.3, 0, zeroResidue, 0.3}} << QStringList{"return 0.1"}
            << QStringList{"refused"} << Balances{{0.3, 0, zeroResidue, 0.3}};
    }
    void shownIsCompared() {
        QFETCH(Balances, before);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(Balances, after);
        FractionRun run;
        for (const QList<double>& row : before)
            run.folder.exec("INSERT INTO Inventory VALUES ('IC-0000', 'PENCIL', 'BOX', ?, ?, ?, ?)",
                            {row[0], row[1], row[2], row[3]});
        for (const QString& step : steps) {
            run.run(step);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable("at the step " + step));
        }
        QCOMPARE(run.shown, shown);
        QCOMPARE(balancesOf(run.folder, "IC-0000"), after);
    }
};

QTEST_MAIN(FractionsTest)
#include "tst_fractions.moc"
