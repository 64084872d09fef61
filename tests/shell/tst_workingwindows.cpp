#include "SignedInSession.h"

#include "shell/WorkingWindows.h"

#include <QDialog>
#include <QPointer>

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
            const std::unique_ptr<QDialog> fresh = row.create(session.form.state(), &session.form);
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
};

QTEST_MAIN(WorkingWindowsTest)
#include "tst_workingwindows.moc"
