#pragma once

#include "stock/EmployeeMovementForm.h"

#include <optional>

namespace stock {

// The issuing window: stock handed out to an employee, numbered "INO-" and four digits.
class frmOut : public EmployeeMovementForm {
    Q_OBJECT
public:
    explicit frmOut(const data::SignInState& state, QWidget* parent = nullptr);

    void QtySearch() override;
    // The issue posting of the quantity for the item in Label2; an item without a row is
    // told by the save, once its transaction has been undone.
    Posting SaveInventory(double quantity);
    void clearFields();
    void TransID_Autonum();
    void SaveTransaction() override;

private:
    void DataCombo1_Enter() override;
    void Text1_Enter() override;
    // The quantity tests in their order; the quantity when it passes them all.
    std::optional<double> quantityTests();
    void refuseQuantity(const QStringList& message);
    // The issue added and posted; the success message's text when both were stored.
    std::optional<QString> storeIssue(double quantity);
};

} // namespace stock
