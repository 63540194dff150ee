#pragma once

#include <QLoggingCategory>

// "thrumwicks.update": what the update checks find.
Q_DECLARE_LOGGING_CATEGORY(updateLog)
