/*
 * Runs the report items of the main window's menu over a small seeded database and checks what the
 * user is asked, which dialog opens and what the report lists. A test first queues its answers and
 * dialog handlers, then picks a menu item, which uses them up in order, and finally reads the
 * recorded questions, messages and reports. The queues must therefore be filled before the pick
 * that needs them. The expected rows depend on the seeded data, so changing one usually means
 * changing the other.
 */
#include "SignedInSession.h"

#include "data/BoundGrid.h"
#include "reports/ShownReports.h"
#include "reports/frmSelDep.h"
#include "reports/frmSelSup.h"

#include <QComboBox>
#include <QLabel>

using platform::Icon;
using reports::Report;

namespace {

using Answers = QList<std::optional<QString>>;

// A signed-in run over a database with two of everything each report lists.
struct Fixture : SignedInSession {
    // The base session is built at the given level first; the rows and officers' names are then
    // added on top, before any menu item is picked.
    explicit Fixture(const QString& level = data::administratorLevel) : SignedInSession(level) {
        // The two employees differ in ID, last name and department, so a filter on any one of
        // these leaves exactly one row.
        folder.exec("INSERT INTO Emp (EmpID, Lastname, Department) VALUES "
                    "('KVA-0001', 'SAN JUAN', 'SCIENCE'), ('KVA-0002', 'DELA CRUZ', 'ACCOUNTING')");
        folder.exec("INSERT INTO Dep (Department) VALUES ('SCIENCE'), ('ACCOUNTING')");
        // The doubled apostrophe is SQL escaping; the stored name is O'NEIL.
        folder.exec("INSERT INTO Supplier (SupplierCode, CompanyName) VALUES "
                    "('SUP-0001', 'ACME'), ('SUP-0002', 'O''NEIL')");
        folder.exec("INSERT INTO Items (ItemCode, ItemDescription, SupplierCode) VALUES "
                    "('IC-0001', 'AOC MONITOR', 'SUP-0001'), "
                    "('IC-0002', 'SAMSUNG MONITOR LCD', 'SUP-0002')");
        folder.exec("INSERT INTO Inventory (ItemCode, Description, StockOnHand) VALUES "
                    "('IC-0001', 'AOC MONITOR', 1), ('IC-0002', 'SAMSUNG MONITOR LCD', 2)");
        // No number is inserted for these rows, yet searchOptions expects 1 and 2 in the report's
        // first column, so their order here matters.
        folder.exec("INSERT INTO Receive (Supplier, ItemCode, Description, Qty, DateReceived) "
                    "VALUES ('ACME', 'IC-0001', 'AOC MONITOR', 1, '1/3/2009'), "
                    "('O''NEIL', 'IC-0002', 'SAMSUNG MONITOR LCD', 2, '2/3/2009')");
        // INO-0003 has an empty issue date for the cancelled date search to find, and shares its
        // description with INO-0002 so that one search returns two rows.
        folder.exec("INSERT INTO ItemOut (TransNo, ItemCode, Description, Qty, DateIssue, "
                    "ReceivedBy) VALUES "
                    "('INO-0001', 'IC-0001', 'AOC MONITOR', 1, '1/3/2009', 'DELA CRUZ'), "
                    "('INO-0002', 'IC-0002', 'SAMSUNG MONITOR LCD', 1, '2/3/2009', 'SAN JUAN'), "
                    "('INO-0003', 'IC-0002', 'SAMSUNG MONITOR LCD', 1, '', 'SAN JUAN')");
        folder.exec("INSERT INTO Return (TransNo, ItemCode, Description, Qty, DateReturned, "
                    "ReturnedBy) VALUES "
                    "('RNO-0001', 'IC-0001', 'AOC MONITOR', 1, '4/3/2009', 'DELA CRUZ'), "
                    "('RNO-0002', 'IC-0002', 'SAMSUNG MONITOR LCD', 1, '5/3/2009', 'SAN JUAN')");
        // These two names return as the second and third entries of signatories.
        form.state().HrmoOfficer = "OFFICER ONE";
        form.state().SchoolPresident = "PRESIDENT ONE";
    }

    // Answers are taken in the order given, one for each input box; nullopt stands for a cancelled
    // box, as opposed to an empty string for an empty answer.
    void answer(const Answers& typed) {
        for (const auto& text : typed)
            messages.inputs.enqueue(text);
    }
    // Each call covers a single report, so a test that opens two must call it twice.
    void expectReport() { modals.handlers.enqueue(recordReport(shown)); }

    // Every input box asked, as "title: prompt".
    QStringList boxes() const {
        QStringList asked;
        for (const platform::InputRequest& request : messages.inputRequests)
            asked << request.title + ": " + request.prompt;
        return asked;
    }
    // The member hides the free function of the same name, hence the leading :: inside the loop.
    QStringList described() const {
        // This local list hides the field shown, so the recorded reports are not touched.
        QStringList shown;
        for (const platform::Message& message : messages.messages)
            shown << ::described(message);
        return shown;
    }

    // Grows over the whole test: a second pair of picks lands at indexes 2 and 3, not at 0 and 1
    // again.
    QList<ShownReport> shown;
};

// Compared as a list, so the order counts, and so do the two spaces before the R.
const QStringList signatories{"SANTOS, ANA  R.", "OFFICER ONE", "PRESIDENT ONE"};

// Matched character for character, including the line that holds a single space.
const QString refusal = "You cannot view the Reports.!\nPlease contact the ADMINISTRATOR of this "
                        "system.\n \nYou are a LIMITED User.";

const char* const allItems[] = {"mnuREmp", "mnuRSup", "mnuRCS", "mnuRIR",
                                "mnuRRI",  "mnuRII",  "mnuRRet"};

// The option dialogue of each item with options, as "title: prompt".
QString options(const QString& item) {
    // Built once, on the first call, and shared by all later ones.
    static const QMap<QString, QString> dialogues{
        {"mnuREmp", "Report Option: Type (1). View by Department.\nType (2). View by "
                    "Lastname.\nType (3). View by EmployeeID."},
        {"mnuRCS", "Search Option: Type (1). View by Item Code.\nType (2). View by Item "
                   "Description.\nType (3). View All."},
        {"mnuRIR", "Report Option: Type (1). View Items by Supplier.\nType (2). View Item by "
                   "Description.\nType (3). View All Items."},
        {"mnuRRI", "Report Option: Type (1). View by Supplier.\nType (2). View by Item "
                   "Description.\nType (3). View by Date Received."},
        {"mnuRII", "Search Option: Type (1). View by Receiver.\nType (2). View by Item "
                   "Description.\nType (3). View by Date Issued."},
        {"mnuRRet", "Search Option: Type (1). View by Returner.\nType (2). View by Item "
                    "Description.\nType (3). View by Date Returned."},
    };
    // An item without a dialogue, such as mnuRSup, yields an empty string here rather than an
    // error.
    return dialogues.value(item);
}

} // namespace

// Each test function builds its own Fixture, so no rows, queued answers or recorded reports carry
// over from one data row to the next.
class ReportMenuTest : public QObject {
    Q_OBJECT
private slots:
    void everyItemRefusesAUserWhoIsNotAnAdministrator_data();
    void everyItemRefusesAUserWhoIsNotAnAdministrator();
    void optionAnswers_data();
    void optionAnswers();
    void emptyAnswerIsTitledWithTheCaptionOfThatMoment();
    void searchOptions_data();
    void searchOptions();
    void viewAllListsEveryRowAfterANarrowedRun();
    void suppliersListEverySupplierWithoutADialogue();
    void pickerOptions_data();
    void pickerOptions();
    void pickerFromTheMenuPrintsItsReport();
    void shortcutRunsTheItem();
};

void ReportMenuTest::everyItemRefusesAUserWhoIsNotAnAdministrator_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("level");
    // Seven items at two levels, plus the signed-out row below, make fifteen rows.
    for (const char* item : allItems) {
        QTest::addRow("%s, limited", item) << item << data::limitedLevel;
        // Letter case alone must be enough to be refused, so the level has to be compared exactly.
        QTest::addRow("%s, other letter case", item) << item << "Administrator";
    }
    QTest::newRow("signed out") << "mnuREmp"
                                << "";
}

void ReportMenuTest::everyItemRefusesAUserWhoIsNotAnAdministrator() {
    QFETCH(QString, item);
    QFETCH(QString, level);
    // The signed-out row has no level to build a session with, so it starts as an administrator
    // and the next line blanks the level.
    Fixture f(level.isEmpty() ? data::administratorLevel : level);
    f.form.state().UserLevel = level;
    f.pick(item);
    QCOMPARE(f.described(), QStringList{described(Icon::Critical, "Request Denied", refusal)});
    // With no question asked and no dialog opened, the refusal is shown to come before the first
    // option box.
    QVERIFY(f.messages.inputRequests.isEmpty());
    QCOMPARE(f.modals.opened, 0);
}

// The first question of each item, and what each kind of answer to it does: an empty one is
// refused, one that reads as no option (or another number) ends without a word.
void ReportMenuTest::optionAnswers_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("refused");

    // mnuRSup is left out because it asks nothing.
    const QStringList items{"mnuREmp", "mnuRCS", "mnuRIR", "mnuRRI", "mnuRII", "mnuRRet"};
    for (const QString& item : items)
        QTest::addRow("%s, cancel", qPrintable(item))
            << item << Answers{std::nullopt} << QStringList{options(item)} << true;
    const QString employee = "mnuREmp";
    QTest::newRow("empty") << employee << Answers{""} << QStringList{options(employee)} << true;
    // None of these may count as option 1, not even 1.5 or 1a, and a single space is not treated
    // as empty; all end without a message.
    for (const char* other : {"0", "4", "12", "-1", "1.5", "a", " ", "1a"})
        QTest::addRow("'%s'", other)
            << employee << Answers{QString(other)} << QStringList{options(employee)} << false;
    // The leading zero still reads as 1, so a second question follows. No seeded row has IC-0009,
    // yet the report is expected to open and no message to appear.
    QTest::newRow("01 is option 1")
        << "mnuRCS" << Answers{"01", "IC-0009"}
        << QStringList{options("mnuRCS"), "Search by Item Code: Enter Item Code :\nEx. "
                                          "IC-0001"}
        << false;
}

void ReportMenuTest::optionAnswers() {
    QFETCH(QString, item);
    QFETCH(Answers, answers);
    QFETCH(QStringList, asked);
    QFETCH(bool, refused);
    Fixture f;
    f.answer(answers);
    // Queued for every row, although only the 01 row is expected to use it; the count at the end
    // tells the cases apart.
    f.expectReport();
    f.pick(item);
    QCOMPARE(f.boxes(), asked);
    // Only the text and icon are checked here; the title has its own test below.
    if (refused) {
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.last().text, QString("No record to view.!"));
        QCOMPARE(f.messages.last().icon, Icon::Critical);
    } else {
        QVERIFY(f.messages.messages.isEmpty());
    }
    // One question means the run stopped at the options, so nothing opens; two questions, as in
    // the 01 row, mean that one report did.
    QCOMPARE(f.modals.opened, asked.size() > 1 ? 1 : 0);
}

void ReportMenuTest::emptyAnswerIsTitledWithTheCaptionOfThatMoment() {
    Fixture f;
    f.form.setWindowTitle("Education Center - Ledgrim");
    QString captionThen;
    // The caption is read while the message is being raised, not after the pick, because it is the
    // title in force at that moment that the message must carry.
    f.messages.onMessage = [&](const platform::Message&) { captionThen = f.form.caption(); };
    f.answer({QString("")});
    f.pick("mnuREmp");
    QCOMPARE(f.messages.messages.size(), 1);
    QCOMPARE(captionThen, QString("Education Center - Ledgrim"));
    QCOMPARE(f.messages.last().title, captionThen);
}

// Each search view: its second box, then the report narrowed to the answer exactly as typed.
void ReportMenuTest::searchOptions_data() {
    // Each row holds both answers, the expected second question, and then four things about the
    // report: its name, filter, title value and first column.
    QTest::addColumn<QString>("item");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("employee by last name")
        << "mnuREmp" << Answers{"2", "SAN JUAN"}
        << "View by Lastname: Enter Employee Lastname :\nIt should be Capitalized.\nEx. SAN JUAN"
        << "Employee"
        << "Lastname=SAN JUAN"
        << "SAN JUAN" << QStringList{"KVA-0001"};
    // The leading space stays in the filter and in the title, so SAN JUAN is not matched and the
    // report opens empty.
    QTest::newRow("employee, last name not trimmed")
        << "mnuREmp" << Answers{"2", " SAN JUAN"}
        << "View by Lastname: Enter Employee Lastname :\nIt should be Capitalized.\nEx. SAN JUAN"
        << "Employee"
        << "Lastname= SAN JUAN"
        << " SAN JUAN" << QStringList{};
    QTest::newRow("employee by ID") << "mnuREmp" << Answers{"3", "KVA-0002"}
                                    << "View by Employee ID: Enter Employee ID :\nEx. KVA-1234"
                                    << "Employee"
                                    << "EmpID=KVA-0002"
                                    << "KVA-0002" << QStringList{"KVA-0002"};
    // From here on the title value is empty; only the employee searches pass the answer on to the
    // title.
    QTest::newRow("stock by item code") << "mnuRCS" << Answers{"1", "IC-0001"}
                                        << "Search by Item Code: Enter Item Code :\nEx. IC-0001"
                                        << "Inventory"
                                        << "ItemCode=IC-0001"
                                        << "" << QStringList{"IC-0001"};
    QTest::newRow("stock by description") << "mnuRCS" << Answers{"2", "SAMSUNG MONITOR LCD"}
                                          << "Search by Item Description: Enter Item Description :"
                                          << "Inventory"
                                          << "Description=SAMSUNG MONITOR LCD"
                                          << "" << QStringList{"IC-0002"};
    QTest::newRow("items by description")
        << "mnuRIR" << Answers{"2", "AOC MONITOR"}
        << "Search by Item Description: Enter Item Description :\nItem Description must be "
           "complete\n \nEx. AOC Monitor\nSAMSUNG MONITOR LCD"
        << "Items"
        << "ItemDescription=AOC MONITOR"
        << "" << QStringList{"IC-0001"};
    // The first column here is the number the database gave the row, not an item code.
    QTest::newRow("received by description") << "mnuRRI" << Answers{"2", "AOC MONITOR"}
                                             << "View by Item Description: Enter Item Description :"
                                             << "Receive"
                                             << "Description=AOC MONITOR"
                                             << "" << QStringList{"1"};
    QTest::newRow("received by date")
        << "mnuRRI" << Answers{"3", "2/3/2009"}
        << "Search by Date Received: Enter Date Received :\nEx. 1/3/2009"
        << "Receive"
        << "DateReceived=2/3/2009"
        << "" << QStringList{"2"};
    QTest::newRow("issued by receiver")
        << "mnuRII" << Answers{"1", "DELA CRUZ"}
        << "Search by Receiver: Enter Receiver's Name :\n \nEx. DELA CRUZ"
        << "ItemOut"
        << "ReceivedBy=DELA CRUZ"
        << "" << QStringList{"INO-0001"};
    // Two seeded issues share this description, so this row shows that a filter keeps every match
    // and not just the first.
    QTest::newRow("issued by description") << "mnuRII" << Answers{"2", "SAMSUNG MONITOR LCD"}
                                           << "Search by Item Description: Enter Item Description :"
                                           << "ItemOut"
                                           << "Description=SAMSUNG MONITOR LCD"
                                           << "" << QStringList{"INO-0002", "INO-0003"};
    QTest::newRow("issued by date") << "mnuRII" << Answers{"3", "1/3/2009"}
                                    << "Search by Date Issued: Enter Date Issued :\nEx. 1/3/2009"
                                    << "ItemOut"
                                    << "DateIssue=1/3/2009"
                                    << "" << QStringList{"INO-0001"};
    // Cancelling the second box works like an empty answer: the filter becomes DateIssue= and
    // finds INO-0003, whose date is empty. Cancelling the first box is refused instead, as
    // optionAnswers shows.
    QTest::newRow("issued by date, cancelled")
        << "mnuRII" << Answers{"3", std::nullopt}
        << "Search by Date Issued: Enter Date Issued :\nEx. 1/3/2009"
        << "ItemOut"
        << "DateIssue="
        << "" << QStringList{"INO-0003"};
    // The report is called ReturnItems, though its rows were inserted into the table Return.
    QTest::newRow("returned by returner")
        << "mnuRRet" << Answers{"1", "SAN JUAN"}
        << "Search by Returner: Enter Returner's Name :\n \nEx. DELA CRUZ"
        << "ReturnItems"
        << "ReturnedBy=SAN JUAN"
        << "" << QStringList{"RNO-0002"};
    QTest::newRow("returned by description")
        << "mnuRRet" << Answers{"2", "AOC MONITOR"}
        << "Search by Item Description: Enter Item Description :"
        << "ReturnItems"
        << "Description=AOC MONITOR"
        << "" << QStringList{"RNO-0001"};
    QTest::newRow("returned by date")
        << "mnuRRet" << Answers{"3", "5/3/2009"}
        << "Search by Date Returned: Enter Date Returned :\nEx. 1/3/2009"
        << "ReturnItems"
        << "DateReturned=5/3/2009"
        << "" << QStringList{"RNO-0002"};
}

void ReportMenuTest::searchOptions() {
    QFETCH(QString, item);
    QFETCH(Answers, answers);
    QFETCH(QString, box);
    QFETCH(QString, report);
    QFETCH(QString, filter);
    QFETCH(QString, title);
    QFETCH(QStringList, rows);
    Fixture f;
    f.answer(answers);
    f.expectReport();
    f.pick(item);

    // The whole list is compared, so an extra question or a swapped order fails as well.
    QCOMPARE(f.boxes(), (QStringList{options(item), box}));
    QVERIFY(f.messages.messages.isEmpty());
    // Checked before the indexing below, which needs at least one recorded report.
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].report, report);
    // The row holds the report's name but filterOf takes the enum value, so the name is looked up
    // among all reports. Employee remains if none matches, and the filter is then compared with
    // the wrong report's.
    Report shownReport = Report::Employee;
    for (const Report candidate : reports::allReports)
        if (reports::reportName(candidate) == report)
            shownReport = candidate;
    QCOMPARE(filterOf(f.form.dataEnvironment(), shownReport), filter);
    QCOMPARE(f.shown[0].titleValue, title);
    QCOMPARE(f.shown[0].firstColumn, rows);
    QCOMPARE(f.shown[0].signatories, signatories);
}

void ReportMenuTest::viewAllListsEveryRowAfterANarrowedRun() {
    Fixture f;
    // Answers for both picks are queued at once: the first pick takes 1 and IC-0001, the second
    // takes 3.
    f.answer({QString("1"), QString("IC-0001"), QString("3")});
    f.expectReport();
    f.expectReport();
    f.pick("mnuRCS");
    f.pick("mnuRCS");
    QCOMPARE(f.shown.size(), 2);
    QCOMPARE(f.shown[0].firstColumn, QStringList{"IC-0001"});
    QCOMPARE(f.shown[1].firstColumn, (QStringList{"IC-0001", "IC-0002"}));
    // If the filter of the first run were left in place, the second would list only IC-0001 and
    // this would not read as all rows.
    QCOMPARE(filterOf(f.form.dataEnvironment(), Report::Inventory), QString("all rows"));

    // Items, all of them, after a run narrowed to one description: no title value.
    f.answer({QString("2"), QString("AOC MONITOR"), QString("3")});
    f.expectReport();
    f.expectReport();
    f.pick("mnuRIR");
    f.pick("mnuRIR");
    QCOMPARE(f.shown.size(), 4);
    QCOMPARE(f.shown[3].report, QString("Items"));
    QCOMPARE(f.shown[3].firstColumn, (QStringList{"IC-0001", "IC-0002"}));
    // The comparison treats a null and an empty string alike, so either passes.
    QCOMPARE(f.shown[3].titleValue, QString());
    QVERIFY(f.messages.messages.isEmpty());
}

void ReportMenuTest::suppliersListEverySupplierWithoutADialogue() {
    Fixture f;
    // No answers are queued, since this item goes straight to its report.
    f.expectReport();
    f.pick("mnuRSup");
    QVERIFY(f.messages.inputRequests.isEmpty());
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].report, QString("Supplier"));
    QCOMPARE(f.shown[0].firstColumn, (QStringList{"SUP-0001", "SUP-0002"}));
    QCOMPARE(f.shown[0].signatories, signatories);
}

// A picker view opens its picker over the main window, in the mode the item sets; the next
// opening finds it afresh.
void ReportMenuTest::pickerOptions_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("windows"); // class name and, for the supplier picker, mode
    QTest::newRow("department") << QStringList{"mnuREmp"} << QStringList{"frmSelDep"};
    // The part after the space is the text of Label4, so the trailing space in the second entry
    // means an empty label. Received goes first because a leftover 1 would then show up in the
    // items picker.
    QTest::newRow("received, then items")
        << QStringList{"mnuRRI", "mnuRIR"} << QStringList{"frmSelSup 1", "frmSelSup "};
}

void ReportMenuTest::pickerOptions() {
    QFETCH(QStringList, items);
    QFETCH(QStringList, windows);
    Fixture f;
    QStringList opened;
    for (const QString& item : items) {
        f.answer({QString("1")});
        // The handler captures locals by reference, which holds because it runs during the pick in
        // the same loop turn.
        f.modals.handlers.enqueue([&](QDialog& window) {
            // A failed comparison here leaves only the handler, not the test; the failure is still
            // recorded.
            QCOMPARE(window.parentWidget(), &f.form);
            // A dialog of neither type adds nothing to opened, so the comparison after the loop
            // fails.
            if (auto* supplier = qobject_cast<reports::frmSelSup*>(&window))
                opened << "frmSelSup " + supplier->Label4->text();
            else if (qobject_cast<reports::frmSelDep*>(&window))
                opened << "frmSelDep";
        });
        f.pick(item);
    }
    QCOMPARE(opened, windows);
    // One question for each item: option 1 opens the picker without asking for a search text.
    QCOMPARE(f.messages.inputRequests.size(), items.size());
    QVERIFY(f.messages.messages.isEmpty());
}

// The picker opened from the menu prints its report, signed as every report is.
void ReportMenuTest::pickerFromTheMenuPrintsItsReport() {
    Fixture f;
    f.answer({QString("1")});
    f.modals.handlers.enqueue([&](QDialog& window) {
        // Casting to a reference throws if another dialog opened, so the steps below cannot run on
        // the wrong window.
        auto& picker = dynamic_cast<reports::frmSelDep&>(window);
        // Fills the edit field only, as typing would, without choosing an entry from the list.
        picker.DataCombo1->setEditText("SCIENCE");
        // Must be queued before the Enter below, which opens the report while the picker's handler
        // is still running.
        f.expectReport();
        QTest::keyClick(picker.DataCombo1, Qt::Key_Return);
    });
    f.pick("mnuREmp");
    // The picker and the report it prints count as one each, against a single opening in the
    // search views.
    QCOMPARE(f.modals.opened, 2);
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].firstColumn, QStringList{"KVA-0001"});
    QCOMPARE(f.shown[0].titleValue, QString("SCIENCE"));
    QCOMPARE(f.shown[0].signatories, signatories);
    QCOMPARE(filterOf(f.form.dataEnvironment(), Report::Employee), QString("Department=SCIENCE"));
}

void ReportMenuTest::shortcutRunsTheItem() {
    Fixture f;
    // Qt delivers a shortcut only to an active window, so the form has to be shown and activated
    // first.
    QVERIFY(showActive(f.form));
    f.expectReport();
    // Shift+F8 belongs to the supplier item, which asks nothing, so one report handler is all this
    // test needs.
    pressShortcut(f.form, QKeySequence(Qt::SHIFT | Qt::Key_F8));
    QCOMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown[0].report, QString("Supplier"));
}

QTEST_MAIN(ReportMenuTest)
#include "tst_reportmenu.moc"
