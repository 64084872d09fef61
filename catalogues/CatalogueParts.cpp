#include "catalogues/CatalogueParts.h"

#include "data/Names.h"
#include "data/RequestDenied.h"
#include "data/Statement.h"
#include "platform/ClickAction.h"
#include "platform/Fonts.h"
#include "platform/FormWindow.h"
#include "platform/MessageBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace catalogues {

namespace {

// The hidden strip at the left of a framed grid: its row selectors.
constexpr int selectorTwips = 360;

} // namespace

QLabel* addCodeDisplay(QWidget* parent, platform::TwipsRect rect, Qt::Alignment alignment) {
    QLabel* display = platform::addLabel(parent, rect, {}, platform::verdana(14.25, true));
    display->setObjectName("Label1");
    display->setAlignment(alignment | Qt::AlignVCenter);
    // The single border is drawn dark, not in the text's yellow.
    display->setStyleSheet(QString("QLabel { border: 1px solid black; background: %1; color: "
                                   "yellow; padding: 0 2px; }")
                               .arg(platform::workspaceColour().name()));
    return display;
}

QLineEdit* addEntryBox(QWidget* parent, platform::TwipsRect rect, const char* name) {
    QLineEdit* box = platform::addTextBox(parent, rect, platform::verdana(9.75),
                                          Qt::AlignRight | Qt::AlignVCenter);
    box->setObjectName(name);
    return box;
}

FramedGrid addFramedGrid(QWidget* parent, platform::TwipsRect frame, int gridWidth, int gridHeight,
                         data::Adodc& source, std::vector<data::GridColumn> columns) {
    auto* picture = new QWidget(parent);
    picture->setObjectName("Picture1");
    platform::place(picture, frame);
    auto* grid = new data::BoundGrid(picture, source, std::move(columns));
    grid->setObjectName("DataGrid1");
    grid->setFont(platform::verdana(8.25));
    grid->verticalHeader()->setFixedWidth(platform::pixels(selectorTwips));
    platform::place(grid, {-selectorTwips, 0, gridWidth, gridHeight});
    return {picture, grid};
}

SearchBand addSearchBand(QWidget* parent, platform::TwipsRect band, platform::TwipsRect caption,
                         const QString& captionText, double captionPoints, platform::TwipsRect box,
                         const QString& designText) {
    auto* bar = new QLabel(parent);
    bar->setObjectName("Label9");
    platform::setBackColour(bar, platform::workspaceColour());
    platform::place(bar, band);
    QLabel* title =
        platform::addHeadingTitle(parent, caption, captionText, platform::verdana(captionPoints));
    title->setObjectName("Label11");
    QLineEdit* search = platform::addTextBox(parent, box, platform::verdana(9.75),
                                             Qt::AlignRight | Qt::AlignVCenter);
    search->setText(designText);
    return {bar, title, search};
}

void bindLiveSearch(QLineEdit* box, data::Adodc& list, const QString& storedQuery,
                    const QStringList& columns) {
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [&list, storedQuery, columns](const QString& text) {
                         list.search(storedQuery, columns, text);
                     });
    platform::onClick(box, [box] { box->clear(); });
}

void upperCase(QLineEdit* box) {
    box->setText(box->text().toUpper());
}

bool administratorMayWrite(const data::SignInState& state) {
    return data::administratorOrDenied(state, {"You cannot change the catalogues.!",
                                               "Please contact the ADMINISTRATOR of this system.",
                                               "You are a LIMITED User."});
}

std::optional<bool> codeHeld(data::Connection& connection, const QString& table,
                             const QString& column, const QString& code) {
    data::Statement held(connection,
                         QString("SELECT 1 FROM %1 WHERE %2 = ?1 LIMIT 1")
                             .arg(data::quotedName(table), data::quotedName(column)),
                         data::Statement::Reuse::Kept);
    held.bind(1, code);
    const bool found = held.next();
    if (!held.ok()) {
        platform::msgBox({QString("The codes of %1 could not be read.").arg(table), held.error()},
                         platform::Icon::Critical, "Database Error");
        return std::nullopt;
    }
    return found;
}

} // namespace catalogues
