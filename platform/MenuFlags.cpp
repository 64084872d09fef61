/*
 * Builds a menu tree on a menu bar and works out which of its actions are enabled. Adding a menu
 * or item records its parent's action and its own flag in hashes keyed by action, plus the name
 * that leads to it. setEnabled changes one own flag, then refresh recomputes the state of the
 * named actions from the flags along their parent chains.
 */
#include "platform/MenuFlags.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace platform {

MenuFlags::MenuFlags(QMenuBar* bar) : QObject(bar), bar_(bar) {}

QMenu* MenuFlags::addMenu(const QString& name, const QString& caption, QMenu* parent) {
    QMenu* menu = parent ? parent->addMenu(caption) : bar_->addMenu(caption);
    menu->setObjectName(name);
    // refresh looks a parent up by its action's object name, so this must match the key in items_.
    menu->menuAction()->setObjectName(name);
    track(menu->menuAction(), parent ? parent->menuAction() : nullptr);
    items_.insert(name, menu->menuAction());
    return menu;
}

QAction* MenuFlags::addItem(QMenu* parent, const QString& name, const QString& caption,
                            const QKeySequence& shortcut, bool checked) {
    QAction* action = parent->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
        // The mark never changes: picking the item keeps it checked.
        connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
    }
    // Shortcuts of items in a closed menu work only if the window knows them.
    bar_->parentWidget()->addAction(action);
    track(action, parent->menuAction());
    items_.insert(name, action);
    return action;
}

void MenuFlags::addSeparator(QMenu* parent) {
    parent->addSeparator();
}

QAction* MenuFlags::item(const QString& name) const {
    return items_.value(name);
}

void MenuFlags::setEnabled(const QString& name, bool enabled) {
    QAction* action = items_.value(name);
    Q_ASSERT(action);
    ownFlags_[action] = enabled;
    refresh();
}

bool MenuFlags::isEnabled(const QString& name) const {
    return ownFlags_.value(items_.value(name));
}

// Walks from the action up through parents_ and stops at the first cleared flag; a top-level menu
// has a null parent, which ends the loop.
bool MenuFlags::isReachable(const QString& name) const {
    for (QAction* a = items_.value(name); a; a = parents_.value(a))
        if (!ownFlags_.value(a))
            return false;
    return true;
}

void MenuFlags::track(QAction* action, QAction* parentMenu) {
    parents_.insert(action, parentMenu);
    ownFlags_.insert(action, true);
}

void MenuFlags::refresh() {
    for (auto it = items_.cbegin(); it != items_.cend(); ++it) {
        QAction* action = it.value();
        // A menu shows its own flag; everything inside follows its ancestors too.
        const QAction* parent = parents_.value(action);
        // With a menu off and an item's own flag on, the item gets true && false and is disabled;
        // turning the menu on gives true && true again.
        action->setEnabled(ownFlags_.value(action) &&
                           (!parent || isReachable(parent->objectName())));
    }
}

} // namespace platform
