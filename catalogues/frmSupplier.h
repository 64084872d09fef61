#pragma once

#include "catalogues/RecordOptions.h"
#include "data/Adodc.h"
#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class PictureButton;
}

namespace catalogues {

// The supplier catalogue: adds suppliers under their codes, lists and searches them, changes
// or deletes one through the record-options window, and shows a supplier's items.
class frmSupplier : public platform::FormWindow, public RecordOptions {
    Q_OBJECT
public:
    explicit frmSupplier(const data::SignInState& state, QWidget* parent = nullptr);

    void DisplaySupplier();
    void SearchDuplicateWebSite();
    void SearchDuplicateSupplier();
    void SaveSupplier();
    void clearFields();
    void SupCode_Autonum();

    // What the record-options window does here.
    QString headingText() const override;
    void editRecord() override;
    data::Adodc* deletableList() override { return &Adodc1; }
    void recordDeleted() override;
    void backToRecord() override;

    QLabel* Label2 = nullptr; // heading band
    QLabel* Image3 = nullptr;
    QLabel* Label3 = nullptr; // heading
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label1 = nullptr;   // code display
    QLineEdit* Text1 = nullptr; // company name
    QLineEdit* Text2 = nullptr; // contact number
    QLineEdit* Text3 = nullptr; // address
    QLineEdit* Text4 = nullptr; // web site or e-mail address
    QWidget* Picture1 = nullptr;
    data::BoundGrid* DataGrid1 = nullptr;
    QGroupBox* Frame1 = nullptr; // supplies panel
    data::BoundCombo* DataCombo1 = nullptr;
    QLabel* Label10 = nullptr; // held supplier code of the panel, hidden
    QWidget* Picture2 = nullptr;
    data::BoundGrid* DataGrid2 = nullptr;
    platform::PictureButton* Command1 = nullptr; // Save
    platform::PictureButton* Command2 = nullptr; // Update Changes
    platform::PictureButton* Command4 = nullptr; // View Supplies
    platform::PictureButton* Command5 = nullptr; // Hide Supplies
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* Text5 = nullptr;                  // search
    platform::PictureButton* Command3 = nullptr; // Back to Main
    QLabel* Image6 = nullptr;

    data::Adodc Adodc1; // Supplier, by SupplierCode
    data::Adodc Adodc2; // ItemsQuery: the supplies of one supplier

private:
    void Form_Load();
    void DataGrid1_Enter();
    void DataCombo1_Click();
    void Command2_Click();
    void showSupplies(bool shown);
    bool freeSupplierCode();
    bool typedFieldsStorable() const;

    const data::SignInState& state_;
    // Every data control of the window and its numbering work on this one connection.
    data::SharedConnection connection_;
    data::Adodc suppliers_; // every supplier, whatever a search shows
    // The code of the supplier the grid loaded; empty when the fields hold no stored supplier.
    QString loadedCode_;
};

} // namespace catalogues
