#pragma once

#include <QString>

// Values fixed when the program is built.
QString builtInUpdateFeedURL();
QString runningAppVersion();
