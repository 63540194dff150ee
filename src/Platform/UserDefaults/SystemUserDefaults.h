#pragma once

#include "Platform/UserDefaults/UserDefaults.h"

#include <QSettings>

// Keeps the entries in the user's native settings file, ~/.config/Thrumwicks/Thrumwicks.conf
// (below XDG_CONFIG_HOME when that is set).
class SystemUserDefaults final : public UserDefaults {
public:
    SystemUserDefaults();

    std::optional<QByteArray> data(const QString &key) const override;
    void setData(const QString &key, const QByteArray &data) override;

private:
    QSettings settings;
};
