/*
 * Checks that startProgram offers its candidates in order until one starts, and that openLink
 * hands its address to a hook. The hooks are shared by the whole program, so cleanup takes them
 * out after each test.
 */
#include "platform/Launcher.h"

#include <QTest>

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void triesCandidatesInTurn_data();
    void triesCandidatesInTurn();
    void startsAProgramFoundOnThePath();
    void linksGoThroughTheHook();
};

// Qt Test calls this after every test and table row. The hooks hold references to a test's local
// variables and must not outlive them; startsAProgramFoundOnThePath also needs the real launch.
void LauncherTest::cleanup() {
    platform::setLaunchHook({});
    platform::setOpenLinkHook({});
}

void LauncherTest::triesCandidatesInTurn_data() {
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<bool>("started");

    QTest::newRow("first starts") << QStringList{"a"} << QStringList{"a"} << true;
    // Only "c" is available, so "a" and "b" are refused, "c" starts and "d" is never offered.
    QTest::newRow("third starts") << QStringList{"c"} << QStringList{"a", "b", "c"} << true;
    QTest::newRow("none starts") << QStringList{} << QStringList{"a", "b", "c", "d"} << false;
}

void LauncherTest::triesCandidatesInTurn() {
    QFETCH(QStringList, available);
    QFETCH(QStringList, tried);
    QFETCH(bool, started);
    QStringList offered;
    platform::setLaunchHook([&](const QString& program) {
        offered << program;
        return available.contains(program);
    });

    QCOMPARE(platform::startProgram({"a", "b", "c", "d"}), started);
    QCOMPARE(offered, tried);
}

void LauncherTest::startsAProgramFoundOnThePath() {
    QVERIFY(!platform::startProgram({"ledgrim-no-such-program"}));
    // "true" ends at once and does nothing.
    QVERIFY(platform::startProgram({"ledgrim-no-such-program", "true"}));
}

void LauncherTest::linksGoThroughTheHook() {
    QList<QUrl> opened;
    platform::setOpenLinkHook([&](const QUrl& url) {
        opened << url;
        // openLink returns the hook's answer, so false here comes out as a link that did not open.
        return false;
    });

    QVERIFY(!platform::openLink(QUrl("mailto:office@example.org")));
    QCOMPARE(opened, QList<QUrl>{QUrl("mailto:office@example.org")});
}

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
