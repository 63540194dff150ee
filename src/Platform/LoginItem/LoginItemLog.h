#pragma once

#include <QLoggingCategory>

// "thrumwicks.loginitem": starting the application at login.
Q_DECLARE_LOGGING_CATEGORY(loginItemLog)
