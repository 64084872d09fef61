#pragma once

#include "data/KeyCode.h"
#include "stock/MovementForm.h"

#include <array>

namespace stock {

// Places of the controls that the issuing and the returns windows add to a stock window's.
struct EmployeeMovementLayout {
    MovementLayout shared;
    platform::TwipsRect Label15, Label14, Text3, Image6;
    // Widths of the picker's columns ItemCode, ItemDescription and Size.
    std::array<int, 3> pickerWidths;
};

// A window that moves stock between the store and an employee: besides a stock window's
// controls, the item picker's search and the item's current stock; its list holds the
// employees.
class EmployeeMovementForm : public MovementForm {
    Q_OBJECT
public:
    QLabel* Image6 = nullptr;
    QLineEdit* Text3 = nullptr; // item search
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr; // current stock

protected:
    EmployeeMovementForm(const data::SignInState& state, const QString& title,
                         const QString& employeeCaption, const EmployeeMovementLayout& layout,
                         MovementLog log, QWidget* parent);

    // The load steps both windows share: the prompt put into the item search (which runs the
    // search) and selected so that typing replaces it, and the employee list filled.
    void showSearchPrompt(const QString& prompt);

    // The current stock read at the pick, shown in Label14, and the number it shows.
    double currentStock() const { return currentStock_; }
    void showCurrentStock(const QString& text);
    void showCurrentStockZero() { showCurrentStock("0"); }

    // The next code of the movement table shown in Label1; the log is re-queried and left on
    // its last row. A failed read or no free code leaves Label1 empty, which Save refuses.
    void showNextCode(const data::KeyCodeRule& rule);

    // Label1 to Label4, the quantity and the employee all filled in.
    bool fieldsComplete() const;

    virtual void QtySearch() = 0;
    virtual void SaveTransaction() = 0;
    virtual void DataCombo1_Enter() = 0;
    virtual void Text1_Enter() = 0;

private:
    void DataGrid1_Enter();
    void Command2_Click();

    double currentStock_ = 0;
};

} // namespace stock
