/*
 * Reads the feed address from the user's stored settings anew at each call, with the built-in
 * address as the fallback.
 */
#include "Platform/SoftwareUpdate/UpdateFeedConfiguration.h"

#include "Platform/SoftwareUpdate/UpdateBuildValues.h"

#include <QSettings>

QString configuredUpdateFeedURL()
{
    const QSettings settings(QStringLiteral("Thrumwicks"), QStringLiteral("Thrumwicks"));
    const QString key = QStringLiteral("updateFeedURL");
    // The test is whether the key exists, so an entry left empty still replaces the built-in
    // address.
    return settings.contains(key) ? settings.value(key).toString() : builtInUpdateFeedURL();
}
