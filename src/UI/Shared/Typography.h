#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The text styles the views name, as pixel sizes. A style's size in points on the
// original design is its size in pixels here: point sizes would grow by a third
// at 96 dpi. Sizes the design gives in points directly are used as pixels too.
class Typography : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int title3 MEMBER title3 CONSTANT)
    Q_PROPERTY(int headline MEMBER headline CONSTANT)
    Q_PROPERTY(int body MEMBER body CONSTANT)
    Q_PROPERTY(int subheadline MEMBER subheadline CONSTANT)
    Q_PROPERTY(int footnote MEMBER footnote CONSTANT)
    Q_PROPERTY(int caption MEMBER caption CONSTANT)

public:
    using QObject::QObject;

    int title3 = 15;
    int headline = 13;
    int body = 13;
    int subheadline = 11;
    int footnote = 10;
    int caption = 10;
};
