#include "reports/frmSelSup.h"

#include "data/BoundGrid.h"
#include "data/Names.h"
#include "platform/ClickAction.h"
#include "platform/EnterKey.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "reports/ShowReport.h"

#include <QLabel>
#include <QLineEdit>

namespace reports {

namespace {

const QString& supplierCode = data::column::Supplier::SupplierCode;
const QString& companyName = data::column::Supplier::CompanyName;

} // namespace

frmSelSup::frmSelSup(const ReportCaller& caller)
    : PickerWindow(caller), Adodc2(data::RecordSource{data::table::Supplier, {}, supplierCode}) {
    buildPicker(Adodc2, companyName, "Select Supplier to View Items.", "Select Supplier");
    Label3 = new QLabel(this);
    Label3->setObjectName("Label3");
    Label3->hide();
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->hide();

    // A pick by mouse or keyboard, and a click into the list's box or on its button.
    connect(DataCombo1, &QComboBox::activated, this, [this] { DataCombo1_Click(); });
    platform::onClick(DataCombo1, [this] { DataCombo1_Click(); });
    platform::onClick(DataCombo1->lineEdit(), [this] { DataCombo1_Click(); });
    platform::onEnter(DataCombo1, [this] { Command1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmSelSup::DataCombo1_Click() {
    if (!Adodc2.Refresh() || Adodc2.RecordCount() == 0)
        return;
    if (!Adodc2.scan({data::Condition::equals(companyName, DataCombo1->currentText())}))
        return;
    Label3->setText(Adodc2.text(supplierCode));
    pickedCompany_ = Adodc2.text(companyName);
    DisplaySupplies();
}

// The picked supplier's entry stays the list's current one, so the arrow keys move on from it.
void frmSelSup::DisplaySupplies() {
    if (Adodc2.Refresh() && Adodc2.RecordCount() > 0 &&
        Adodc2.scan({data::Condition::equals(supplierCode, Label3->text())}))
        DataCombo1->setCurrentIndex(Adodc2.currentRow());
}

void frmSelSup::Command1_Click() {
    const QString listText = DataCombo1->currentText();
    if (listText.isEmpty()) {
        platform::msgBox("No Supplies to view.!", platform::Icon::Critical, "Select Supplier");
        return;
    }
    if (Label4->text() == receivedItemsMode) {
        ShowReport(caller_.environment, caller_.state, Report::Receive,
                   FilterChoice::clause(data::column::Receive::Supplier, listText), std::nullopt,
                   this);
        return;
    }
    // Titled with the supplier whose code narrows the report, whatever was typed since.
    ShowReport(caller_.environment, caller_.state, Report::Items,
               FilterChoice::clause(data::column::Items::SupplierCode, Label3->text()),
               pickedCompany_, this);
}

} // namespace reports
