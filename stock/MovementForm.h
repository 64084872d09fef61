#pragma once

#include "data/Adodc.h"
#include "data/BoundGrid.h"
#include "data/Connection.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"
#include "platform/MessageBox.h"
#include "stock/Inventory.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace platform {
class PictureButton;
}

namespace stock {

// Places of the controls that every stock window has.
struct MovementLayout {
    platform::TwipsRect Label5; // heading band
    platform::TwipsRect Label7, Label1, Label8, Label2, Label10, Label4, Label9, Label3;
    platform::TwipsRect Label11, DataCombo1, Text1, Label12, Command2, Command3;
    platform::TwipsRect Label13, Text2, Picture1, DataGrid1, Picture2, DataGrid2;
};

// What a grid's data control reads and which of its columns the grid shows.
struct GridSource {
    data::RecordSource source;
    std::vector<data::GridColumn> columns;
};

// The drop-down list of the window: what it lists, the column shown and its caption.
struct ListSource {
    data::RecordSource source;
    QString listField;
    QString caption;
};

// What a window's movement log reads, in which order, and how its search finds rows.
struct MovementLog {
    QString table;
    QStringList columns;
    std::vector<int> widths; // of each column in the log
    QString orderBy;         // none: the order the rows were stored
    QString storedQuery;
    QStringList searchColumns;
};

// What a window tells when the item of a save has no row in the Inventory: its own lines,
// icon and title, to which the line saying that nothing was saved is added.
struct NoInventoryRowRefusal {
    QStringList lines;
    platform::Icon icon = platform::Icon::Critical;
    QString title;
};

// The steps in which the saves of the stock windows differ. MovementForm::saveTransaction
// runs them in the order they share.
struct SaveSteps {
    // The data control the entry's values were read from, when the save depends on its reads;
    // may be null.
    data::Adodc* readFrom = nullptr;
    // The required fields all filled in.
    std::function<bool()> fieldsComplete;
    // After the refusal of an incomplete save, before Save is disabled; may be empty.
    std::function<void()> refusedIncomplete;
    // The window's quantity tests with their refusals; the quantity when it passes them.
    std::function<std::optional<double>()> quantityTests;
    // Writes the movement and posts it; the success message's text when both were stored,
    // nothing when the save failed (already told).
    std::function<std::optional<QString>(double quantity)> store;
    // After a stored save: before the log is re-queried and the success message shown, and
    // after it; either may be empty.
    std::function<void()> beforeMessage;
    std::function<void()> afterMessage;
};

// A stock window: the heading, the item fields (number, code, size, description), the
// drop-down list, the item grid, the quantity, Save and Back, and the movement log with its
// search. Its data controls share one connection, so that a save writes the movement row and
// its posting in one transaction.
class MovementForm : public platform::FormWindow {
    Q_OBJECT
public:
    QLabel* Label5 = nullptr; // heading band
    QLabel* Image3 = nullptr;
    QLabel* Label6 = nullptr; // heading
    QWidget* Picture1 = nullptr;
    data::BoundGrid* DataGrid1 = nullptr; // items
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr; // movement number
    QLabel* Label8 = nullptr;
    QLabel* Label2 = nullptr; // item code
    QLabel* Label10 = nullptr;
    QLabel* Label4 = nullptr; // size
    QLabel* Label9 = nullptr;
    QLabel* Label3 = nullptr; // description
    QLabel* Label11 = nullptr;
    data::BoundCombo* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr; // quantity
    QLabel* Label12 = nullptr;
    platform::PictureButton* Command2 = nullptr; // Save Transaction
    platform::PictureButton* Command3 = nullptr; // Back to Main
    QLabel* Label13 = nullptr;
    QLineEdit* Text2 = nullptr; // log search
    QWidget* Picture2 = nullptr;
    data::BoundGrid* DataGrid2 = nullptr; // movement log

protected:
    MovementForm(const data::SignInState& state, const QString& title, const MovementLayout& layout,
                 GridSource items, ListSource list, MovementLog log, QWidget* parent);

    // A caption of a field. Its text starts at its top, as a box placed over its lower part
    // leaves it readable.
    QLabel* addCaption(platform::TwipsRect rect, const QString& text,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
    // A display label: sunken, on the workspace colour.
    QLabel* addDisplay(platform::TwipsRect rect, const QFont& font, Qt::Alignment alignment,
                       const QColor& textColour = Qt::black);

    // The item code, description, size, quantity and the list's text all filled in.
    bool itemFieldsComplete() const;

    // Save: only an administrator saves, anyone else is refused; a required field left empty
    // is refused with "Please complete the fields.!"; the quantity is tested again; Save is
    // disabled, whatever follows; the movement is stored; after a stored one the log is
    // re-queried and the success message shown, titled "Successfull". A refused or failed
    // save keeps the fields for another try.
    void saveTransaction(const SaveSteps& steps);

    // Refuses a save whose values came from a data control that failed to read since its last
    // re-query; the control is re-queried, so that choosing the row again reads it anew.
    bool inputsRead(data::Adodc& source);

    // The movement row written and posted in one transaction: both are stored or neither.
    // A failure of the database, or an item without an Inventory row (told by `refusal`), is
    // shown once, after the transaction has been undone.
    bool saveMovement(const std::function<bool()>& writeMovement,
                      const std::function<Posting()>& post, const NoInventoryRowRefusal& refusal);
    // The same with the movement row added through the log.
    bool saveMovement(const std::vector<data::Assignment>& row,
                      const std::function<Posting()>& post, const NoInventoryRowRefusal& refusal);

    // Moves the focus through the controls in this order on Tab; the first is where an entry
    // starts.
    void setTabOrder(const std::vector<QWidget*>& order);
    // Disables Save. Holding the focus, Save hands it to where the next entry starts, its text
    // selected, so that a further Enter begins an entry instead of reaching Back to Main and
    // the next typing replaces the search it holds.
    void disableSave();

    const data::SignInState& state_;
    data::Adodc Adodc1; // items
    data::Adodc Adodc2; // the movement log
    data::Adodc Adodc3; // the drop-down list's rows
    data::Adodc Adodc4; // InventoryQuery: the postings

private:
    void buildControls(const QString& title, const MovementLayout& layout, const GridSource& items,
                       const ListSource& list);
    void Text2_Enter();

    MovementLog log_;
    data::SharedConnection connection_;
    QWidget* entryStart_ = nullptr;
};

} // namespace stock
