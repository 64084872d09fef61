#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// Menu items with their own enabled flags. An item is reachable, its shortcut included, only
// while it and every menu above it are enabled; its own flag is kept apart so that
// re-enabling a menu restores each item beneath it to the state it had.
class MenuFlags : public QObject {
    Q_OBJECT
public:
    explicit MenuFlags(QMenuBar* bar);

    QMenu* addMenu(const QString& name, const QString& caption, QMenu* parent = nullptr);
    QAction* addItem(QMenu* parent, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {}, bool checked = false);
    void addSeparator(QMenu* parent);

    // The item or menu by its name (a menu is reached through its own action).
    QAction* item(const QString& name) const;

    void setEnabled(const QString& name, bool enabled);
    bool isEnabled(const QString& name) const;
    bool isReachable(const QString& name) const;

private:
    void track(QAction* action, QAction* parentMenu);
    void refresh();

    QMenuBar* bar_;
    QHash<QString, QAction*> items_;
    QHash<QAction*, QAction*> parents_;
    QHash<QAction*, bool> ownFlags_;
};

} // namespace platform
