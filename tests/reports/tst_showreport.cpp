/*
 * Drives reports::ShowReport against a temporary database and checks what the user would see: the
 * preview and its paging, or a message and no report. ModalScript hands each dialog that opens to
 * the next queued handler, so a handler has to be queued before the call that opens its dialog.
 * The refusal and failure tests first make a good showing with a filter, then provoke the failure,
 * then show the report again with FilterChoice::unchanged() to prove that the filter survived. The
 * last test leaves the windows out and cancels a ReportDocument while it is being laid out.
 */
#include "ReportSteps.h"

#include "Widgets.h"
#include "data/Connection.h"
#include "reports/ReportDesigns.h"

#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QSpinBox>
#include <QWidget>

using reports::FilterChoice;
using reports::Report;

class ShowReportTest : public QObject {
    Q_OBJECT
private slots:
    void previewOverTheCallerFromItsFirstPage();
    void previewPagedByKeyboard();
    void refusesAnyoneButAnAdministrator_data();
    void refusesAnyoneButAnAdministrator();
    void unreadableRowsShowNoReport_data();
    void unreadableRowsShowNoReport();
    void missingDatabaseShowsNoReport();
    void cancelledLayoutLeavesNoPages();
};

namespace {

const QString reportFailed = "Report Failed";

// The three rows differ only in ItemCode, so the codes a report prints tell which filter was in
// force.
void addInventory(const TestFolder& folder) {
    for (const char* code : {"IC-0001", "IC-0002", "IC-0003"})
        addRow(folder, "Inventory", {"ItemCode", "Description", "StockOnHand"},
               {code, "MONITOR", 4.0});
}

} // namespace

void ShowReportTest::previewOverTheCallerFromItsFirstPage() {
    TestFolder folder;
    MessageRecorder messages;
    addRows(folder, Report::Supplier, 80);
    reports::DataEnvironment1 environment;
    QWidget caller;
    ModalScript modals;
    int pages = 0;
    // A failed check in here returns from the lambda only, and the test goes on after ShowReport.
    // pages then keeps its 0, or opened its wrong count, and the checks below see it.
    modals.handlers.enqueue([&](QDialog& window) {
        auto* preview = dynamic_cast<reports::ReportPreview*>(&window);
        QVERIFY(preview);
        QCOMPARE(preview->parentWidget(), &caller);
        QVERIFY(preview->isModal());
        QCOMPARE(preview->windowTitle(), "Suppliers - Print Preview");
        QCOMPARE(preview->currentPage(), 1);
        pages = preview->pageCount();
        QCOMPARE(pages, preview->document().pageCount());
    });
    reports::ShowReport(environment, administrator(), Report::Supplier, FilterChoice::allRows(),
                        std::nullopt, &caller);
    QCOMPARE(modals.opened, 1);
    QVERIFY(pages >= 3);
    QCOMPARE(messages.texts(), QStringList{});
}

void ShowReportTest::previewPagedByKeyboard() {
    TestFolder folder;
    MessageRecorder messages;
    addRows(folder, Report::Supplier, 80);
    reports::DataEnvironment1 environment;
    ModalScript modals;
    bool printDialog = false;
    modals.handlers.enqueue([&](QDialog& window) {
        auto& preview = dynamic_cast<reports::ReportPreview&>(window);
        // Qt delivers window shortcuts only to the active window, so the keys below would do
        // nothing without this.
        QVERIFY(showActive(preview));
        QCOMPARE(preview.pageCount(), 3);
        QTest::keyClick(&preview, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), 2);
        QTest::keyClick(&preview, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), 3);
        QTest::keyClick(&preview, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), 2);
        QTest::keyClick(&preview, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(preview.currentPage(), 1);
        // The page number box pages too, and follows the keys.
        auto* number = preview.findChild<QSpinBox*>();
        QVERIFY(number);
        number->setValue(3);
        QCOMPARE(preview.currentPage(), 3);
        QTest::keyClick(&preview, Qt::Key_PageUp, Qt::ControlModifier);
        // This checks the other direction: a key press has to move the number box as well as the
        // page.
        QCOMPARE(number->value(), 2);
        // Ctrl+P opens the print dialog (cancelled here: nothing is printed).
        modals.handlers.enqueue([&](QDialog& dialog) {
            // The handler answers by rejecting, which closes the nested dialog and lets the key
            // press that opened it return.
            printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
            dialog.reject();
        });
        // The print dialog opens and closes within this call, nested in the outer handler, so its
        // own handler had to be queued first and printDialog is already set on return.
        QTest::keySequence(&preview, QKeySequence::Print);
        QVERIFY(printDialog);
        QTest::keyClick(&preview, Qt::Key_Escape);
        QVERIFY(!preview.isVisible());
    });
    reports::ShowReport(environment, administrator(), Report::Supplier, FilterChoice::allRows());
    // The two dialogs are the preview and the print dialog opened from it.
    QCOMPARE(modals.opened, 2);
    QVERIFY(printDialog);
    QCOMPARE(messages.texts(), QStringList{});
}

void ShowReportTest::refusesAnyoneButAnAdministrator_data() {
    QTest::addColumn<QString>("level");
    QTest::newRow("LIMITED") << "LIMITED";
    // The level has to match exactly: another letter case or one trailing blank is refused just as
    // LIMITED is.
    QTest::newRow("other letter case") << "Administrator";
    QTest::newRow("a trailing blank") << "ADMINISTRATOR ";
    QTest::newRow("nobody signed in") << "";
}

// Whichever path called it, a user who is not an administrator sees the refusal, no report,
// and the filter of the command stays as it was.
void ShowReportTest::refusesAnyoneButAnAdministrator() {
    QFETCH(QString, level);
    TestFolder folder;
    MessageRecorder messages;
    addInventory(folder);
    reports::DataEnvironment1 environment;
    QCOMPARE(printedBy(environment, Report::Inventory, FilterChoice::clause("ItemCode", "IC-0002")),
             QStringList{"IC-0002"});

    data::SignInState state = administrator();
    state.UserLevel = level;
    // The refused call asks for all rows. Had it set the filter before checking the level, the
    // last showing would print three codes instead of IC-0002 alone.
    QCOMPARE(printedBy(environment, Report::Inventory, FilterChoice::allRows(), state),
             QStringList{"not shown"});
    QCOMPARE(messages.messages.size(), 1);
    // The text says LIMITED whatever the level was, even for an empty one.
    QCOMPARE(described(messages.last()),
             described(platform::Icon::Critical, "Request Denied",
                       "You cannot view the Reports.!\nPlease contact the ADMINISTRATOR of this "
                       "system.\n \nYou are a LIMITED User."));
    QCOMPARE(environment.Inventory.filter(), (reports::Clause{"ItemCode", "IC-0002"}));
    QCOMPARE(printedBy(environment, Report::Inventory, FilterChoice::unchanged()),
             QStringList{"IC-0002"});
}

// breaking and mending are SQL statements separated by semicolons that the test runs one by one
// around the failed showing. column is what that showing is narrowed on, and reason is the text
// expected after the first line of the message.
void ShowReportTest::unreadableRowsShowNoReport_data() {
    QTest::addColumn<QString>("breaking");
    QTest::addColumn<QString>("mending");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("reason");

    // The words after the colon are SQLite's own message, so they carry the view's name in the
    // lower case the query used.
    QTest::newRow("stored query missing")
        << "DROP VIEW \"InventoryQuery\""
        << "CREATE VIEW \"InventoryQuery\" AS SELECT * FROM "
        << "ItemCode"
        << "The stored query inventoryquery cannot be read: no such table: "
           "inventoryquery";
    // The view still exists and can be selected from, so here the absent column itself has to be
    // noticed.
    QTest::newRow("stored query without the column")
        << "DROP VIEW \"InventoryQuery\";CREATE VIEW \"InventoryQuery\" AS SELECT Description "
           "FROM Inventory"
        << "DROP VIEW \"InventoryQuery\";CREATE VIEW \"InventoryQuery\" AS SELECT * FROM "
        << "ItemCode"
        << "The stored query inventoryquery has no column ItemCode.";
    // Nothing is broken in the database: StockOnHand is a real column of Inventory, yet the report
    // refuses to be narrowed on it.
    QTest::newRow("a column the report is not narrowed on")
        << ""
        << ""
        << "StockOnHand"
        << "The Inventory report cannot be narrowed on the column StockOnHand.";
}

// A showing whose rows cannot be read says what failed, shows no report and leaves the
// command's filter as the last good showing set it.
void ShowReportTest::unreadableRowsShowNoReport() {
    QFETCH(QString, breaking);
    QFETCH(QString, mending);
    QFETCH(QString, column);
    QFETCH(QString, reason);
    TestFolder folder;
    MessageRecorder messages;
    addInventory(folder);
    reports::DataEnvironment1 environment;
    QCOMPARE(printedBy(environment, Report::Inventory, FilterChoice::clause("ItemCode", "IC-0003")),
             QStringList{"IC-0003"});

    // Empty parts are skipped, so an empty script runs no statement.
    for (const QString& statement : breaking.split(u';', Qt::SkipEmptyParts))
        folder.exec(statement);
    // Only the case whose breaking script recreates the view gets here; it logs the rows of the
    // changed view and checks nothing.
    if (column == "ItemCode" && !mending.isEmpty() && breaking.contains("CREATE"))
        qDebug() << folder.rows("SELECT * FROM InventoryQuery");
    // The code differs from the IC-0003 of the good showing, so a filter stored in spite of the
    // failure would come to light in the last check.
    QCOMPARE(printedBy(environment, Report::Inventory, FilterChoice::clause(column, "IC-0001")),
             QStringList{"not shown"});
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(described(messages.last()),
             described(platform::Icon::Critical, reportFailed,
                       "The Current Stocks report cannot be shown.\n" + reason));

    // A statement that stops after FROM gets its table here: "CREATE VIEW ... SELECT * FROM " ends
    // up reading from "Inventory", while a DROP runs as written.
    for (const QString& statement : mending.split(u';', Qt::SkipEmptyParts))
        folder.exec(statement.endsWith("FROM ") ? statement + "\"Inventory\"" : statement);
    QCOMPARE(printedBy(environment, Report::Inventory, FilterChoice::unchanged()),
             QStringList{"IC-0003"});
}

void ShowReportTest::missingDatabaseShowsNoReport() {
    TestFolder folder;
    MessageRecorder messages;
    QVERIFY(QFile::remove(data::databasePath()));
    reports::DataEnvironment1 environment;
    QCOMPARE(printedBy(environment, Report::Employee, FilterChoice::allRows()),
             QStringList{"not shown"});
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().title, reportFailed);
    // Only the first line and the database's file name are pinned; the rest of the wording is left
    // open.
    QVERIFY(messages.last().text.startsWith("The Employee report cannot be shown.\n"));
    QVERIFY(messages.last().text.contains("db2.sqlite"));
}

void ShowReportTest::cancelledLayoutLeavesNoPages() {
    reports::Recordset rows({"ItemCode"});
    for (int n = 0; n < 2000; ++n)
        rows.append({QString::number(n)});
    // The rows are moved into the document, so the local recordset must not be used after this.
    reports::ReportDocument document(reports::reportDesign(Report::Inventory), std::move(rows),
                                     "today");
    int calls = 0;
    // The callback returns false once done reaches half of total. That cancels the layout, and
    // layOut reports it by returning false.
    QVERIFY(!document.layOut(reports::ReportDocument::letterHeight, [&](int done, int total) {
        ++calls;
        return done < total / 2;
    }));
    QCOMPARE(document.pageCount(), 0);
    QCOMPARE(document.paperHeight(), 0);
    // More than one call shows that the layout was stopped on its way and not at its first report
    // of progress.
    QVERIFY(calls > 1);
}

QTEST_MAIN(ShowReportTest)
#include "tst_showreport.moc"
