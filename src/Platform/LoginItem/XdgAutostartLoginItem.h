#pragma once

#include "Platform/LoginItem/LoginItem.h"

#include <QString>

#include <optional>

// An XDG autostart entry, $XDG_CONFIG_HOME/autostart/thrumwicks.desktop, that
// starts the program at its absolute path. Desktops switch such an entry off by
// adding Hidden=true or X-GNOME-Autostart-enabled=false to it. An entry whose
// program no longer exists counts as not registered; registering rewrites it.
class XdgAutostartLoginItem final : public LoginItem {
public:
    // The user's autostart entry for the running program.
    XdgAutostartLoginItem();
    XdgAutostartLoginItem(QString entryPath, QString programPath);

    LoginItemStatus status() override;
    bool registerItem() override;
    bool unregisterItem() override;

    static QString defaultEntryPath();

private:
    QString entryPath;
    // Unset: the running program, read when registering.
    std::optional<QString> programPath;
};
