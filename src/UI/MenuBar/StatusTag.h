#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One coloured capsule of the tray panel's status row: its text on a faint fill of
// its colour, green for a good state and orange otherwise.
struct StatusTag {
    Q_GADGET
    QML_VALUE_TYPE(statusTag)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool good MEMBER good CONSTANT)
    Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)

public:
    QString title;
    bool good = false;
    QColor foreground;
    QColor fill;

    friend bool operator==(const StatusTag &, const StatusTag &) = default;
};
