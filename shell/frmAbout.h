#pragma once

#include "platform/FormWindow.h"

class QLabel;

namespace shell {

// "About System": one large picture about the system and a link to the help window.
class frmAbout : public platform::FormWindow {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Label2_Click();
    // The window as it looks while the mouse is over it or over the picture.
    void restLook();
    void setLinkLook(Qt::GlobalColor colour, bool emphasised);

    QLabel* Image1 = nullptr; // the picture about the system
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr; // "Help Index."
    QLabel* Image2 = nullptr; // Back, at rest
    QLabel* Image3 = nullptr; // Back, under the mouse

    friend class AboutWindowsTest;
};

} // namespace shell
