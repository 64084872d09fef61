#include "SignedInSession.h"

#include "shell/WorkingWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTableView>

using shell::WorkingWindow;

namespace {

// The enabled flag of each listed control of the window, in the row's order.
QList<bool> enabledFlags(const QDialog& window, const WorkingWindow& row) {
    QList<bool> flags;
    for (const char* name : row.disabledForLimited)
        flags << control<QWidget>(window, name)->isEnabled();
    return flags;
}

} // namespace

class WorkingWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Every menu item of the table opens its window afresh; only the exact administrator level
    // keeps the listed controls as the window itself sets them, any other level finds them all
    // disabled. Each opening applies the test again for the level signed in at that moment.
    void openingAppliesTheLevelTestEachTime_data() {
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("limited, then administrator") << QStringList{"LIMITED", "ADMINISTRATOR"};
        QTest::newRow("administrator, then limited") << QStringList{"ADMINISTRATOR", "LIMITED"};
        QTest::newRow("other letter case") << QStringList{"Administrator"};
    }
    void openingAppliesTheLevelTestEachTime() {
        QFETCH(QStringList, levels);
        SignedInSession session(levels.first());
        for (const WorkingWindow& row : shell::workingWindows()) {
            const std::unique_ptr<QDialog> fresh = row.create(session.form);
            const QList<bool> asLoaded = enabledFlags(*fresh, row);
            // Each window is gone once it has closed; the next opening makes a new one.
            QPointer<QDialog> previous;
            for (const QString& level : levels) {
                session.form.signIn(level, "SANTOS", "ANA", "R");
                bool opened = false;
                session.modals.handlers.enqueue([&](QDialog& window) {
                    opened = true;
                    QVERIFY(previous.isNull());
                    previous = &window;
                    QVERIFY(window.isModal());
                    const QList<bool> flags = enabledFlags(window, row);
                    if (level == data::administratorLevel)
                        QCOMPARE(flags, asLoaded);
                    else
                        QCOMPARE(flags, QList<bool>(flags.size(), false));
                });
                session.pick(row.menuItem);
                QVERIFY2(opened, row.menuItem);
                QVERIFY(previous.isNull());
            }
        }
        QVERIFY(session.messages.texts().isEmpty());
    }

    // A limited user can still look and search: the search box narrows the disabled grid,
    // and the controls for looking stay enabled.
    void limitedUserStillSearches_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("usable");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QTest::newRow("Product Database")
            << "mnuMPDb" << QStringList{"Text3", "DataCombo1", "Command3"} << "Text3"
            << "ic-0001" << 1;
        QTest::newRow("Add Supplier")
            << "mnuMSup"
            << QStringList{"Text5", "Command4", "Command5", "DataCombo1", "DataGrid2", "Command3"}
            << "Text5"
            << "acme" << 1;
    }
    void limitedUserStillSearches() {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, usable);
        QFETCH(QString, search);
        QFETCH(QString, typed);
        QFETCH(int, found);
        SignedInSession session(data::limitedLevel);
        session.folder.exec("INSERT INTO Supplier VALUES ('SUP-0000', 'ACME', '1', '2', '3'), "
                            "('SUP-0001', 'BRIGHT', '1', '2', '4')");
        session.folder.exec("INSERT INTO Items VALUES ('IC-0000', 'PAPER', 'A4', 'SUP-0000'), "
                            "('IC-0001', 'PEN', 'BLUE', 'SUP-0001')");
        bool opened = false;
        session.modals.handlers.enqueue([&](QDialog& window) {
            opened = true;
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            for (const QString& name : usable)
                QVERIFY2(control<QWidget>(window, name.toLatin1().constData())->isEnabled(),
                         qPrintable(name));
            auto* grid = control<QTableView>(window, "DataGrid1");
            QVERIFY(!grid->isEnabled());
            QCOMPARE(grid->model()->rowCount(), 2);
            QLineEdit* searchBox = box(window, search.toLatin1().constData());
            QTest::mouseClick(searchBox, Qt::LeftButton);
            QTest::keyClicks(searchBox, typed);
            QCOMPARE(grid->model()->rowCount(), found);
        });
        session.pick(menuItem);
        QVERIFY(opened);
        QVERIFY(session.messages.texts().isEmpty());
    }

    // In the item window a limited user may still press Enter in the supplier list, which
    // enables Save; the save is then refused for its empty boxes and nothing is written.
    void limitedUserCannotSaveAnItem() {
        SignedInSession session(data::limitedLevel);
        session.folder.exec("INSERT INTO Supplier VALUES ('SUP-0000', 'ACME', '1', '2', '3')");
        session.modals.handlers.enqueue([&](QDialog& window) {
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            auto* list = control<QComboBox>(window, "DataCombo1");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
            QPushButton* save = button(window, "Command1");
            QVERIFY(save->isEnabled());
            QCOMPARE(QApplication::focusWidget(), save);
            QTest::keyClick(save, Qt::Key_Return);
        });
        session.pick("mnuMPDb");
        QCOMPARE(session.messages.texts(), QStringList{"Fields cannot contain null value.!"});
        QCOMPARE(session.folder.scalar("SELECT count(*) FROM Items").toInt(), 0);
    }
};

QTEST_MAIN(WorkingWindowsTest)
#include "tst_workingwindows.moc"
