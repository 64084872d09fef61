/*
 * Builds a row of fixed-width labels from panel specs and rewrites the time and date ones on a
 * one-second timer. specs_ and panels_ run in parallel, so index i in one describes index i in the
 * other. Callers use numbers from 1, which panel() converts.
 */
#include "platform/StatusPanels.h"

#include "platform/DateTexts.h"
#include "platform/Twips.h"

#include <QDateTime>
#include <QLabel>

namespace platform {

StatusPanels::StatusPanels(QWidget* parent, const std::vector<PanelSpec>& panels)
    : QStatusBar(parent), specs_(panels) {
    setSizeGripEnabled(false);
    for (const PanelSpec& panelSpec : specs_) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A width of 1500 twips gives 100 pixels; the integer division drops any remainder.
        label->setFixedWidth(pixels(panelSpec.widthTwips));
        label->setAlignment(panelSpec.kind == PanelKind::TextLeft ? Qt::AlignLeft | Qt::AlignVCenter
                                                                  : Qt::AlignCenter);
        addWidget(label);
        panels_.push_back(label);
    }
    // Fills the clock panels at once rather than after the first tick.
    refreshClock();
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &StatusPanels::refreshClock);
    clock_.start();
}

// Number 1 is index 0; number 0 wraps to a huge index, and at() throws std::out_of_range as it
// does past the end.
QLabel* StatusPanels::panel(int number) const {
    return panels_.at(static_cast<std::size_t>(number - 1));
}

QString StatusPanels::panelText(int number) const {
    return panel(number)->text();
}

void StatusPanels::setPanelText(int number, const QString& text) {
    panel(number)->setText(text);
}

void StatusPanels::setPanelToolTip(int number, const QString& text) {
    panel(number)->setToolTip(text);
}

void StatusPanels::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    for (size_t i = 0; i < specs_.size(); ++i) {
        if (specs_[i].kind == PanelKind::Time)
            panels_[i]->setText(shortTime(now.time()));
        else if (specs_[i].kind == PanelKind::Date)
            panels_[i]->setText(shortDate(now.date()));
    }
}

} // namespace platform
