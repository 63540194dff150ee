#pragma once

#include "Platform/SoftwareUpdate/UpdateCheckResult.h"

#include <QString>

#include <functional>

class QObject;

// A small window with a check's answer, in Simplified Chinese for the language tag
// "zh-Hans" and in English otherwise; for a newer version, a button opens its page.
// The button does nothing once context is gone.
void showUpdateAlert(const UpdateCheckResult &result, const QString &languageTag, QObject *context,
                     std::function<void(const QUrl &)> openPage);
