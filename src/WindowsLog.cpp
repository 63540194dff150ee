/*
 * Defines the category, which by default lets warnings and worse through.
 */
#include "WindowsLog.h"

Q_LOGGING_CATEGORY(windowsLog, "thrumwicks.windows", QtWarningMsg)
