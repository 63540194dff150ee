/*
 * Defines the settings log category, which by default passes warnings and worse.
 */
#include "Platform/UserDefaults/SettingsLog.h"

Q_LOGGING_CATEGORY(settingsLog, "thrumwicks.settings", QtWarningMsg)
