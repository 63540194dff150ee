/*
 * Carries one tab's title, icon and selection to QML as a value; the presenter builds new ones at
 * each read, and equality compares all three fields.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One button of the studio card's tab bar.
struct SoundConfigTabItem {
    Q_GADGET
    QML_VALUE_TYPE(soundConfigTabItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString iconName MEMBER iconName CONSTANT)
    Q_PROPERTY(bool isSelected MEMBER isSelected CONSTANT)

public:
    QString title;
    QString iconName;
    bool isSelected = false;

    friend bool operator==(const SoundConfigTabItem &, const SoundConfigTabItem &) = default;
};
