#pragma once

#include <QLoggingCategory>

// "thrumwicks.keys": whether key presses can be heard. Never a key: no key code,
// name or count is ever logged.
Q_DECLARE_LOGGING_CATEGORY(keysLog)
