/*
 * Builds the controls of a stock window and runs its save as a fixed sequence into which a window
 * plugs its own steps. The four data controls use one connection, and saveMovement opens its
 * transaction on that connection, which ties the movement row to the stock posting.
 * saveTransaction keeps the outer order of rights, reads, fields, quantity, storing and messages,
 * and leaves the writing to the store step. A derived constructor has to call setTabOrder before
 * disableSave can hand the focus on.
 */
#include "stock/MovementForm.h"

#include "data/BoundParts.h"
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

const QFont captionFont = platform::verdana(9.75, true);

// Returns the control with its own type, so that creating, naming and assigning it fit in one
// expression.
template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(name);
    return control;
}

} // namespace

// Relies on the order in which the members are declared: Adodc2 takes its table, columns and order
// from `log` before log_ moves it away. Moving log_ ahead of Adodc2 in the class would leave
// Adodc2 with emptied values.
MovementForm::MovementForm(const data::SignInState& state, const QString& title,
                           const MovementLayout& layout, GridSource items, ListSource list,
                           MovementLog log, QWidget* parent)
    : platform::FormWindow(platform::TitleBar::None, parent), state_(state), Adodc1(items.source),
      Adodc2({log.table, log.columns, log.orderBy}), Adodc3(list.source),
      Adodc4(data::RecordSource::of(data::query::InventoryQuery)), log_(std::move(log)),
      connection_(std::make_shared<data::Connection>()) {
    // Without the shared connection, a row added through Adodc2 would fall outside the transaction
    // that saveMovement opens on connection_.
    for (data::Adodc* adodc : {&Adodc1, &Adodc2, &Adodc3, &Adodc4})
        adodc->shareConnection(connection_);
    buildControls(title, layout, items, list);

    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    // Bound only after buildControls has put its prompt into Text2, so that setting the prompt
    // does not count as typing a search.
    data::bindLiveSearch(Text2, Adodc2, log_.storedQuery, log_.searchColumns);
    platform::onEnter(Text2, [this] { Text2_Enter(); });
}

void MovementForm::buildControls(const QString& title, const MovementLayout& layout,
                                 const GridSource& items, const ListSource& list) {
    Label5 = named(platform::addHeadingBand(this, layout.Label5), "Label5");
    Image3 = named(platform::addPicture(this, {120, 0, 480, 480}, platform::picture("heading")),
                   "Image3");
    Label6 = named(
        platform::addHeadingTitle(this, {720, 0, 8895, 375}, title, platform::verdana(14.25, true)),
        "Label6");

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

    Label11 = named(addCaption(layout.Label11, list.caption), "Label11");
    DataCombo1 = named(new data::BoundCombo(this, Adodc3, list.listField), "DataCombo1");
    DataCombo1->setFont(platform::verdana(9.75));
    platform::place(DataCombo1, layout.DataCombo1);

    const data::FramedGrid picker =
        data::addFramedGrid(this, layout.Picture1, layout.DataGrid1.width, layout.DataGrid1.height,
                            Adodc1, items.columns);
    Picture1 = picker.frame;
    DataGrid1 = picker.grid;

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
    // Save and Back reach into the top of the search panel and stay in front of it.
    Command2->raise();
    Command3->raise();
    std::vector<data::GridColumn> logColumns;
    // The widths decide how many columns are shown: with seven columns and six widths, the seventh
    // is read but gets no place in the grid. There must never be more widths than columns, as the
    // index would run past the list. Each column's name also serves as its heading.
    for (std::size_t i = 0; i < log_.widths.size(); ++i)
        logColumns.push_back({log_.columns[static_cast<qsizetype>(i)],
                              log_.columns[static_cast<qsizetype>(i)], log_.widths[i]});
    const data::FramedGrid logGrid =
        data::addFramedGrid(this, layout.Picture2, layout.DataGrid2.width, layout.DataGrid2.height,
                            Adodc2, std::move(logColumns));
    Picture2 = named(logGrid.frame, "Picture2");
    DataGrid2 = named(logGrid.grid, "DataGrid2");
}

QLabel* MovementForm::addCaption(platform::TwipsRect rect, const QString& text,
                                 Qt::Alignment alignment) {
    QLabel* label = platform::addLabel(this, rect, text, captionFont);
    label->setAlignment(alignment);
    return label;
}

QLabel* MovementForm::addDisplay(platform::TwipsRect rect, const QFont& font,
                                 Qt::Alignment alignment, const QColor& textColour) {
    QLabel* label = platform::addLabel(this, rect, QString(), font);
    label->setAlignment(alignment);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    platform::setBackColour(label, platform::workspaceColour());
    platform::setForeColour(label, textColour);
    return label;
}

void MovementForm::setTabOrder(const std::vector<QWidget*>& order) {
    // Links neighbours in pairs: A, B, C gives A to B, then B to C. Starting at 1 means that an
    // empty list or a single control links nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    entryStart_ = order.empty() ? nullptr : order.front();
}

void MovementForm::disableSave() {
    // As by Tab, the text the box still holds is selected, so that typing replaces it.
    if (Command2->hasFocus() && entryStart_)
        entryStart_->setFocus(Qt::TabFocusReason);
    Command2->setEnabled(false);
}

void MovementForm::Text2_Enter() {
    // A disabled grid cannot take the focus, so the cursor stays in the search.
    if (DataGrid2->isEnabled())
        DataGrid2->setFocus();
}

// Tests only for empty text, so a quantity of blanks or letters passes and is left to the quantity
// tests. The movement number in Label1 is not looked at.
bool MovementForm::itemFieldsComplete() const {
    for (const QLabel* field : {Label2, Label3, Label4})
        if (field->text().isEmpty())
            return false;
    return !Text1->text().isEmpty() && !DataCombo1->currentText().isEmpty();
}

// Calls fieldsComplete, quantityTests and store without checking that they are set, so a window
// must supply all three.
void MovementForm::saveTransaction(const SaveSteps& steps) {
    if (!data::administratorOrDenied(state_, {"You cannot save a transaction.!",
                                              "Please contact the ADMINISTRATOR of this system.",
                                              "You are a LIMITED User."}))
        return;
    // Comes before the field test, so that a failed read is told as such and not as fields the
    // user forgot.
    if (steps.readFrom && !inputsRead(*steps.readFrom))
        return;
    if (!steps.fieldsComplete()) {
        platform::msgBox("Please complete the fields.!", platform::Icon::Critical,
                         "Save Data Failed");
        if (steps.refusedIncomplete)
            steps.refusedIncomplete();
        disableSave();
        return;
    }
    const std::optional<double> quantity = steps.quantityTests();
    // Asks whether there is a quantity, not whether it is above zero: a returned 0 would go on to
    // be stored. Save is left here as quantityTests left it.
    if (!quantity)
        return;
    // Done before storing, so that another click cannot store the same movement twice.
    disableSave();
    const std::optional<QString> success = steps.store(*quantity);
    // An empty result has already been explained to the user, so no message is added here.
    if (!success)
        return;
    if (steps.beforeMessage)
        steps.beforeMessage();
    Adodc2.Refresh();
    platform::msgBox(*success, platform::Icon::Information, "Successfull");
    if (steps.afterMessage)
        steps.afterMessage();
}

bool MovementForm::inputsRead(data::Adodc& source) {
    if (!source.readFailed())
        return true;
    platform::msgBox({"The values of this entry could not all be read from the database.",
                      "Nothing was saved. Choose the row again."},
                     platform::Icon::Critical, "Save Data Failed");
    disableSave();
    // The outcome of the re-query does not matter here: the save is refused either way, because
    // the fields were filled from the earlier read.
    source.Refresh();
    return false;
}

// Returns true only after a successful commit. `post` runs only once the movement row has been
// written, and the result alone does not tell a missing Inventory row from a database failure,
// since both have been shown by then.
bool MovementForm::saveMovement(const std::function<bool()>& writeMovement,
                                const std::function<Posting()>& post,
                                const NoInventoryRowRefusal& refusal) {
    {
        // The block sets the lifetime of the transaction. Leaving it without commit() undoes the
        // movement row, and a missing Inventory row falls out of its end, so the message below
        // appears with no transaction left open while the user reads it.
        data::Transaction scope(*connection_);
        if (!scope.began() || !writeMovement())
            return false;
        const Posting posted = post();
        if (posted == Posting::Posted)
            return scope.commit();
        // A failure of the database is told by the scope, once it is undone.
        if (posted == Posting::Failed)
            return false;
    }
    platform::msgBox(refusal.lines +
                         QStringList{"Nothing was saved: the stock balance is unchanged."},
                     refusal.icon, refusal.title);
    return false;
}

bool MovementForm::saveMovement(const std::vector<data::Assignment>& row,
                                const std::function<Posting()>& post,
                                const NoInventoryRowRefusal& refusal) {
    // Adodc2 works on connection_, so the added row belongs to the transaction. Capturing `row` by
    // reference is enough, because the call finishes before this function returns.
    return saveMovement([&] { return Adodc2.AddNew(row); }, post, refusal);
}

} // namespace stock
