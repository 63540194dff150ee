#pragma once

// Lets the tray panel's Quit button end the process whatever the quit rule says.
namespace QuitRequest {
// Set once, just before that button asks the application to terminate; never cleared.
inline bool isExplicit = false;
}
