#pragma once

#include "catalogues/RecordOptions.h"
#include "stock/MovementForm.h"

#include <optional>

namespace stock {

// The receiving window: stock received from suppliers, and the quantity of a receipt
// corrected from the receipt log through the record-options window.
class frmReceive : public MovementForm, public catalogues::RecordOptions {
    Q_OBJECT
public:
    explicit frmReceive(const data::SignInState& state, QWidget* parent = nullptr);

    // The receipt correction from the loaded quantity to n, entry half first.
    Posting EditInventoryAdditional(double newQuantity);
    Posting EditInventoryEntry(double newQuantity);
    // Shows the chosen supplier's items in the item grid.
    void Display();
    // The receipt posting of the quantity.
    Posting SaveInventory(double quantity);
    void clearFields();
    void SaveTransaction();

    // What the record-options window does here.
    QString headingText() const override;
    void editRecord() override;
    void backToRecord() override;

    QLabel* Label14 = nullptr; // the chosen supplier's code, not shown
    QLabel* Label15 = nullptr; // the loaded receipt's quantity, not shown

private:
    void Form_Load();
    void DataCombo1_Click();
    void DataCombo1_Enter();
    void DataGrid1_Enter();
    void Text1_Click();
    void Text1_Enter();
    void DataGrid2_Enter();
    // The quantity check; the quantity when it passes.
    std::optional<double> quantityCheck();
    void refuseQuantity(const QString& message);
    // The receipt added, or the loaded one corrected, and posted; the success message's text
    // when both were stored.
    std::optional<QString> storeReceipt(double quantity);
    ReceivedItem item() const;

    // The loaded receipt's quantity as a number, beside its text in Label15.
    double oldQuantity_ = 0;
};

} // namespace stock
