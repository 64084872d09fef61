#include "data/BoundGrid.h"

#include "platform/Twips.h"

#include <QAbstractTableModel>
#include <QCompleter>
#include <QHeaderView>
#include <QPointer>

namespace data {

namespace {

// Presents a data control's rows to a view, reading cells straight from it. A data control
// that is gone (its window's members are destroyed before the window's controls) holds no
// rows, so a view that is still shown reads nothing of it.
class AdodcModel : public QAbstractTableModel {
public:
    AdodcModel(QObject* parent, Adodc& source, std::vector<GridColumn> columns)
        : QAbstractTableModel(parent), source_(&source), fixed_(std::move(columns)) {
        connect(&source, &Adodc::rowsChanged, this, [this] {
            beginResetModel();
            resolveColumns();
            endResetModel();
        });
        connect(&source, &QObject::destroyed, this, [this] {
            beginResetModel();
            endResetModel();
        });
        resolveColumns();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !source_ ? 0 : source_->RecordCount();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || !source_)
            return {};
        return source_->text(index.row(),
                             shown_[static_cast<std::size_t>(index.column())].position);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return shown_[static_cast<std::size_t>(section)].caption;
    }

    int widthTwips(int section) const {
        return shown_[static_cast<std::size_t>(section)].widthTwips;
    }
    int count() const { return static_cast<int>(shown_.size()); }

private:
    struct Shown {
        int position;
        QString caption;
        int widthTwips;
    };

    void resolveColumns() {
        shown_.clear();
        if (fixed_.empty()) {
            const QStringList names = source_->columnNames();
            for (int i = 0; i < names.size(); ++i)
                shown_.push_back({i, names[i], 1500});
            return;
        }
        for (const GridColumn& column : fixed_)
            shown_.push_back(
                {source_->columnIndex(column.column), column.caption, column.widthTwips});
    }

    QPointer<Adodc> source_;
    std::vector<GridColumn> fixed_;
    std::vector<Shown> shown_;
};

// Lists one column of a data control's rows.
class ListFieldModel : public QAbstractListModel {
public:
    ListFieldModel(QObject* parent, Adodc& source, QString field)
        : QAbstractListModel(parent), source_(&source), field_(std::move(field)) {
        const auto reset = [this] {
            beginResetModel();
            endResetModel();
        };
        connect(&source, &Adodc::rowsChanged, this, reset);
        connect(&source, &QObject::destroyed, this, reset);
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !source_ ? 0 : source_->RecordCount();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid() || !source_)
            return {};
        return source_->text(index.row(), source_->columnIndex(field_));
    }

private:
    // As in AdodcModel: a data control that is gone holds no rows.
    QPointer<Adodc> source_;
    QString field_;
};

// The rows of a drop-down list, one column, moved through as a list: Home and End go to the
// first and the last row.
class DropDownRows : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action == MoveHome || action == MoveEnd)
            modifiers |= Qt::ControlModifier;
        return QTableView::moveCursor(action, modifiers);
    }
};

} // namespace

BoundGrid::BoundGrid(QWidget* parent, Adodc& source, std::vector<GridColumn> columns)
    : QTableView(parent), source_(&source) {
    auto* model = new AdodcModel(this, source, std::move(columns));
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // Headings stay as drawn when a row is chosen: a bold heading would not fit its column.
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(18);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    const auto applyWidths = [this, model] {
        for (int i = 0; i < model->count(); ++i)
            setColumnWidth(i, platform::pixels(model->widthTwips(i)));
    };
    applyWidths();
    connect(model, &QAbstractItemModel::modelReset, this, applyWidths);

    // The row the user moves to becomes the data control's current row, and back.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (source_ && current.isValid() && current.row() != source_->currentRow())
                    source_->setCurrentRow(current.row());
            });
    connect(&source, &Adodc::currentChanged, this, [this](int row) {
        if (row < 0) {
            // No row current (a scan that found nothing): the grid shows none either, so a
            // click on any row makes it current again.
            selectionModel()->clear();
            return;
        }
        if (row != currentIndex().row())
            setCurrentIndex(this->model()->index(row, std::max(0, currentIndex().column())));
    });
}

BoundCombo::BoundCombo(QWidget* parent, Adodc& rowSource, const QString& listField)
    : QComboBox(parent), source_(&rowSource), listField_(listField) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setModel(new ListFieldModel(this, rowSource, listField));
    setCurrentIndex(-1);
    // The list lays out and reads only the rows it shows: its rows are all of one height (a
    // table's rows cost nothing each, unlike a list view's), and the box keeps the width its
    // window gives it instead of measuring every item.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* list = new DropDownRows(this);
    list->horizontalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    list->setShowGrid(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    setView(list);
    // Leaving the list matches its text against the rows exactly: a name typed in other
    // letters is not turned into a listed one.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    // A re-query keeps the text chosen or typed.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { keptText_ = currentText(); });
    // The row of that very text stays the list's current row, so that the arrow keys go on
    // from it.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { setListText(keptText_); });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!leaving_)
            emit chosen(index);
    });
}

void BoundCombo::setListText(const QString& text) {
    // Found by the data control, which reads no row it does not need.
    setCurrentIndex(source_ ? source_->find({Condition::equals(listField_, text)}) : -1);
    setEditText(text);
}

void BoundCombo::focusOutEvent(QFocusEvent* event) {
    // Leaving the list may select the entry its typed text names; that is no choice.
    leaving_ = true;
    QComboBox::focusOutEvent(event);
    leaving_ = false;
}

} // namespace data
