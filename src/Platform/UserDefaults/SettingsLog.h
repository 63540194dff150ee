#pragma once

#include <QLoggingCategory>

// "thrumwicks.settings": what goes wrong with the stored settings. Never their content.
Q_DECLARE_LOGGING_CATEGORY(settingsLog)
