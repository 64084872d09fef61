#pragma once

// Steps that the window benches share: an administrator's state, a window shown with its grid
// painted, and the answer to a save's completion message.
#include "Bench.h"

#include "data/BoundGrid.h"
#include "data/SignInState.h"
#include "platform/MessageBox.h"

#include <QAbstractScrollArea>

#include <memory>

namespace bench {

inline const data::SignInState& administrator() {
    static const data::SignInState state{
        data::administratorLevel, "SANTOS", "ANA", "SANTOS, ANA  R.", "1/1/2027", {}, {}};
    return state;
}

// Paints the window's grid now, as the screen would show it.
template <typename Window> void paintGrid(Window& window) {
    window.DataGrid1->viewport()->repaint();
}

template <typename Window> std::unique_ptr<Window> shownWindow() {
    auto window = std::make_unique<Window>(administrator());
    window->show();
    paintGrid(*window);
    return window;
}

// While it lives, a save's completion message is answered; any other message stops the run.
class SaveMessages {
public:
    SaveMessages() {
        platform::setMessageResponder([](const platform::Message& message) {
            if (message.icon != platform::Icon::Information)
                fail("message shown: " + message.text);
            return platform::Answer::Ok;
        });
    }
    ~SaveMessages() {
        platform::setMessageResponder([](const platform::Message& message) {
            fail("message shown: " + message.text);
            return platform::Answer::Ok;
        });
    }
    SaveMessages(const SaveMessages&) = delete;
    SaveMessages& operator=(const SaveMessages&) = delete;
};

} // namespace bench
