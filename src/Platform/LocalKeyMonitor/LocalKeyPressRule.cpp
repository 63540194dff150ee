#include "Platform/LocalKeyMonitor/LocalKeyPressRule.h"

#include <QObject>

bool passesKeyPress(bool hasFocusWindow, const QObject *focusObject)
{
    if (!hasFocusWindow || !focusObject)
        return false;
    // By class name, so that this needs no link to Qt Quick.
    return focusObject->inherits("QQuickTextInput") || focusObject->inherits("QQuickTextEdit");
}
