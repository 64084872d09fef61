#pragma once

// What the stock windows' bench actions share: the signed-in administrator, a window opened
// for them, the success message a save answers, and the log as its first paint reads it.
#include "Bench.h"

#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/MessageBox.h"
#include "stock/MovementForm.h"

#include <algorithm>

#include <QAbstractItemModel>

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

} // namespace stockbench
