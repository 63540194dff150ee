#pragma once

#include "Platform/SoftwareUpdate/UpdateCheckResult.h"

#include <functional>

class QObject;

// A small window with a check's answer in the system's language; for a newer
// version, a button opens its page. The button does nothing once context is gone.
void showUpdateAlert(const UpdateCheckResult &result, QObject *context, std::function<void(const QUrl &)> openPage);
