#pragma once

// What the stock windows' bench actions share: the signed-in administrator, a window opened
// for them, the success message a save answers, and the log as its first paint reads it.
#include "Bench.h"

#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/MessageBox.h"
#include "stock/MovementForm.h"

#include <algorithm>
#include <memory>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QStringList>

namespace stockbench {

inline void require(bool ok, const char* what) {
    if (!ok)
        bench::fail(what);
}

// A save's only message is its success; any other stops the run.
inline void answerOnly(const QString& success) {
    platform::setMessageResponder([success](const platform::Message& message) {
        if (message.text != success)
            bench::fail("message shown: " + message.text);
        return platform::Answer::Ok;
    });
}

// Reads the cells the log grid shows at once, as its first paint does.
inline void readShownLog(const stock::MovementForm& window) {
    const QAbstractItemModel* model = window.DataGrid2->model();
    const int rows = std::min(model->rowCount(), bench::shownRows);
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < model->columnCount(); ++c)
            model->index(row, c).data();
}

// The window as an administrator opens it.
template <typename Window> struct OpenWindow {
    static const data::SignInState& administrator() {
        static const data::SignInState state = [] {
            data::SignInState signedIn;
            signedIn.UserLevel = data::administratorLevel;
            signedIn.FullName = "CRUZ, ANA  R.";
            signedIn.WorkDate = "6/15/2026";
            return signedIn;
        }();
        return state;
    }

    Window window{administrator()};
};

// The second key of "1/" in a stock window's log search, which lists the movements of
// January (a twelfth of the seeded rows), beside raw SQLite counting and reading the first
// page of the rows whose listed columns begin with it.
template <typename Window>
bench::Action logKeystroke(const bench::Context& c, const QString& table,
                           const QStringList& searchColumns) {
    auto open = std::make_shared<OpenWindow<Window>>();
    const QString like = searchColumns.join(" LIKE ?1 OR ") + " LIKE ?1";
    auto count = std::make_shared<bench::RawQuery>(
        c, QString("SELECT count(*) FROM \"%1\" WHERE %2").arg(table, like).toUtf8().constData());
    auto page = std::make_shared<bench::RawQuery>(
        c, QString("SELECT * FROM \"%1\" WHERE %2 ORDER BY rowid LIMIT 25")
               .arg(table, like)
               .toUtf8()
               .constData());
    return bench::Action{[open] {
                             open->window.Text2->insert("/");
                             readShownLog(open->window);
                         },
                         [count, page] {
                             count->readAll({"1/%"});
                             page->readAll({"1/%"});
                         },
                         [open] { open->window.Text2->setText("1"); }};
}

} // namespace stockbench
