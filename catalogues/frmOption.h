#pragma once

#include "catalogues/RecordOptions.h"
#include "data/SignInState.h"
#include "platform/FormWindow.h"

class QLabel;

namespace platform {
class PictureButton;
}

namespace catalogues {

// The record-options window: Edit, Delete or Back for the row its caller has just loaded.
// The caller is told by the caption, which the caller sets to its own heading.
class frmOption : public platform::FormWindow {
    Q_OBJECT
public:
    frmOption(RecordOptions& caller, const data::SignInState& state, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    platform::PictureButton* Command1 = nullptr; // Edit
    platform::PictureButton* Command2 = nullptr; // Delete
    platform::PictureButton* Command3 = nullptr; // Back

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window is left only through its buttons, also where the desktop adds a close box.
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Caller { None, Employee, Supplier, Receipt };
    Caller caller() const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command3_MouseMove();

    RecordOptions& caller_;
    const data::SignInState& state_;
};

} // namespace catalogues
