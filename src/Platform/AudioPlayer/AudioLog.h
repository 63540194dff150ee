#pragma once

#include <QLoggingCategory>

// The audio layer's messages: warnings by default, more with
// QT_LOGGING_RULES="thrumwicks.audio.debug=true". Never anything about a key.
Q_DECLARE_LOGGING_CATEGORY(audioLog)
