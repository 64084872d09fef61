#pragma once

#include "data/Adodc.h"
#include "data/Connection.h"
#include "data/KeyCode.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"
#include "stock/Inventory.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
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

namespace stock {

// Places of the controls that the issuing and the returns windows share.
struct EmployeeMovementLayout {
    platform::TwipsRect Label7, Label1, Label8, Label2, Label10, Label4, Label9, Label3;
    platform::TwipsRect Label15, Label14, Label11, DataCombo1, Text1, Label12;
    platform::TwipsRect Command2, Command3, Label13, Text2, Picture2, DataGrid2;
    platform::TwipsRect Text3, Picture1, DataGrid1, Image6;
    // Widths of the picker's columns ItemCode, ItemDescription and Size.
    std::array<int, 3> pickerWidths;
};

// What a window's movement log reads and how its search finds rows.
struct MovementLog {
    QString table;
    QStringList columns;
    std::vector<int> widths; // of each column in the log
    QString storedQuery;
    QStringList searchColumns;
};

// A window that moves stock between the store and an employee: the item picker with its
// search, the item's current stock, the employee list, the quantity, Save and Back, and the
// movement log with its search. Its data controls share one connection, so a save writes the
// movement row and its posting in one transaction.
class EmployeeMovementForm : public platform::FormWindow {
    Q_OBJECT
public:
    QLabel* Label5 = nullptr; // heading band
    QLabel* Image3 = nullptr;
    QLabel* Label6 = nullptr; // title
    QLabel* Image6 = nullptr;
    QLineEdit* Text3 = nullptr; // item search
    QWidget* Picture1 = nullptr;
    data::BoundGrid* DataGrid1 = nullptr; // item picker
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr; // movement number
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr; // item code
    QLabel* Label10 = nullptr;
    QLabel* Label4 = nullptr; // size
    QLabel* Label9 = nullptr;
    QLabel* Label3 = nullptr; // description
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr; // current stock
    QLabel* Label11 = nullptr;
    data::BoundCombo* DataCombo1 = nullptr; // employee list
    QLineEdit* Text1 = nullptr;             // quantity
    QLabel* Label12 = nullptr;
    platform::PictureButton* Command2 = nullptr; // Save Transaction
    platform::PictureButton* Command3 = nullptr; // Back to Main
    QLabel* Label13 = nullptr;
    QLineEdit* Text2 = nullptr; // log search
    QWidget* Picture2 = nullptr;
    data::BoundGrid* DataGrid2 = nullptr; // movement log

protected:
    EmployeeMovementForm(const data::SignInState& state, const QString& title,
                         const QString& employeeCaption, const EmployeeMovementLayout& layout,
                         MovementLog log, QWidget* parent);

    // The load steps both windows share: the prompt put into the item search (which runs the
    // search) and selected so that typing replaces it, and the employee list filled.
    void showSearchPrompt(const QString& prompt);

    // A display label: bordered, on the workspace colour.
    QLabel* addDisplay(platform::TwipsRect rect, const QFont& font, Qt::Alignment alignment,
                       const QColor& textColour = Qt::black);
    QLabel* addCaption(platform::TwipsRect rect, const QString& text,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

    // The current stock read at the pick, shown in Label14 and kept as a number beside it.
    double currentStock() const { return currentStock_; }
    void showCurrentStock(const QString& text, double value);
    void showCurrentStockZero() { showCurrentStock("0", 0); }

    // The next code of the movement table shown in Label1; the log is re-queried and left on
    // its last row. A failed read or no free code leaves Label1 empty, which Save refuses.
    void showNextCode(const data::KeyCodeRule& rule);

    // Label1 to Label4, the quantity and the employee all filled in.
    bool fieldsComplete() const;
    // Refuses a save with a field left empty.
    void refuseIncompleteFields();

    // Only an administrator saves; anyone else is refused, at the moment of the save.
    bool saveAllowed() const;

    // The movement row added through the log and posted in one transaction: both are stored
    // or neither. A failure is shown to the user; when it came after the row was written, the
    // user is told that nothing was saved.
    bool saveMovement(const std::vector<data::Assignment>& row,
                      const std::function<Posting()>& post, const QString& unsaved);

    // The text of a number as it is shown: 5, 2.5, -5.
    static QString numberText(double value);

    virtual void QtySearch() = 0;
    virtual void SaveTransaction() = 0;
    virtual void DataCombo1_Enter() = 0;
    virtual void Text1_Enter() = 0;

    const data::SignInState& state_;
    data::Adodc Adodc1; // items of the picker
    data::Adodc Adodc2; // the movement log
    data::Adodc Adodc3; // employees
    data::Adodc Adodc4; // inventory

private:
    void buildControls(const QString& title, const QString& employeeCaption,
                       const EmployeeMovementLayout& layout);
    void setTabOrder();
    void connectHandlers();
    void DataGrid1_Enter();
    void Text2_Enter();
    void Command2_Click();

    MovementLog log_;
    data::SharedConnection connection_;
    double currentStock_ = 0;
};

} // namespace stock
