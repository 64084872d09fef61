/*
 * Drives the options window with its Edit, Delete and Back buttons against a caller that only
 * notes which of its functions were called, and in what order. The window learns who called it
 * from its title, so the tests set the title from the caller's heading before showing it; the last
 * test leaves that to showRecordOptions. Deleting works on the current row of the caller's list,
 * which therefore has to be loaded and positioned first. Results are read from the noted steps,
 * the recorded messages and the supplier table itself. Caller and sign-in state are declared
 * before the window in each test and so outlive it.
 */
#include "Recorder.h"
#include "TestFolder.h"

#include "catalogues/frmOption.h"
#include "data/Adodc.h"
#include "data/Names.h"
#include "platform/PictureButton.h"

#include <QTest>
#include <QWindow>

using catalogues::frmOption;
using platform::Icon;

namespace {

// A caller that records what the options window asks of it, over the supplier table.
struct RecordingCaller : catalogues::RecordOptions {
    // In the initialisers the name in parentheses is the parameter and the one before it the
    // member. The list is only described here; a test that needs rows calls Refresh or search on
    // it.
    explicit RecordingCaller(QString heading, bool deletes = true)
        : heading(std::move(heading)), deletes(deletes),
          list(data::RecordSource{data::table::Supplier, {}, "SupplierCode"}) {}

    QString headingText() const override { return heading; }
    void editRecord() override { steps << "edit"; }
    // A null pointer says that this caller's records cannot be deleted; otherwise the window gets
    // the address of the member, which stays owned by the caller.
    data::Adodc* deletableList() override { return deletes ? &list : nullptr; }
    void recordDeleted() override { steps << "deleted"; }
    void backToRecord() override { steps << "back"; }

    QString heading;
    bool deletes;
    data::Adodc list;
    // Grows over the caller's whole life, also across several windows, so a test sees the calls in
    // order.
    QStringList steps;
};

// Compared character by character, including the blank before the first line break.
const QString deleteQuestion = "You are about to delete this records \n"
                               "If you click YES, you won't be able to undo the process.\n"
                               "Are you sure you want to delete these record?";

data::SignInState signedIn(const QString& level) {
    data::SignInState state;
    state.UserLevel = level;
    return state;
}

// Reads the database directly instead of the caller's list, so a row that vanished only from the
// list would still be found. Ordering by rowid gives the order of insertion.
QStringList storedSupplierCodes(const TestFolder& folder) {
    QStringList codes;
    for (const auto& row : folder.rows("SELECT SupplierCode FROM Supplier ORDER BY rowid"))
        codes << row.first().toString();
    return codes;
}

} // namespace

class RecordOptionsTest : public QObject {
    Q_OBJECT

private slots:
    // The caption tells the caller: Edit, Back and Back's tooltip act only for the three
    // headings, compared exactly.
    void captionTellsTheCaller_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("backTip");
        // False means that Edit and Back must not reach the caller and that the tooltip stays
        // empty.
        QTest::addColumn<bool>("recognised");
        QTest::newRow("employee") << catalogues::employeeHeading << "Back to Employee Form" << true;
        QTest::newRow("supplier") << catalogues::supplierHeading << "Back to Supplier Form" << true;
        QTest::newRow("receipt") << catalogues::receiveHeading << "Back to Receive Entry Form"
                                 << true;
        QTest::newRow("other letter case")
            << QString("S U P P L I E R  I N F O R M A T I O n") << QString() << false;
        QTest::newRow("one blank between words")
            << QString("S U P P L I E R I N F O R M A T I O N") << QString() << false;
    }
    void captionTellsTheCaller() {
        QFETCH(QString, heading);
        QFETCH(QString, backTip);
        QFETCH(bool, recognised);
        TestFolder folder;
        MessageRecorder messages;
        RecordingCaller caller(heading);
        const data::SignInState state = signedIn(data::administratorLevel);

        frmOption options(caller, state);
        // Must come before the buttons are used: the title is what the window compares with the
        // known headings.
        options.setWindowTitle(caller.headingText());
        options.show();
        // The tooltip is not there from the start; it is set when the mouse moves over the button.
        QVERIFY(options.Command3->toolTip().isEmpty());
        QTest::mouseMove(options.Command3);
        QCOMPARE(options.Command3->toolTip(), backTip);

        QTest::mouseClick(options.Command1, Qt::LeftButton);
        QCOMPARE(caller.steps, recognised ? QStringList{"edit"} : QStringList{});
        // Edit closes the window only for a known heading; for another one it does nothing and the
        // window stays open.
        QCOMPARE(options.isVisible(), !recognised);

        // A second window is needed because Edit has closed the first one for a known heading.
        frmOption again(caller, state);
        again.setWindowTitle(caller.headingText());
        again.show();
        QTest::mouseClick(again.Command3, Qt::LeftButton);
        // The list of steps still holds the edit from the first window, hence both entries in this
        // order.
        QCOMPARE(caller.steps, recognised ? QStringList({"edit", "back"}) : QStringList{});
        // Back closes the window even when the heading is unknown and the caller is not told.
        QVERIFY(!again.isVisible());
        QVERIFY(messages.messages.isEmpty());
    }

    // Delete asks first; No leaves everything, Yes removes exactly the loaded row from its
    // table, also while the caller's list shows a search, and the list keeps the search.
    void deleteRemovesTheLoadedRowOnYes_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("search");
        QTest::newRow("No") << false << QString();
        QTest::newRow("Yes") << true << QString();
        // The small letters match SUP-0000, SUP-0001 and SUP-0002 but not SUP-0010, so one stored
        // row lies outside the search.
        QTest::newRow("Yes while a search shows some rows") << true << QString("sup-000");
    }
    void deleteRemovesTheLoadedRowOnYes() {
        QFETCH(bool, yes);
        QFETCH(QString, search);
        TestFolder folder;
        for (const char* code : {"SUP-0000", "SUP-0001", "SUP-0002", "SUP-0010"})
            folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES (?, ?)",
                        {code, QString("COMPANY ") + code});
        MessageRecorder messages;
        // The answer has to be waiting before Delete is clicked, since the question is asked and
        // answered within that click.
        messages.answers.enqueue(yes ? platform::Answer::Yes : platform::Answer::No);
        RecordingCaller caller(catalogues::supplierHeading);
        const data::SignInState state = signedIn(data::administratorLevel);
        // Either way the list has rows before the scan below looks for one.
        if (search.isEmpty())
            QVERIFY(caller.list.Refresh());
        else
            QVERIFY(caller.list.search("supplierquery", {"suppliercode"}, search));
        // Makes SUP-0001 the current row, the one to be deleted. It is neither first nor last, so
        // a delete that hit either end of the list would show.
        QVERIFY(caller.list.scan({data::Condition::equals("SupplierCode", "SUP-0001")}));

        frmOption options(caller, state);
        options.setWindowTitle(caller.headingText());
        options.show();
        QTest::mouseClick(options.Command2, Qt::LeftButton);

        // The question is looked up as the first message because after Yes a second one follows
        // it.
        QCOMPARE(messages.messages.first().text, deleteQuestion);
        QCOMPARE(messages.messages.first().icon, Icon::Critical);
        QCOMPARE(messages.messages.first().title, QString("Confirm Delete"));
        QCOMPARE(messages.messages.first().buttons, platform::Buttons::YesNo);
        if (!yes) {
            QCOMPARE(messages.messages.size(), 1);
            QCOMPARE(storedSupplierCodes(folder),
                     QStringList({"SUP-0000", "SUP-0001", "SUP-0002", "SUP-0010"}));
            QVERIFY(caller.steps.isEmpty());
            QVERIFY(options.isVisible());
            // All three buttons are usable again after No, so the user can still choose another
            // action for the same record.
            QVERIFY(options.Command1->isEnabled() && options.Command2->isEnabled() &&
                    options.Command3->isEnabled());
            return;
        }
        // SUP-0010 must survive in both Yes cases, although the search does not show it.
        QCOMPARE(storedSupplierCodes(folder), QStringList({"SUP-0000", "SUP-0002", "SUP-0010"}));
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.last().text, QString("Record is successfully deleted."));
        QCOMPARE(messages.last().icon, Icon::Information);
        QCOMPARE(messages.last().title, QString("ProcessComplete"));
        QCOMPARE(caller.steps, QStringList{"deleted"});
        QVERIFY(!options.isVisible());
        // Without a search four rows become three. With it the list showed three and now shows
        // two; a count of three would mean that the search was lost.
        QCOMPARE(caller.list.RecordCount(), search.isEmpty() ? 3 : 2);
    }

    // The delete tests the level itself: a limited user is refused after the question and
    // nothing is deleted.
    void limitedUserIsRefusedAtTheDelete() {
        TestFolder folder;
        folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES ('SUP-0000', 'A')");
        MessageRecorder messages;
        RecordingCaller caller(catalogues::supplierHeading);
        const data::SignInState state = signedIn(data::limitedLevel);
        QVERIFY(caller.list.Refresh());
        frmOption options(caller, state);
        options.setWindowTitle(caller.headingText());
        options.show();
        QTest::mouseClick(options.Command2, Qt::LeftButton);
        // The first message is the question and the second the refusal, so the level is tested
        // after the question, not when the window opens.
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.last().title, QString("Request Denied"));
        QCOMPARE(storedSupplierCodes(folder), QStringList{"SUP-0000"});
        QVERIFY(caller.steps.isEmpty());
        // A refused delete leaves the window open, so the user can still go back to the record.
        QVERIFY(options.isVisible());
    }

    // The desktop's close box, where one is drawn, does not close the window: only its
    // buttons do.
    void desktopCloseLeavesTheWindowOpen() {
        TestFolder folder;
        RecordingCaller caller(catalogues::supplierHeading);
        const data::SignInState state = signedIn(data::administratorLevel);
        frmOption options(caller, state);
        options.setWindowTitle(caller.headingText());
        options.show();
        // The platform window used below exists only once the dialog has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        // Two ways to close are tried: through the widget and through its platform window, which
        // is nearer to what a desktop's close box does.
        options.close();
        options.windowHandle()->close();
        QVERIFY(options.isVisible());
        // Shows that closing is not blocked altogether: Back still closes the window and tells the
        // caller. The single step also proves that the two attempts above called nothing.
        QTest::mouseClick(options.Command3, Qt::LeftButton);
        QVERIFY(!options.isVisible());
        QCOMPARE(caller.steps, QStringList{"back"});
    }

    // A caller whose records are never deleted gets the window with Delete disabled.
    void showingForACallerWithoutDeleteDisablesIt() {
        TestFolder folder;
        MessageRecorder messages;
        ModalScript modals;
        RecordingCaller caller(catalogues::receiveHeading, false);
        const data::SignInState state = signedIn(data::administratorLevel);
        // A failed check inside the handler returns from the handler only. The flag then stays
        // false, as it does when no window opens, and the check after the call fails in both
        // cases.
        bool checked = false;
        // Queued before showRecordOptions, which does not return until the modal window is closed.
        modals.handlers.enqueue([&](QDialog& dialog) {
            auto* options = qobject_cast<frmOption*>(&dialog);
            QVERIFY(options);
            QCOMPARE(options->windowTitle(), catalogues::receiveHeading);
            QVERIFY(options->Command1->isEnabled());
            QVERIFY(!options->Command2->isEnabled());
            QVERIFY(options->Command3->isEnabled());
            // Edit is also what closes the window here; without a click that closes it the call
            // below would keep waiting.
            QTest::mouseClick(options->Command1, Qt::LeftButton);
            checked = true;
        });
        catalogues::showRecordOptions(caller, state, nullptr);
        QVERIFY(checked);
        QCOMPARE(caller.steps, QStringList{"edit"});
    }
};

QTEST_MAIN(RecordOptionsTest)
#include "tst_recordoptions.moc"
