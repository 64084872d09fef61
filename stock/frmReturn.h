#pragma once

#include "stock/EmployeeMovementForm.h"

#include <optional>

namespace stock {

// The returns window: stock brought back by an employee, numbered "RNO-" and four digits.
class frmReturn : public EmployeeMovementForm {
    Q_OBJECT
public:
    explicit frmReturn(const data::SignInState& state, QWidget* parent = nullptr);

    // The return posting for the item in Label2: the new on-hand and issued values worked
    // out from those read at the pick. An item without a row is told by the save, once its
    // transaction has been undone.
    Posting SaveInventory(double quantity);
    void SaveTransaction() override;
    void QtySearch() override;
    void RetID_Autonum();
    void clearFields();

    QLabel* Label18 = nullptr;
    QLabel* Label16 = nullptr; // issued
    QLabel* Label19 = nullptr;
    QLabel* Label17 = nullptr; // new on hand

private:
    void DataCombo1_Enter() override;
    void Text1_Enter() override;
    void Text1_Click();
    // The quantity tests in their order; the quantity when it passes them all.
    std::optional<double> quantityTests();
    void refuseEmptyOrNotNumber(const QString& message, const QString& title);
    void refuseOverLimit(const QString& limit);
    // The return added and posted; the success message's text when both were stored. An
    // item without a row to post to resets the window.
    std::optional<QString> storeReturn(double quantity);
    void showIssuedAtPick(const QString& text);
    void resetStockDisplays();

    // The item's StockIssue as read at the pick: the number Label16 showed then.
    double issuedAtPick_ = 0;
};

} // namespace stock
