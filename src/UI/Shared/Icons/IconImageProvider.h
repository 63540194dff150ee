#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <optional>

// Serves IconRegistry to QML as "image://icons/NAME/COLOR", COLOR being the hex
// digits of the QML colour without its "#" (RRGGBB or AARRGGBB): SymbolIcon
// builds these. The pixel size is the Image's sourceSize; without one the icon
// comes at its grid size. A malformed address or an unknown name gives no image,
// which QML reports as a failed load.
class IconImageProvider final : public QQuickImageProvider {
public:
    static inline const QString providerId = QStringLiteral("icons");
    // Larger requests are refused rather than allocated.
    static constexpr int largestSide = 1024;

    struct Request {
        QString name;
        QColor color;
        QSize size;
    };

    IconImageProvider();

    // The icon an address asks for, or nothing when the address is malformed.
    static std::optional<Request> parse(const QString &id, const QSize &requestedSize);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
