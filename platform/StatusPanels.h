#pragma once

#include <QStatusBar>
#include <QTimer>

#include <vector>

class QLabel;

namespace platform {

enum class PanelKind { TextLeft, TextCentred, Time, Date };

struct PanelSpec {
    PanelKind kind;
    int widthTwips;
};

// A status bar of fixed panels, numbered from 1; time and date panels keep themselves current.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    StatusPanels(QWidget* parent, const std::vector<PanelSpec>& panels);

    QLabel* panel(int number) const;
    QString panelText(int number) const;
    void setPanelText(int number, const QString& text);
    void setPanelToolTip(int number, const QString& text);

private:
    void refreshClock();

    std::vector<PanelSpec> specs_;
    std::vector<QLabel*> panels_;
    QTimer clock_;
};

} // namespace platform
