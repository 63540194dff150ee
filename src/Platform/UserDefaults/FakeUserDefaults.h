#pragma once

#include "Platform/UserDefaults/UserDefaults.h"

#include <QHash>
#include <QVariant>

// An in-memory store that counts its writes; a test may put values of any kind in it.
class FakeUserDefaults final : public UserDefaults {
public:
    std::optional<QByteArray> data(const QString &key) const override
    {
        const QVariant value = values.value(key);
        if (value.typeId() != QMetaType::QByteArray)
            return std::nullopt;
        return value.toByteArray();
    }

    bool contains(const QString &key) const override { return values.contains(key); }

    void setData(const QString &key, const QByteArray &data) override
    {
        values.insert(key, data);
        ++writeCount;
    }

    void synchronize() override {}
    QString location() const override { return QStringLiteral("/fake/home/.config/Thrumwicks/Thrumwicks.conf"); }

    QHash<QString, QVariant> values;
    int writeCount = 0;
};
