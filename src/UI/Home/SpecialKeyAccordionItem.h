#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

// One key of the special-key accordion: its header, and the tiles its row shows
// while it is open ("Follow default" first, then the special sounds).
struct SpecialKeyAccordionItem {
    Q_GADGET
    QML_VALUE_TYPE(specialKeyAccordionItem)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString badgeIconName MEMBER badgeIconName CONSTANT)
    // The name of the sound the key plays now.
    Q_PROPERTY(QString resolvedSoundName MEMBER resolvedSoundName CONSTANT)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded CONSTANT)
    Q_PROPERTY(QString chevronIconName MEMBER chevronIconName CONSTANT)
    // SoundTileItem values.
    Q_PROPERTY(QVariantList tiles MEMBER tiles CONSTANT)

public:
    QString title;
    QString badgeIconName;
    QString resolvedSoundName;
    bool isExpanded = false;
    QString chevronIconName;
    QVariantList tiles;

    friend bool operator==(const SpecialKeyAccordionItem &, const SpecialKeyAccordionItem &) = default;
};
