#pragma once

#include "catalogues/RecordOptions.h"
#include "data/Adodc.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace data {
class BoundCombo;
class BoundGrid;
} // namespace data
namespace platform {
class PictureButton;
}

namespace catalogues {

class ListLock;

// The employee window: adds employees under the next employee code, warns of a name triple
// already listed, lists and searches the employees, and through the record-options window
// changes or deletes the employee loaded from its grid.
class frmEmpInfo : public platform::FormWindow, public RecordOptions {
    Q_OBJECT
public:
    explicit frmEmpInfo(const data::SignInState& state, QWidget* parent = nullptr);

    // Another listed employee with the typed last name, first name and middle initial is
    // refused (the boxes emptied, the next code shown); with none the focus goes on.
    void SearchDuplicate();
    // Empties the code display, the four boxes and the department list's text.
    void clearFields();
    // Adds the employee under the shown code, or updates the loaded employee that holds it.
    void SaveEmployee();
    // Re-queries the list and shows the next employee code over the whole table.
    void EmpID_Autonum();

    // What the record-options window does on this window.
    QString headingText() const override;
    void editRecord() override;
    data::Adodc* deletableList() override { return &Adodc1; }
    void recordDeleted() override;
    void backToRecord() override;

    data::Adodc Adodc1; // the employee list
    data::Adodc Adodc2; // the departments

    QLabel* Label8 = nullptr; // heading band
    QLabel* Image3 = nullptr;
    QLabel* Label9 = nullptr; // heading
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr; // the EmpID display
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label10 = nullptr; // search band
    QLabel* Label11 = nullptr;
    QLabel* Image6 = nullptr;
    QLineEdit* Text1 = nullptr;             // Lastname
    QLineEdit* Text2 = nullptr;             // Firstname
    QLineEdit* Text3 = nullptr;             // MI
    QLineEdit* Text4 = nullptr;             // Designation
    QLineEdit* Text5 = nullptr;             // search
    data::BoundCombo* DataCombo1 = nullptr; // department list
    QWidget* Picture1 = nullptr;
    data::BoundGrid* DataGrid1 = nullptr;
    platform::PictureButton* Command1 = nullptr; // Save Employee
    platform::PictureButton* Command2 = nullptr; // Add Employee
    platform::PictureButton* Command3 = nullptr; // Save Changes
    platform::PictureButton* Command4 = nullptr; // Back to Main

private:
    enum class Held { No, Yes, Unknown };

    void nameEntered(QLineEdit* box);
    void Text3_Enter();
    void Text4_Enter();
    void DataCombo1_Enter();
    void Text5_Enter();
    void DataGrid1_Enter();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Every Enter in a box while Save Employee is disabled makes Save Changes available.
    void offerSaveChanges();
    void showNextCode();
    void lockEntry(bool locked);
    bool duplicateListed() const;
    // Whether a row of the whole table holds the code; a held row becomes current in byCode_.
    Held held(const QString& code);
    std::vector<data::Assignment> enteredValues(bool withCode) const;
    QString enteredName() const;
    bool typedFieldsStorable() const;

    const data::SignInState& state_;
    // The rows of the whole table that hold one code, whatever the search shows.
    data::Adodc byCode_;
    // One connection for the window's lists and its numbering.
    data::SharedConnection connection_;
    // The code of the row the grid loaded; empty when the fields hold no stored employee.
    QString loadedEmpID_;
    ListLock* listLock_ = nullptr;
};

} // namespace catalogues
