#pragma once

#include <QString>

// The feed address in use: the configuration file's "updateFeedURL" when it is
// set there, the built-in one otherwise.
QString configuredUpdateFeedURL();
