#pragma once

#include "platform/FormWindow.h"

#include <QOperatingSystemVersion>

class QGroupBox;
class QLabel;
class QTabWidget;

namespace platform {
class PictureButton;
}

namespace shell {

// "SOFTWARE DEVELOPER INFO": the development team, the system's version and the developer's
// mail and web links.
class frmAboutUs : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmAboutUs(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMemberTabs();
    void buildProgrammerTab();
    void Form_Load();
    void lblmail_Click();
    void lblURL_Click();
    void Image12_Click();
    // Both links as they look while the mouse is elsewhere on the window.
    void restLinks();

    QLabel* Label1 = nullptr; // heading band
    QLabel* Label2 = nullptr; // heading title
    QLabel* Image3 = nullptr; // heading icon
    QTabWidget* SSTab1 = nullptr;
    QLabel* Image12 = nullptr;
    QLabel* lblAppNameVer = nullptr;
    QLabel* lblSystem = nullptr;
    QLabel* lblAuthor = nullptr;
    QLabel* lblmail = nullptr;
    QLabel* lblURL = nullptr;
    QLabel* lblcopy = nullptr;
    QGroupBox* Frame1 = nullptr;
    platform::PictureButton* Command1 = nullptr;

    friend class AboutWindowsTest;
};

// The system line: the running operating system and its version.
QString systemLine(const QOperatingSystemVersion& os, const QString& prettyProductName);

} // namespace shell
