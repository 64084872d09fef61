#include "stock/EmployeeMovementForm.h"

#include "catalogues/CatalogueParts.h"
#include "data/BoundGrid.h"
#include "data/Names.h"
#include "data/RequestDenied.h"
#include "data/Transaction.h"
#include "platform/EnterKey.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PictureButton.h"
#include "platform/Pictures.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace stock {

namespace {

namespace Items = data::column::Items;

const QFont captionFont = platform::verdana(9.75, true);

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(name);
    return control;
}

} // namespace

EmployeeMovementForm::EmployeeMovementForm(const data::SignInState& state, const QString& title,
                                           const QString& employeeCaption,
                                           const EmployeeMovementLayout& layout, MovementLog log,
                                           QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), state_(state),
      Adodc1({data::table::Items, {Items::ItemCode, Items::ItemDescription, Items::Size}, {}}),
      Adodc2({log.table, log.columns, {}}), Adodc3(data::RecordSource::of(data::query::EmpQuery)),
      Adodc4(data::RecordSource::of(data::query::InventoryQuery)), log_(std::move(log)),
      connection_(std::make_shared<data::Connection>()) {
    for (data::Adodc* adodc : {&Adodc1, &Adodc2, &Adodc3, &Adodc4})
        adodc->shareConnection(connection_);
    buildControls(title, employeeCaption, layout);
    setTabOrder();
    connectHandlers();
    platform::placeWindow(this, {3240, 2000, 10725, 8895});
    Command2->setEnabled(false);
}

void EmployeeMovementForm::buildControls(const QString& title, const QString& employeeCaption,
                                         const EmployeeMovementLayout& layout) {
    Image6 =
        named(platform::addPicture(this, layout.Image6, platform::picture("background")), "Image6");
    Label5 = named(platform::addHeadingBand(this, {0, 0, 10815, 495}), "Label5");
    Image3 = named(platform::addPicture(this, {120, 0, 480, 480}, platform::picture("heading")),
                   "Image3");
    Label6 = named(
        platform::addHeadingTitle(this, {720, 0, 8895, 375}, title, platform::verdana(14.25, true)),
        "Label6");

    Text3 = named(platform::addTextBox(this, layout.Text3, platform::verdana(9.75),
                                       Qt::AlignRight | Qt::AlignVCenter),
                  "Text3");
    const catalogues::FramedGrid picker = catalogues::addFramedGrid(
        this, layout.Picture1, layout.DataGrid1.width, layout.DataGrid1.height, Adodc1,
        {{Items::ItemCode, "ItemCode", layout.pickerWidths[0]},
         {Items::ItemDescription, "ItemDescription", layout.pickerWidths[1]},
         {Items::Size, "Size", layout.pickerWidths[2]}});
    Picture1 = picker.frame;
    DataGrid1 = picker.grid;

    const QFont displayFont = platform::verdana(9.75, true);
    const QFont plainDisplayFont = platform::verdana(9.75);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    Label7 = named(addCaption(layout.Label7, "TransNo."), "Label7");
    Label1 = named(addDisplay(layout.Label1, displayFont, Qt::AlignCenter, Qt::yellow), "Label1");
    Label8 = named(addCaption(layout.Label8, "ItemCode"), "Label8");
    Label2 = named(addDisplay(layout.Label2, displayFont, right, Qt::green), "Label2");
    Label10 = named(addCaption(layout.Label10, "Size"), "Label10");
    Label4 = named(addDisplay(layout.Label4, plainDisplayFont, right), "Label4");
    Label9 = named(addCaption(layout.Label9, "Description"), "Label9");
    Label3 = named(addDisplay(layout.Label3, plainDisplayFont, right), "Label3");
    Label15 = named(addCaption(layout.Label15, "Current Stock", Qt::AlignCenter), "Label15");
    Label14 =
        named(addDisplay(layout.Label14, platform::verdana(27.75, true), Qt::AlignCenter, Qt::red),
              "Label14");
    Label14->setText("0");

    Label11 = named(addCaption(layout.Label11, employeeCaption), "Label11");
    DataCombo1 =
        named(new data::BoundCombo(this, Adodc3, data::column::Emp::Lastname), "DataCombo1");
    DataCombo1->setFont(platform::verdana(9.75));
    platform::place(DataCombo1, layout.DataCombo1);
    Text1 = named(platform::addTextBox(this, layout.Text1, platform::verdana(27.75, true), right),
                  "Text1");
    Label12 = named(platform::addLabel(this, layout.Label12, "Qty", platform::verdana(27.75, true)),
                    "Label12");
    Command2 = named(new platform::PictureButton(this, layout.Command2, platform::picture("save"),
                                                 "Save Transaction"),
                     "Command2");
    Command3 = named(new platform::PictureButton(this, layout.Command3, platform::picture("back"),
                                                 "Back to Main"),
                     "Command3");

    Label13 = named(platform::addLabel(this, layout.Label13, QString(), captionFont), "Label13");
    Label13->setFrameShape(QFrame::Box);
    Text2 =
        named(platform::addTextBox(this, layout.Text2, platform::verdana(9.75), right), "Text2");
    Text2->setText("Search here");
    std::vector<data::GridColumn> logColumns;
    for (std::size_t i = 0; i < log_.widths.size(); ++i)
        logColumns.push_back({log_.columns[static_cast<qsizetype>(i)],
                              log_.columns[static_cast<qsizetype>(i)], log_.widths[i]});
    const catalogues::FramedGrid logGrid =
        catalogues::addFramedGrid(this, layout.Picture2, layout.DataGrid2.width,
                                  layout.DataGrid2.height, Adodc2, std::move(logColumns));
    Picture2 = named(logGrid.frame, "Picture2");
    DataGrid2 = named(logGrid.grid, "DataGrid2");
}

QLabel* EmployeeMovementForm::addCaption(platform::TwipsRect rect, const QString& text,
                                         Qt::Alignment alignment) {
    QLabel* label = platform::addLabel(this, rect, text, captionFont);
    label->setAlignment(alignment);
    return label;
}

QLabel* EmployeeMovementForm::addDisplay(platform::TwipsRect rect, const QFont& font,
                                         Qt::Alignment alignment, const QColor& textColour) {
    QLabel* label = platform::addLabel(this, rect, QString(), font);
    label->setAlignment(alignment);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    platform::setBackColour(label, platform::workspaceColour());
    platform::setForeColour(label, textColour);
    return label;
}

// Reading order: the item search and its picker, the employee, the quantity, Save and Back,
// then the log search and the log.
void EmployeeMovementForm::setTabOrder() {
    const std::vector<QWidget*> order{Text3,    DataGrid1, DataCombo1, Text1,
                                      Command2, Command3,  Text2,      DataGrid2};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void EmployeeMovementForm::connectHandlers() {
    catalogues::bindLiveSearch(Text3, Adodc1, data::query::ItemsQuery, {Items::ItemDescription});
    platform::onEnter(Text3, [] {});
    platform::onEnter(DataGrid1, [this] { DataGrid1_Enter(); });
    platform::onEnter(DataCombo1, [this] { DataCombo1_Enter(); });
    platform::onEnter(Text1, [this] { Text1_Enter(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    catalogues::bindLiveSearch(Text2, Adodc2, log_.storedQuery, log_.searchColumns);
    platform::onEnter(Text2, [this] { Text2_Enter(); });
    platform::onEnter(DataGrid2, [] {});
}

void EmployeeMovementForm::showSearchPrompt(const QString& prompt) {
    Text3->setText(prompt);
    Text3->setFocus();
    Text3->selectAll();
    Adodc3.Refresh();
}

void EmployeeMovementForm::DataGrid1_Enter() {
    if (!Adodc1.hasCurrent())
        return;
    Label2->setText(Adodc1.text(Items::ItemCode));
    Label3->setText(Adodc1.text(Items::ItemDescription));
    Label4->setText(Adodc1.text(Items::Size));
    QtySearch();
}

void EmployeeMovementForm::Text2_Enter() {
    if (DataGrid2->isEnabled())
        DataGrid2->setFocus();
}

void EmployeeMovementForm::Command2_Click() {
    SaveTransaction();
    showCurrentStock(QString(), 0);
}

void EmployeeMovementForm::showCurrentStock(const QString& text, double value) {
    Label14->setText(text);
    currentStock_ = value;
}

void EmployeeMovementForm::showNextCode(const data::KeyCodeRule& rule) {
    if (!Adodc2.Refresh()) {
        Label1->clear();
        return;
    }
    const data::NextCode next = data::nextKeyCode(rule, Adodc2.connection());
    Adodc2.MoveLast();
    Label1->setText(next.readOk ? next.code.value_or(QString()) : QString());
}

bool EmployeeMovementForm::fieldsComplete() const {
    for (const QLabel* field : {Label1, Label2, Label3, Label4})
        if (field->text().isEmpty())
            return false;
    return !Text1->text().isEmpty() && !DataCombo1->currentText().isEmpty();
}

void EmployeeMovementForm::refuseIncompleteFields() {
    platform::msgBox("Please complete the fields.!", platform::Icon::Critical, "Save Data Failed");
}

bool EmployeeMovementForm::saveAllowed() const {
    return data::administratorOrDenied(state_, {"You cannot save a transaction.!",
                                                "Please contact the ADMINISTRATOR of this system.",
                                                "You are a LIMITED User."});
}

bool EmployeeMovementForm::saveMovement(const std::vector<data::Assignment>& row,
                                        const std::function<Posting()>& post,
                                        const QString& unsaved) {
    data::Transaction scope(Adodc2.connection());
    if (!scope.began() || !Adodc2.AddNew(row))
        return false;
    if (post() == Posting::Posted && scope.commit())
        return true;
    platform::msgBox({unsaved, "Nothing was saved: the stock balance is unchanged."},
                     platform::Icon::Critical, "Save Data Failed");
    return false;
}

QString EmployeeMovementForm::numberText(double value) {
    return QString::number(value, 'g', 15);
}

} // namespace stock
