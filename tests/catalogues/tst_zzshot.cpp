// Scratch: screenshots of the windows (not committed).
#include "Recorder.h"
#include "TestFolder.h"
#include "catalogues/frmDep.h"
#include "catalogues/frmEmpInfo.h"
#include "data/BoundGrid.h"
#include "platform/Fonts.h"
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
// The folder and its rows are set up once for both windows, and the recorder stays alive until
// both have closed.
class Shot : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::installFontSubstitutions(); }
    void shots() {
        TestFolder folder;
        MessageRecorder messages;
        for (const char* d : {"MATH", "SCIENCE", "ENGLISH", "MAPEH", "ADMINISTRATION"})
            folder.exec("INSERT INTO Dep VALUES (?)", {QString(d)});
        folder.exec("INSERT INTO Emp VALUES ('KVA-0000','SANTOS','ANA','R','MATH','TEACHER I')");
        folder.exec("INSERT INTO Emp VALUES ('KVA-0001','REYES','JOSE','P','SCIENCE','PRINCIPAL')");
        folder.exec(
            "INSERT INTO Emp VALUES ('KVA-0002','DELA CRUZ','MARIA','L','ENGLISH','CLERK')");
        data::SignInState state;
        state.UserLevel = "ADMINISTRATOR";
        {
            // Each window has its own block, so this one is destroyed before the next opens and
            // neither shows in the other's picture.
            catalogues::frmEmpInfo w(state);
            w.show();
            QTest::qWaitForWindowExposed(&w);
            QTest::keyClicks(w.Text1, "garcia");
            // Keeps the event loop running so the typed text is handled and painted before the
            // capture.
            QTest::qWait(300);
            // Blocks until the command ends, so the window is still up while the whole screen is
            // captured.
            QProcess::execute("import", {"-window", "root", "/tmp/emp.png"});
        }
        {
            catalogues::frmDep w(state);
            w.show();
            QTest::qWaitForWindowExposed(&w);
            // Two of the stored departments begin with these letters, MATH and MAPEH.
            QTest::keyClicks(w.Text1, "ma");
            QTest::qWait(300);
            QProcess::execute("import", {"-window", "root", "/tmp/dep.png"});
        }
    }
};
QTEST_MAIN(Shot)
#include "tst_zzshot.moc"
