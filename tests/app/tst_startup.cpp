/*
 * Starts the built program as a child process without a usable display and checks that it ends by
 * itself with exit code 1 and one exact message on standard error. The data rows choose whether
 * the display variables are removed or set to empty text.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // Without a window system the program says at once what it needs, rather than letting
    // Qt end it with advice to reinstall.
    void noDisplayIsNamed_data() {
        QTest::addColumn<bool>("setButEmpty");
        QTest::newRow("display variables unset") << false;
        QTest::newRow("display variables empty") << true;
    }
    void noDisplayIsNamed() {
        QFETCH(bool, setButEmpty);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(name);
            if (setButEmpty)
                environment.insert(name, "");
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/ledgrim", {});
        // False as well when the program could not be started.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(program.readAllStandardError(),
                 QByteArray("Ledgrim needs a desktop session: no display is set (DISPLAY or "
                            "WAYLAND_DISPLAY). Start it from a terminal on the desktop.\n"));
    }
};

// Without a GUI application object, the test itself runs where there is no display.
QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"
