#pragma once

#include "data/Adodc.h"
#include "reports/PickerWindow.h"

class QLabel;

namespace reports {

// The supplier picker: prints the items of one supplier or, in received-items mode, the
// stock received from one supplier. It stays open for another report until "Back to Main".
class frmSelSup : public PickerWindow {
    Q_OBJECT
public:
    // Label4's text that selects the received-items mode; any other text is items mode.
    static inline const QString receivedItemsMode = "1";

    explicit frmSelSup(const ReportCaller& caller);

    // Re-reads the supplier list and finds the row of the supplier picked last, whose entry
    // becomes the list's current one.
    void DisplaySupplies();

    // DataCombo1 lists the suppliers' company names.
    QLabel* Label3 = nullptr; // hidden: the code of the supplier picked last
    QLabel* Label4 = nullptr; // hidden: the mode, written by the opener

private:
    void DataCombo1_Click();
    void Command1_Click();

    data::Adodc Adodc2; // Supplier, by SupplierCode
    // The company name of the supplier whose code Label3 holds: the Items report's title.
    QString pickedCompany_;
};

} // namespace reports
