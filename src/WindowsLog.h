#pragma once

#include <QLoggingCategory>

// "thrumwicks.windows": the application's windows coming and going.
Q_DECLARE_LOGGING_CATEGORY(windowsLog)
