#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// A state shown as a symbol and a text in one colour, as the System tab's cards do.
struct StatusLabel {
    Q_GADGET
    QML_VALUE_TYPE(statusLabel)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString iconName MEMBER iconName CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)

public:
    QString title;
    QString iconName;
    QColor color;

    friend bool operator==(const StatusLabel &, const StatusLabel &) = default;
};
