#pragma once

#include "data/Adodc.h"
#include "platform/FormWindow.h"
#include "reports/ReportOptions.h"

class QLabel;
class QLineEdit;

namespace data {
class BoundGrid;
}
namespace platform {
class PictureButton;
}

namespace reports {

// The current-stock window: every item's stock row, narrowed as the user types an item code
// or description, and the current-stock report.
class frmInventory : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmInventory(const ReportCaller& caller);

    QLabel* Image3 = nullptr;
    QLabel* Label2 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text1 = nullptr; // search box
    data::BoundGrid* DataGrid1 = nullptr;
    QLabel* Image6 = nullptr;
    platform::PictureButton* Command2 = nullptr; // View Printable
    platform::PictureButton* Command1 = nullptr; // Back to Main

private:
    void Text1_Change();
    void DataGrid1_Enter();
    void Command2_Click();

    ReportCaller caller_;
    data::Adodc Adodc1; // the stock rows of Inventory
};

} // namespace reports
