#pragma once

#include "data/Adodc.h"
#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace platform {
class PictureButton;
}

namespace catalogues {

// The item catalogue: adds items, each with its code, description, size and supplier, and
// lists and searches them. Items are never changed or deleted.
class frmItems : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmItems(const data::SignInState& state, QWidget* parent = nullptr);

    void DisplaySupplier();
    void SearchDuplicate();
    void clearFields();
    void ItemCode_Autonum();

    QLabel* Label5 = nullptr; // heading band
    QLabel* Image3 = nullptr;
    QLabel* Label6 = nullptr; // heading
    QLabel* Label7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;               // code display
    QLineEdit* Text1 = nullptr;             // description
    QLineEdit* Text2 = nullptr;             // size
    data::BoundCombo* DataCombo1 = nullptr; // supplier list
    QLabel* Label10 = nullptr;              // held supplier code, hidden
    QWidget* Picture1 = nullptr;
    data::BoundGrid* DataGrid1 = nullptr;
    platform::PictureButton* Command1 = nullptr; // Save
    platform::PictureButton* Command2 = nullptr; // Cancel
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Text3 = nullptr;                  // search
    platform::PictureButton* Command3 = nullptr; // Back to Main
    QLabel* Image6 = nullptr;

    data::Adodc Adodc1; // Items, by ItemCode
    data::Adodc Adodc2; // SupplierQuery

private:
    void Form_Load();
    void DataCombo1_Click();
    void DataGrid1_Enter();
    void Command1_Click();
    void Command2_Click();
    std::optional<QString> namedSupplier();
    bool freeItemCode();

    const data::SignInState& state_;
    // Every data control of the window and its numbering work on this one connection.
    data::SharedConnection connection_;
};

} // namespace catalogues
