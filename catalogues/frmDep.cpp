/*
 * Runs a one-box window that adds departments to the Dep table. A change in the box narrows the
 * list through Adodc1; Enter turns the text to capitals, compares it with the re-queried list and,
 * when the name is new, goes straight on to the save. The save tests the text and the user's
 * level, writes through the same Adodc1 and closes the window. The box, the list and the state of
 * the Save button are shared by these steps, so the duplicate check has to come before the save.
 */
#include "catalogues/frmDep.h"

#include "catalogues/CatalogueParts.h"

#include "data/BoundGrid.h"
#include "data/BoundParts.h"
#include "data/Names.h"
#include "data/TypedText.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QLabel>
#include <QLineEdit>

namespace catalogues {

namespace {

const QString& departmentColumn = data::column::Dep::Department;

// The list as the window opens with it: every department, sorted by name.
data::RecordSource allDepartments() {
    return {data::table::Dep, {departmentColumn}, departmentColumn};
}

} // namespace

frmDep::frmDep(const data::SignInState& state, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), Adodc1(allDepartments()),
      state_(state) {
    setFont(platform::verdana(8.25));
    Image6 = platform::addPicture(this, {2760, 1800, 2985, 2745}, platform::picture("background"));
    Label2 = platform::addHeadingBand(this, {0, 0, 5175, 495});
    Image3 = platform::addPicture(this, {120, 0, 480, 480}, platform::picture("heading"));
    Label3 = platform::addHeadingTitle(this, {720, 0, 3495, 375}, "DEPARTMENT",
                                       platform::verdana(14.25, true));

    Label1 = platform::addLabel(this, {120, 720, 1200, 255}, "Department",
                                platform::verdana(8.25, true));
    Text1 = platform::addTextBox(this, {1320, 600, 3735, 375}, platform::verdana(9.75),
                                 Qt::AlignRight | Qt::AlignVCenter);
    const data::FramedGrid grid =
        data::addFramedGrid(this, {120, 1080, 3975, 2775}, 4275, 2700, Adodc1,
                            {{departmentColumn, "Department", 3660}});
    Picture1 = grid.frame;
    DataGrid1 = grid.grid;

    Command1 = new platform::PictureButton(this, {4200, 1080, 855, 855}, platform::picture("save"),
                                           "Save");
    Command2 = new platform::PictureButton(this, {4200, 1920, 855, 855}, platform::picture("back"),
                                           "Back to Main");

    Label2->setObjectName("Label2");
    Image3->setObjectName("Image3");
    Label3->setObjectName("Label3");
    Label1->setObjectName("Label1");
    Text1->setObjectName("Text1");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Image6->setObjectName("Image6");

    // textChanged also fires for setText and clear, so the capitals set on Enter and the box
    // emptied after a refusal filter the list again.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    platform::onEnter(Text1, [this] { Text1_Enter(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    platform::placeWindow(this, {5700, 3100, 5190, 3975});
    Command1->setEnabled(false);
    Adodc1.Refresh();
    Text1->setFocus();
}

void frmDep::Text1_Change() {
    Adodc1.search(data::query::DepQuery, {departmentColumn}, Text1->text());
}

void frmDep::Text1_Enter() {
    // Capitals come first because the name is compared and stored as it stands in the box:
    // "stores" is looked up and saved as "STORES".
    Text1->setText(Text1->text().toUpper());
    SearchDuplicate();
}

void frmDep::SearchDuplicate() {
    if (!Adodc1.Refresh())
        return;
    const QString name = Text1->text();
    // An empty name matches no row in a scan, so it passes here and is refused in Command1_Click
    // as an empty field.
    if (Adodc1.scan({data::Condition::equals(departmentColumn, name)})) {
        platform::msgBox({name + " is already Exist.!", "Try another Department name."},
                         platform::Icon::Critical, "Invalid Input");
        Text1->clear();
        Text1->setFocus();
        return;
    }
    // Save is enabled just for the direct call below, which disables it again at once; a click
    // therefore cannot bypass the duplicate check.
    Command1->setEnabled(true);
    Command1_Click();
}

// Run only by the duplicate check; Save is disabled again whatever its outcome.
void frmDep::Command1_Click() {
    Command1->setEnabled(false);
    const QString name = Text1->text();
    if (name.isEmpty()) {
        platform::msgBox("Empty Field.!", platform::Icon::Critical, "Error");
        Text1->setFocus();
        return;
    }
    // The tests stop at the first refusal, so the user's level is asked only for a name that can
    // be stored.
    if (!data::storableOrRefused({{Label1->text(), name}}) || !administratorMayWrite(state_)) {
        Text1->setFocus();
        return;
    }
    // A failed step has told the user; the name stays in the box.
    if (!Adodc1.Refresh() || !Adodc1.AddNew({{departmentColumn, name}}) || !Adodc1.Refresh()) {
        Text1->setFocus();
        return;
    }
    platform::msgBox(name + " is Added in the Database.", platform::Icon::Information,
                     "Save Complete");
    // Reached only when the row was added and the list re-queried; after a failure the window
    // stays open for another try.
    accept();
}

} // namespace catalogues
