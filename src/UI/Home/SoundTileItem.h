#pragma once

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One tile of a sound grid as the view draws it.
struct SoundTileItem {
    Q_GADGET
    QML_VALUE_TYPE(soundTileItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)

public:
    QString title;
    bool isSelected = false;

    friend bool operator==(const SoundTileItem &, const SoundTileItem &) = default;
};
