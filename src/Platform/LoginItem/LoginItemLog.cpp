/*
 * Defines the login item category, silent below warnings by default.
 */
#include "Platform/LoginItem/LoginItemLog.h"

Q_LOGGING_CATEGORY(loginItemLog, "thrumwicks.loginitem", QtWarningMsg)
