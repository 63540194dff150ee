#pragma once

class QObject;

// Whether a key press in one of the application's own windows goes on to its
// target: only when a window has the focus and its focus object is a text input
// (Qt Quick's TextInput or TextEdit, or a control built on them). Every other key
// press is swallowed.
bool passesKeyPress(bool hasFocusWindow, const QObject *focusObject);
