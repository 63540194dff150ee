#pragma once

#include <QLoggingCategory>

// "thrumwicks.audio": whether sounds can be played. Warnings by default; how the
// stream fares with QT_LOGGING_RULES="thrumwicks.audio.debug=true". Never a key.
Q_DECLARE_LOGGING_CATEGORY(audioLog)
