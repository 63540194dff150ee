#pragma once

#include "UI/MenuBar/OpenWindowAction.h"

class QObject;
class Scheduler;
class SharedApplication;

// Brings the main window up from wherever the application is, even from the tray
// alone: back in the taskbar, its hidden windows shown, the main window opened or
// raised, the application active; one turn later the key window (or else the first
// window that can be main) is brought forward. The last step is dropped when
// context is gone by then.
void showMainWindow(SharedApplication &application, Scheduler &scheduler, QObject *context,
                    const OpenWindowAction &openWindow);
