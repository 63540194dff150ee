/*
 * Defines the category; messages below warning level are off by default.
 */
#include "Platform/KeyEvents/KeysLog.h"

Q_LOGGING_CATEGORY(keysLog, "thrumwicks.keys", QtWarningMsg)
