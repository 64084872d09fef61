#pragma once

#include "data/Adodc.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"

class QLabel;
class QLineEdit;

namespace data {
class BoundGrid;
}
namespace platform {
class PictureButton;
}

namespace catalogues {

// The department window: one box that names a new department and filters the list while it
// is typed. Enter turns the name to capitals, refuses a name already listed, and saves a new
// one at once; the window closes after a save.
class frmDep : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmDep(const data::SignInState& state, QWidget* parent = nullptr);

    // The box's name against the listed names: a name listed already is refused and the box
    // emptied; a new one is saved.
    void SearchDuplicate();

    data::Adodc Adodc1; // the department list

    QLabel* Label2 = nullptr; // heading band
    QLabel* Image3 = nullptr;
    QLabel* Label3 = nullptr; // heading
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr; // department name and filter
    QWidget* Picture1 = nullptr;
    data::BoundGrid* DataGrid1 = nullptr;
    platform::PictureButton* Command1 = nullptr; // Save
    platform::PictureButton* Command2 = nullptr; // Back to Main
    QLabel* Image6 = nullptr;

private:
    void Text1_Change();
    void Text1_Enter();
    void Command1_Click();

    const data::SignInState& state_;
};

} // namespace catalogues
