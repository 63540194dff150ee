#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

// One line of the status item's menu.
struct StatusMenuEntry {
    enum class Kind {
        action,
        // An action with a check mark that shows checked.
        toggle,
        separator,
    };

    Kind kind = Kind::action;
    QString title;
    bool checked = false;

    friend bool operator==(const StatusMenuEntry &, const StatusMenuEntry &) = default;
};

// How the user touched the status item.
enum class StatusItemActivation {
    // A plain click.
    trigger,
    doubleClick,
    middleClick,
    // The host is showing the menu.
    context,
};

// The application's icon in the desktop's status area (its tray), with a menu of
// its own. There may be no status area at all, or it may come and go.
class StatusItem : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setTitle(const QString &title) = 0;
    virtual void setIcon(const QIcon &icon) = 0;
    // Replaces the menu's lines; a host may show the menu at any time.
    virtual void setMenu(const QList<StatusMenuEntry> &entries) = 0;
    // Where the icon is on the screen; empty when the host does not say.
    virtual QRect geometry() const = 0;
    virtual void show() = 0;

signals:
    void activated(StatusItemActivation activation);
    // A line of the menu was chosen, by its index. Never emitted while the menu is
    // being set, so a handler may set it again.
    void menuEntryTriggered(int index);
};
