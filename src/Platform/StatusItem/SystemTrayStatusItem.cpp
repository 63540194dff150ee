/*
 * Puts the icon and menu into the desktop's tray through Qt and turns clicks and menu choices into
 * the base class's signals. Each menu action stands at the same index as its entry, separators
 * included, so the index alone tells the receiver which line was chosen. The entries last set are
 * kept, and setMenu() compares new ones with them to choose between doing nothing, changing lines
 * in place and rebuilding.
 */
#include "Platform/StatusItem/SystemTrayStatusItem.h"

#include <QAction>

namespace {

// A reason the platform does not name counts as a plain click.
StatusItemActivation activation(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return StatusItemActivation::doubleClick;
    case QSystemTrayIcon::MiddleClick:
        return StatusItemActivation::middleClick;
    case QSystemTrayIcon::Context:
        return StatusItemActivation::context;
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::Unknown:
        break;
    }
    return StatusItemActivation::trigger;
}

// Compares only the number and kinds of lines. A new title or check mark keeps the shape; an
// action turned into a toggle does not.
bool sameShape(const QList<StatusMenuEntry> &a, const QList<StatusMenuEntry> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).kind != b.at(i).kind)
            return false;
    }
    return true;
}

} // namespace

SystemTrayStatusItem::SystemTrayStatusItem(QObject *parent) : StatusItem(parent)
{
    // The tray icon does not own the menu. The menu is declared before it and is therefore
    // destroyed after it.
    trayIcon.setContextMenu(&menu);
    connect(&trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { emit activated(activation(reason)); });
}

void SystemTrayStatusItem::setTitle(const QString &title)
{
    trayIcon.setToolTip(title);
}

void SystemTrayStatusItem::setIcon(const QIcon &icon)
{
    trayIcon.setIcon(icon);
}

void SystemTrayStatusItem::setMenu(const QList<StatusMenuEntry> &entries)
{
    if (entries == shownEntries)
        return;
    // Lines are changed in place when the shape stays, so an action that changes the
    // menu never deletes itself, and an open menu does not flicker.
    if (!sameShape(entries, shownEntries)) {
        menu.clear();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries.at(i).kind == StatusMenuEntry::Kind::separator) {
                menu.addSeparator();
                continue;
            }
            QAction *action = menu.addAction(QString());
            // Queued so that a handler runs after the action's own signal has ended; it may then
            // set a menu of another shape, which deletes that action.
            connect(action, &QAction::triggered, this, [this, i] { emit menuEntryTriggered(int(i)); },
                    Qt::QueuedConnection);
        }
    }
    // For an action, a separator and a toggle this holds three actions, and choosing the toggle
    // emits index 2.
    const QList<QAction *> actions = menu.actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const StatusMenuEntry &entry = entries.at(i);
        QAction *action = actions.at(i);
        if (entry.kind == StatusMenuEntry::Kind::separator)
            continue;
        action->setText(entry.title);
        action->setCheckable(entry.kind == StatusMenuEntry::Kind::toggle);
        // Set after checkable, on which the mark depends. It can emit toggled but not triggered,
        // so filling the menu reports no choice.
        action->setChecked(entry.checked);
    }
    shownEntries = entries;
}

QRect SystemTrayStatusItem::geometry() const
{
    return trayIcon.geometry();
}

void SystemTrayStatusItem::show()
{
    trayIcon.show();
}
