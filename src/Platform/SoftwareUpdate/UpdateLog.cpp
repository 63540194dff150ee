/*
 * Defines the update log category, which by default passes warnings and worse but not info
 * messages.
 */
#include "Platform/SoftwareUpdate/UpdateLog.h"

Q_LOGGING_CATEGORY(updateLog, "thrumwicks.update", QtWarningMsg)
