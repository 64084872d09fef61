#include "support/DatabaseFiles.h"
#include "support/Recorder.h"
#include "support/TestFolder.h"

#include "data/Connection.h"
#include "platform/Launcher.h"
#include "shell/MainForm.h"
#include "shell/Shell.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sqlite3.h>

using platform::Icon;

namespace {

// The school president stored in the database file at path.
QString presidentIn(const QString& path) {
    return firstColumnIn(path, "SELECT School_President FROM Table3").value(0);
}

const QString signedOutRefusal = "No user log-in the system.!\nLog - in first.";

QString levelRefusal(const QString& task) {
    return "You have no priviledge to do the process.!\nOnly the ADMINISTRATOR can " + task +
           ".\n \nYou are a LIMITED User.";
}

// A fresh program folder and a main window on it, signed in at a level.
struct Fixture {
    explicit Fixture(const QString& level) : form(shell.mainForm()) {
        QVERIFY(recorder.messages.isEmpty());
        if (level.isEmpty()) {
            // Signed out while the menus still offer the task: the handler's own test refuses.
            form.signIn(data::administratorLevel, "SANTOS", "ANA", "R");
            form.applySignedInSet();
            form.state().UserLevel.clear();
        } else {
            form.signIn(level, "SANTOS", "ANA", "R");
            form.applySignedInSet();
        }
    }

    void pick(const char* item) { form.menus().item(item)->trigger(); }

    void setPresident(const QString& name) {
        folder.exec("UPDATE Table3 SET School_President = ?", {name});
    }

    MessageRecorder recorder;
    TestFolder folder;
    shell::Shell shell;
    shell::MainForm& form;
};

} // namespace

class UtilitiesTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void databaseTasksRefused_data();
    void databaseTasksRefused();
    void backUpReplacesTheBackUpAndConfirmsLater();
    void backUpWithoutItsFolderFails();
    void restoreTakesTheOfficersFromTheBackUp();
    void failedRestoreKeepsTheMainWindowWorking();
    void signOutCancelsThePendingConfirmation_data();
    void signOutCancelsThePendingConfirmation();
    void programsStart_data();
    void programsStart();
};

void UtilitiesTest::cleanup() {
    platform::setLaunchHook({});
}

void UtilitiesTest::databaseTasksRefused_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("text");

    const QString backUp = levelRefusal("Back-up Database");
    const QString restore = levelRefusal("Restore Database");
    QTest::newRow("back-up, signed out") << "mnuUDbBU"
                                         << "" << signedOutRefusal;
    QTest::newRow("back-up, limited") << "mnuUDbBU"
                                      << "LIMITED" << backUp;
    QTest::newRow("back-up, other letter case") << "mnuUDbBU"
                                                << "Administrator" << backUp;
    QTest::newRow("restore, signed out") << "mnuURD"
                                         << "" << signedOutRefusal;
    QTest::newRow("restore, limited") << "mnuURD"
                                      << "LIMITED" << restore;
    QTest::newRow("restore, other letter case") << "mnuURD"
                                                << "Administrator" << restore;
}

void UtilitiesTest::databaseTasksRefused() {
    QFETCH(QString, item);
    QFETCH(QString, level);
    QFETCH(QString, text);
    Fixture f(level);
    // A back-up made by hand, holding another president than the database.
    f.setPresident("BACKED UP");
    QVERIFY(QFile::copy(data::databasePath(), data::backupPath()));
    f.setPresident("CURRENT");
    const QByteArray database = bytesOf(data::databasePath());
    const QByteArray backUp = bytesOf(data::backupPath());

    f.pick(item.toUtf8().constData());

    QCOMPARE(f.recorder.messages.size(), 1);
    QCOMPARE(f.recorder.last().text, text);
    QCOMPARE(f.recorder.last().icon, Icon::Critical);
    QCOMPARE(f.recorder.last().title, QString("Request Denied"));
    QVERIFY(!f.form.Timer1.isActive());
    QVERIFY(!f.form.Timer2.isActive());
    QCOMPARE(bytesOf(data::databasePath()), database);
    QCOMPARE(bytesOf(data::backupPath()), backUp);
}

void UtilitiesTest::backUpReplacesTheBackUpAndConfirmsLater() {
    Fixture f(data::administratorLevel);
    f.pick("mnuUDbBU");
    f.setPresident("NEW PRESIDENT");
    QStringList titlesSeen;
    f.recorder.onMessage = [&](const platform::Message&) { titlesSeen << f.form.caption(); };

    // A second back-up before the confirmation leaves one confirmation for both.
    f.pick("mnuUDbBU");

    QVERIFY(f.recorder.messages.isEmpty());
    QVERIFY(f.form.Timer1.isActive());
    QTRY_COMPARE_WITH_TIMEOUT(f.recorder.messages.size(), 1, 4000);
    QCOMPARE(f.recorder.last().text, QString("Back-up Database, Complete"));
    QCOMPARE(f.recorder.last().icon, Icon::Information);
    QCOMPARE(f.recorder.last().title, titlesSeen.last());
    QVERIFY(!f.form.Timer1.isActive());
    QTest::qWait(3200);
    QCOMPARE(f.recorder.messages.size(), 1);

    QCOMPARE(presidentIn(data::backupPath()), QString("NEW PRESIDENT"));
}

void UtilitiesTest::backUpWithoutItsFolderFails() {
    Fixture f(data::administratorLevel);
    const QString backupFolder = QFileInfo(data::backupPath()).absolutePath();
    QVERIFY(QDir(backupFolder).removeRecursively());

    f.pick("mnuUDbBU");

    QCOMPARE(f.recorder.messages.size(), 1);
    QCOMPARE(f.recorder.last().icon, Icon::Critical);
    QCOMPARE(f.recorder.last().title, QString("Back-up Failed"));
    QVERIFY2(f.recorder.last().text.contains(QDir::toNativeSeparators(backupFolder)),
             qPrintable(f.recorder.last().text));
    QVERIFY(!f.form.Timer1.isActive());
    QVERIFY(!QFileInfo::exists(backupFolder));
}

void UtilitiesTest::restoreTakesTheOfficersFromTheBackUp() {
    Fixture f(data::administratorLevel);
    f.pick("mnuUDbBU");
    f.form.Timer1.stop();
    f.setPresident("LATER PRESIDENT");
    f.form.requeryOfficers();
    QCOMPARE(f.form.state().SchoolPresident, QString("LATER PRESIDENT"));

    f.pick("mnuURD");

    QVERIFY(f.recorder.messages.isEmpty());
    QCOMPARE(f.form.state().SchoolPresident, TestFolder::defaults().schoolPresident);
    QCOMPARE(f.form.state().HrmoOfficer, TestFolder::defaults().hrmoOfficer);
    QCOMPARE(f.folder.scalar("SELECT School_President FROM Table3").toString(),
             TestFolder::defaults().schoolPresident);
    QVERIFY(f.form.Timer2.isActive());
    QVERIFY(QMetaObject::invokeMethod(&f.form.Timer2, "timeout"));
    QCOMPARE(f.recorder.messages.size(), 1);
    QCOMPARE(f.recorder.last().text, QString("Back-up Database has been restored!"));
    QCOMPARE(f.recorder.last().icon, Icon::Information);
    QCOMPARE(f.recorder.last().title, f.form.caption());
    QVERIFY(!f.form.Timer2.isActive());
}

void UtilitiesTest::failedRestoreKeepsTheMainWindowWorking() {
    Fixture f(data::administratorLevel);
    writeBytes(data::backupPath(), QByteArray(8192, 'x'));
    f.setPresident("CURRENT PRESIDENT");
    const QByteArray database = bytesOf(data::databasePath());

    f.pick("mnuURD");

    QCOMPARE(f.recorder.messages.size(), 1);
    QCOMPARE(f.recorder.last().icon, Icon::Critical);
    QCOMPARE(f.recorder.last().title, QString("Restore Failed"));
    QVERIFY2(f.recorder.last().text.contains(QDir::toNativeSeparators(data::backupPath())),
             qPrintable(f.recorder.last().text));
    QVERIFY(!f.form.Timer2.isActive());
    QCOMPARE(bytesOf(data::databasePath()), database);
    // The officers' names are read again from the database as it was, and can be changed.
    QCOMPARE(f.form.state().SchoolPresident, QString("CURRENT PRESIDENT"));
    f.recorder.clear();
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form));
    f.pick("mnuMCSP");
    auto* text1 = f.form.findChild<QLineEdit*>("Text1");
    auto* command1 = f.form.findChild<QPushButton*>("Command1");
    QVERIFY(text1 && command1);
    text1->clear();
    QTest::keyClicks(text1, "SAVED AFTER");
    QTest::keyClick(text1, Qt::Key_Return);
    QVERIFY(command1->isEnabled());
    QTest::mouseClick(command1, Qt::LeftButton);
    QCOMPARE(f.recorder.texts(), QStringList{"School President is now change."});
    QCOMPARE(f.folder.scalar("SELECT School_President FROM Table3").toString(),
             QString("SAVED AFTER"));
}

void UtilitiesTest::signOutCancelsThePendingConfirmation_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("back-up") << "mnuUDbBU";
    QTest::newRow("restore") << "mnuURD";
}

void UtilitiesTest::signOutCancelsThePendingConfirmation() {
    QFETCH(QString, item);
    Fixture f(data::administratorLevel);
    QVERIFY(QFile::copy(data::databasePath(), data::backupPath()));
    f.pick(item.toUtf8().constData());
    QVERIFY(f.form.Timer1.isActive() || f.form.Timer2.isActive());
    QTest::qWait(500);

    f.pick("mnuLO");

    QVERIFY(!f.form.Timer1.isActive());
    QVERIFY(!f.form.Timer2.isActive());
    QTest::qWait(3200);
    QCOMPARE(f.recorder.texts(), QStringList{"ADMINISTRATOR has Logged - out the System."});
}

void UtilitiesTest::programsStart_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<QString>("message");

    const QStringList calculators = platform::calculatorPrograms();
    const QStringList editors = platform::editorPrograms();
    QTest::newRow("calculator, first found")
        << "mnuUCalc"
        << "ADMINISTRATOR" << calculators.mid(0, 1) << calculators.mid(0, 1) << "";
    QTest::newRow("calculator for a limited user, second found")
        << "mnuUCalc"
        << "LIMITED" << calculators.mid(1, 1) << calculators.mid(0, 2) << "";
    QTest::newRow("notepad, last found")
        << "mnuUNp"
        << "LIMITED" << editors.mid(editors.size() - 1) << editors << "";
    QTest::newRow("no calculator")
        << "mnuUCalc"
        << "ADMINISTRATOR" << QStringList{} << calculators
        << "No calculator program was found or could be started.\nTried: " +
               calculators.join(", ") + ".";
    QTest::newRow("no text editor")
        << "mnuUNp"
        << "LIMITED" << QStringList{} << editors
        << "No text editor program was found or could be started.\nTried: " + editors.join(", ") +
               ".";
}

void UtilitiesTest::programsStart() {
    QFETCH(QString, item);
    QFETCH(QString, level);
    QFETCH(QStringList, available);
    QFETCH(QStringList, tried);
    QFETCH(QString, message);
    Fixture f(level);
    QStringList offered;
    platform::setLaunchHook([&](const QString& program) {
        offered << program;
        return available.contains(program);
    });

    f.pick(item.toUtf8().constData());

    QCOMPARE(offered, tried);
    if (message.isEmpty()) {
        QVERIFY(f.recorder.messages.isEmpty());
        return;
    }
    QCOMPARE(f.recorder.messages.size(), 1);
    QCOMPARE(f.recorder.last().text, message);
    QCOMPARE(f.recorder.last().icon, Icon::Critical);
    QCOMPARE(f.recorder.last().title, QString(item == "mnuUCalc" ? "Calculator" : "Notepad"));
}

QTEST_MAIN(UtilitiesTest)
#include "tst_utilities.moc"
