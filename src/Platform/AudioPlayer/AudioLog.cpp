/*
 * Defines the audio logging category, silent below warnings by default.
 */
#include "Platform/AudioPlayer/AudioLog.h"

Q_LOGGING_CATEGORY(audioLog, "thrumwicks.audio", QtWarningMsg)
