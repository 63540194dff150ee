#pragma once

#include "Platform/StatusItem/StatusItem.h"

#include <QMenu>
#include <QSystemTrayIcon>

// A QSystemTrayIcon: a StatusNotifierItem where the session bus has a watcher for
// them, an XEmbed tray icon otherwise. Needs a QApplication (the menu is a widget).
class SystemTrayStatusItem final : public StatusItem {
    Q_OBJECT

public:
    explicit SystemTrayStatusItem(QObject *parent = nullptr);

    void setTitle(const QString &title) override;
    void setIcon(const QIcon &icon) override;
    void setMenu(const QList<StatusMenuEntry> &entries) override;
    QRect geometry() const override;
    void show() override;

private:
    QMenu menu;
    QSystemTrayIcon trayIcon;
    QList<StatusMenuEntry> shownEntries;
};
