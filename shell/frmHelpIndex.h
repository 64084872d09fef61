#pragma once

#include "platform/FormWindow.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace platform {
class PictureButton;
}

namespace shell {

// "Introducing the System": the read-only manual of the menus with the windows they open and
// their shortcut keys, and of the picture buttons.
class frmHelpIndex : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmHelpIndex(QWidget* parent = nullptr);

private:
    void buildIntroduction();
    void buildCommands();

    QLabel* Label1 = nullptr; // heading band
    QLabel* Label2 = nullptr; // heading title
    QLabel* Image3 = nullptr; // heading icon
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    platform::PictureButton* Command1 = nullptr;

    friend class AboutWindowsTest;
};

enum class HelpModality { Modal, Modeless };

// Opens a fresh help window over its owner. A modeless one leaves the owner usable and is
// deleted when it closes; either kind replaces a modeless one the owner still shows.
void openHelpIndex(QWidget* owner, HelpModality modality);

} // namespace shell
