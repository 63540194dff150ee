#pragma once

class QWindow;

// Whether a window shows in the taskbar; only X11 window managers are told, through
// the EWMH state _NET_WM_STATE_SKIP_TASKBAR. Elsewhere nothing is done.
namespace TaskbarHint {
void setSkipTaskbar(QWindow &window, bool skip);
}
