/*
 * Keeps the employee list: adds employees under the next free code, and changes or deletes a row
 * loaded from the grid. Enter walks through the boxes, with a duplicate check after the name, and
 * ends on the Save button. Enter on a grid row copies it into the boxes, locks them and opens the
 * record-options window, which calls back to edit, clear or leave the record. Label1 holds the
 * code on show and loadedEmpID_ the code of the loaded row; comparing the two decides whether a
 * save may change an existing row. Adodc1 feeds the grid, while byCode_ looks codes up without
 * disturbing the grid's search.
 */
#include "catalogues/frmEmpInfo.h"

#include "catalogues/CatalogueParts.h"
#include "catalogues/frmOption.h"
#include "data/BoundGrid.h"
#include "data/BoundParts.h"
#include "data/KeyCode.h"
#include "data/Names.h"
#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/FormParts.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace catalogues {

namespace {

namespace col = data::column::Emp;

// The list as the window opens with it: every employee, in table order.
data::RecordSource everyEmployee() {
    return {data::table::Emp,
            {col::EmpID, col::Lastname, col::Firstname, col::MI, col::Department, col::Designation},
            {}};
}

} // namespace

// While locked, a drop-down list keeps its text: nothing typed, chosen or scrolled changes it.
// Enter and Tab still reach the window.
class ListLock : public QObject {
public:
    // The filter sits on both widgets because typing goes to the inner line edit, while the wheel
    // and clicks on the arrow go to the list itself. The list must already be editable, or
    // lineEdit() is null; as its parent, it also deletes this object.
    explicit ListLock(QComboBox* list) : QObject(list) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }
    bool locked = false;

    bool eventFilter(QObject*, QEvent* event) override {
        if (!locked)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Returning true swallows the key. Arrow keys are swallowed too, since they would step
            // to another entry.
            return key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab &&
                   key != Qt::Key_Backtab;
        }
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }
};

frmEmpInfo::frmEmpInfo(const data::SignInState& state, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), Adodc1(everyEmployee()),
      Adodc2(data::RecordSource::of(data::table::Dep)), state_(state),
      byCode_(data::RecordSource::of(data::table::Emp)),
      connection_(std::make_shared<data::Connection>()) {
    // Done before the first read, so that the three sources and the code numbering, which reads
    // through connection_ directly, all work on one connection.
    for (data::Adodc* adodc : {&Adodc1, &Adodc2, &byCode_})
        adodc->shareConnection(connection_);
    setFont(platform::verdana(8.25));
    Image6 = platform::addPicture(this, {-360, 6240, 2985, 2745}, platform::picture("background"));
    Label8 = platform::addHeadingBand(this, {0, 0, 10935, 735});
    Image3 = platform::addPicture(this, {120, 120, 480, 480}, platform::picture("heading"));
    // headingText() returns this label's text and the options window compares it exactly, so the
    // title has to remain the shared constant.
    Label9 = platform::addHeadingTitle(this, {840, 120, 8655, 495}, employeeHeading,
                                       platform::verdana(14.25, true));

    const QFont captionFont = platform::verdana(8.25, true);
    Label7 = platform::addLabel(this, {120, 1080, 1155, 255}, "EmpID", captionFont);
    Label1 = platform::addCodeDisplay(this, {1320, 960, 2655, 375}, Qt::AlignRight);
    Command2 = new platform::PictureButton(this, {4080, 960, 495, 375}, platform::picture("add"),
                                           "Add Employee");
    Label6 = platform::addLabel(this, {120, 1560, 1155, 255}, "Lastname", captionFont);
    Text1 = platform::addEntryBox(this, {1320, 1440, 3255, 375}, "Text1");
    Label4 = platform::addLabel(this, {4680, 1560, 315, 255}, "MI", captionFont);
    Text3 = platform::addEntryBox(this, {5040, 1440, 375, 375}, "Text3");
    Text3->setMaxLength(1);
    Label2 = platform::addLabel(this, {5520, 1560, 1395, 255}, "Designation", captionFont);
    Text4 = platform::addEntryBox(this, {6960, 1440, 3255, 375}, "Text4");
    Label5 = platform::addLabel(this, {120, 2040, 1155, 255}, "Firstname", captionFont);
    Text2 = platform::addEntryBox(this, {1320, 1920, 3615, 375}, "Text2");
    Label3 = platform::addLabel(this, {5040, 2040, 1395, 255}, "Department", captionFont);
    DataCombo1 = new data::BoundCombo(this, Adodc2, col::Department);
    DataCombo1->setFont(platform::verdana(9.75));
    platform::place(DataCombo1, {6480, 1920, 3735, 360});

    const data::FramedGrid grid =
        data::addFramedGrid(this, {120, 2520, 10215, 4935}, 10500, 4880, Adodc1,
                            {{col::EmpID, "EmpID", 1300},
                             {col::Lastname, "Lastname", 2000},
                             {col::Firstname, "Firstname", 2000},
                             {col::MI, "MI", 500},
                             {col::Department, "Department", 2000},
                             {col::Designation, "Designation", 2000}});
    Picture1 = grid.frame;
    DataGrid1 = grid.grid;

    Command1 = new platform::PictureButton(this, {120, 7560, 855, 735}, platform::picture("save"),
                                           "Save Employee");
    // Below the window's lower edge: never seen, pressed from the keyboard while it has focus.
    Command3 = new platform::PictureButton(this, {960, 8640, 855, 735}, platform::picture("save"),
                                           "Save Changes");
    const platform::SearchBand search =
        platform::addSearchBand(this, {4080, 7560, 5535, 735}, {4200, 7680, 5295, 240},
                                "Search for Emp.ID, Lastname, Designation & Department", 8.25,
                                {4080, 7920, 5535, 375}, "Search Here");
    Label10 = search.band;
    Label11 = search.caption;
    Text5 = search.box;
    Text5->setFont(platform::verdana(9.75, true));
    Command4 = new platform::PictureButton(this, {9720, 7560, 615, 735}, platform::picture("back"),
                                           "Back to Main");
    // Widgets created later lie above earlier ones; lowering the picture keeps it behind all of
    // them, whatever the order of creation.
    Image6->lower();

    Label8->setObjectName("Label8");
    Image3->setObjectName("Image3");
    Label9->setObjectName("Label9");
    Label7->setObjectName("Label7");
    Label6->setObjectName("Label6");
    Label4->setObjectName("Label4");
    Label2->setObjectName("Label2");
    Label5->setObjectName("Label5");
    Label3->setObjectName("Label3");
    Label10->setObjectName("Label10");
    Label11->setObjectName("Label11");
    Image6->setObjectName("Image6");
    Text5->setObjectName("Text5");
    DataCombo1->setObjectName("DataCombo1");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Command3->setObjectName("Command3");
    Command4->setObjectName("Command4");

    // Tab moves in reading order; the hidden Save Changes comes last.
    QWidget* const order[] = {Command2,  Text1,    Text3, Text4,    Text2,   DataCombo1,
                              DataGrid1, Command1, Text5, Command4, Command3};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Enter follows its own path, not the Tab order: Lastname, Firstname, MI, then the duplicate
    // check, Designation, Department and Save.
    platform::onEnter(Text1, [this] {
        nameEntered(Text1);
        Text2->setFocus();
    });
    platform::onEnter(Text2, [this] {
        nameEntered(Text2);
        Text3->setFocus();
    });
    platform::onEnter(Text3, [this] { Text3_Enter(); });
    platform::onEnter(Text4, [this] { Text4_Enter(); });
    platform::onEnter(DataCombo1, [this] { DataCombo1_Enter(); });
    listLock_ = new ListLock(DataCombo1);
    platform::onEnter(Text5, [this] { Text5_Enter(); });
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    platform::placeWindow(this, {3240, 2300, 10440, 8400});
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    Adodc2.Refresh();
    // Besides showing the first free code, this is the read that first fills the grid.
    EmpID_Autonum();
    // The design text filters nothing: the search starts with the first change.
    data::bindLiveSearch(
        Text5, Adodc1, "empquery",
        {col::EmpID, col::Lastname, col::Firstname, col::Designation, col::Department});
    Text1->setFocus();
}

QString frmEmpInfo::headingText() const {
    return Label9->text();
}

// The entry chain.

void frmEmpInfo::offerSaveChanges() {
    // Save Changes is offered only while Save is disabled, as at opening and after Edit. It may
    // also light up during the entry of a new employee; Command3_Click then does nothing, because
    // no loaded code matches.
    if (!Command1->isEnabled())
        Command3->setEnabled(true);
}

void frmEmpInfo::nameEntered(QLineEdit* box) {
    platform::upperCase(box);
    offerSaveChanges();
}

void frmEmpInfo::Text3_Enter() {
    // The capitals must be set before the check, which compares the boxes with the stored text
    // exactly.
    nameEntered(Text3);
    SearchDuplicate();
}

void frmEmpInfo::Text4_Enter() {
    nameEntered(Text4);
    DataCombo1->setFocus();
}

void frmEmpInfo::DataCombo1_Enter() {
    // The order matters: offerSaveChanges() does nothing once Save is enabled, so calling it
    // second would leave Save Changes disabled for a loaded employee.
    offerSaveChanges();
    Command1->setEnabled(true);
    Command1->setFocus();
}

void frmEmpInfo::Text5_Enter() {
    if (DataGrid1->isEnabled())
        DataGrid1->setFocus();
}

// The duplicate check.

// A listed row other than the shown employee's own whose name triple is the typed one, exactly.
// An empty box matches nothing, as in every scan.
bool frmEmpInfo::duplicateListed() const {
    const int id = Adodc1.columnIndex(col::EmpID);
    // The columns and the typed texts stand in the same order, since the loop below pairs them by
    // index.
    const int columns[] = {Adodc1.columnIndex(col::Lastname), Adodc1.columnIndex(col::Firstname),
                           Adodc1.columnIndex(col::MI)};
    const QString typed[] = {Text1->text(), Text2->text(), Text3->text()};
    for (const QString& text : typed)
        if (text.isEmpty())
            return false;
    for (int row = 0; row < Adodc1.RecordCount(); ++row) {
        bool same = true;
        for (std::size_t i = 0; same && i < std::size(columns); ++i)
            same = Adodc1.text(row, columns[i]) == typed[i];
        // The employee being changed is no duplicate of itself.
        if (same && Adodc1.text(row, id) != Label1->text())
            return true;
    }
    return false;
}

void frmEmpInfo::SearchDuplicate() {
    // Re-queried first, so the comparison runs on the rows as they are now; if the read fails, the
    // focus stays where it is and nothing is cleared.
    if (!Adodc1.Refresh())
        return;
    if (!duplicateListed()) {
        Text4->setFocus();
        return;
    }
    platform::msgBox({Text1->text() + ", " + Text2->text() + " " + Text3->text() + ".",
                      "is already exist in the List.!", "Duplicate Data."},
                     platform::Icon::Critical, "Invalid Input");
    // This also forgets a loaded employee: a change that runs into another employee's name is
    // abandoned, and the window goes back to entering a new one.
    clearFields();
    EmpID_Autonum();
}

// Fields, numbering and locks.

void frmEmpInfo::clearFields() {
    Label1->clear();
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    DataCombo1->setListText({});
    // Forgotten together with the boxes, so a later save cannot update the row that was loaded
    // before. Callers show a new code afterwards, because Label1 is empty now. Locks and buttons
    // are left as they were.
    loadedEmpID_.clear();
}

// The next code over every employee, whatever the search shows; after a failed read the
// display stays empty, so no save can use a stale code.
void frmEmpInfo::EmpID_Autonum() {
    Label1->clear();
    if (Adodc1.Refresh())
        showNextCode();
}

// The numbering after a re-query of the list that has just been done.
void frmEmpInfo::showNextCode() {
    const data::NextCode next = data::nextKeyCode(data::employeeCodes, *connection_);
    // A failed read and a missing code both leave the display empty, and SaveEmployee refuses to
    // save under an empty code.
    Label1->setText(next.readOk && next.code ? *next.code : QString());
    // Makes the last row current, so the row loaded before may no longer be the current one.
    Adodc1.MoveLast();
}

void frmEmpInfo::lockEntry(bool locked) {
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->setReadOnly(locked);
    // Read-only stops typing in the list's text but not a choice by arrow or wheel; the event
    // filter covers those, so the two are switched together.
    DataCombo1->lineEdit()->setReadOnly(locked);
    listLock_->locked = locked;
}

// Saving.

frmEmpInfo::Held frmEmpInfo::held(const QString& code) {
    // A failed read is kept apart from "not held"; otherwise a code that could not be checked
    // would be taken as free.
    if (!byCode_.search(data::table::Emp, {col::EmpID}, code))
        return Held::Unknown;
    // The scan asks for the exact code and leaves byCode_ on the row it finds. Update() relies on
    // that, so held() has to run right before it.
    return byCode_.scan({data::Condition::equals(col::EmpID, code)}) ? Held::Yes : Held::No;
}

std::vector<data::Assignment> frmEmpInfo::enteredValues(bool withCode) const {
    std::vector<data::Assignment> values;
    // SaveEmployee writes the code with the other values; Save Changes leaves it out, so the row
    // keeps the code it has.
    if (withCode)
        values.push_back({col::EmpID, Label1->text()});
    values.push_back({col::Lastname, Text1->text()});
    values.push_back({col::Firstname, Text2->text()});
    values.push_back({col::MI, Text3->text()});
    values.push_back({col::Department, DataCombo1->currentText()});
    values.push_back({col::Designation, Text4->text()});
    return values;
}

bool frmEmpInfo::typedFieldsStorable() const {
    // Each text goes with the caption of its own box. Label numbers do not follow box numbers:
    // Text1 belongs to Label6 and Text4 to Label2.
    return data::storableOrRefused({{Label6->text(), Text1->text()},
                                    {Label5->text(), Text2->text()},
                                    {Label4->text(), Text3->text()},
                                    {Label3->text(), DataCombo1->currentText()},
                                    {Label2->text(), Text4->text()}});
}

QString frmEmpInfo::enteredName() const {
    // CRUZ, ANA and B give "CRUZ, ANA B.".
    return Text1->text() + ", " + Text2->text() + " " + Text3->text() + ".";
}

void frmEmpInfo::SaveEmployee() {
    // All five entries are required. The code is not among them: an empty one gets its own message
    // further down.
    for (const QString& text :
         {Text1->text(), Text2->text(), Text3->text(), Text4->text(), DataCombo1->currentText()})
        if (text.isEmpty()) {
            platform::msgBox("Fields cannot contain null value.!", platform::Icon::Critical,
                             "ProcessFailed");
            return;
        }
    if (!typedFieldsStorable() || !administratorMayWrite(state_))
        return;
    const QString code = Label1->text();
    // An empty code is not looked up; it counts as not held and is refused by the test below.
    const Held holder = code.isEmpty() ? Held::No : held(code);
    if (holder == Held::Unknown)
        return;
    // Only the loaded employee is updated under its own code; a new employee never takes a
    // code that a row holds, nor an empty one.
    if (code.isEmpty() || (holder == Held::Yes && code != loadedEmpID_)) {
        platform::msgBox({code.isEmpty()
                              ? QString("No EmpID is shown for the new employee.")
                              : "The EmpID " + code + " is already given to another employee.",
                          "Nothing was saved; the next free EmpID is shown."},
                         platform::Icon::Critical, "ProcessFailed");
        // The boxes keep their text, so the same entry can be saved again under the new code.
        EmpID_Autonum();
        return;
    }
    const bool update = holder == Held::Yes;
    // The update goes through byCode_, which held() has just placed on the row; an addition needs
    // no row and goes through the grid's own source.
    const bool written =
        update ? byCode_.Update(enteredValues(true)) : Adodc1.AddNew(enteredValues(true));
    // Success is reported only after the write and the re-query have both worked; showNextCode()
    // below also counts on this re-query.
    if (!written || !Adodc1.Refresh())
        return;
    if (update)
        platform::msgBox(enteredName() + "  is Updated in the List.", platform::Icon::Information,
                         "Update Complete");
    else
        platform::msgBox(enteredName() + "  is Added in the List.", platform::Icon::Information,
                         "Save Complete");
    // Comes after the message, because enteredName() reads the boxes.
    clearFields();
    showNextCode();
    Command1->setEnabled(false);
    Command3->setEnabled(false);
}

void frmEmpInfo::Command1_Click() {
    SaveEmployee();
    Text1->setFocus();
    // Save goes off even after a refusal; Enter in the department list enables it again.
    Command1->setEnabled(false);
}

// Save Changes: only the loaded employee's row, found by its code over the whole table;
// without one nothing is written and nothing is said.
void frmEmpInfo::Command3_Click() {
    const QString code = Label1->text();
    // The tests run left to right and stop at the first that fails. held() stands last because it
    // also places byCode_ on the row that Update() writes.
    if (code.isEmpty() || code != loadedEmpID_ || !typedFieldsStorable() ||
        !administratorMayWrite(state_) || held(code) != Held::Yes)
        return;
    if (!byCode_.Update(enteredValues(false)) || !Adodc1.Refresh())
        return;
    platform::msgBox(enteredName() + "  is Updated in the List.", platform::Icon::Information,
                     "Update Complete");
    clearFields();
    showNextCode();
    Command3->setEnabled(false);
}

void frmEmpInfo::Command2_Click() {
    // Clearing drops any loaded employee, so the next save adds a row and does not change that
    // one.
    clearFields();
    EmpID_Autonum();
    Text1->setFocus();
}

// The grid and the record options.

void frmEmpInfo::DataGrid1_Enter() {
    // With an empty list or no current row there is nothing to load, and the options window is not
    // opened.
    if (Adodc1.RecordCount() == 0 || !Adodc1.hasCurrent())
        return;
    Label1->setText(Adodc1.text(col::EmpID));
    Text1->setText(Adodc1.text(col::Lastname));
    Text2->setText(Adodc1.text(col::Firstname));
    Text3->setText(Adodc1.text(col::MI));
    Text4->setText(Adodc1.text(col::Designation));
    DataCombo1->setListText(Adodc1.text(col::Department));
    // Marks the row as loaded; from here on a save under this code may change it.
    loadedEmpID_ = Label1->text();
    // Locked before the call, which returns only when the options window has closed. Edit and Back
    // unlock the boxes during that call, so locking after it would undo them.
    lockEntry(true);
    showRecordOptions(*this, state_, this);
}

void frmEmpInfo::editRecord() {
    lockEntry(false);
    // With Save off, the next Enter in a name box offers Save Changes through offerSaveChanges().
    Command1->setEnabled(false);
}

void frmEmpInfo::recordDeleted() {
    // The code of the deleted row must not remain as the loaded one, so it goes before the next
    // code is shown.
    clearFields();
    EmpID_Autonum();
}

void frmEmpInfo::backToRecord() {
    lockEntry(false);
    clearFields();
    EmpID_Autonum();
    // Emptying the search box lifts the filter, so the grid lists every employee again.
    Text5->setText({});
}

} // namespace catalogues
