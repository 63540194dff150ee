#include "Platform/LocalKeyMonitor/LocalKeyMonitor.h"

#include "Platform/LocalKeyMonitor/LocalKeyPressRule.h"

#include <QEvent>
#include <QGuiApplication>

std::unique_ptr<LocalKeyMonitor> LocalKeyMonitor::add()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return nullptr;
    std::unique_ptr<LocalKeyMonitor> monitor(new LocalKeyMonitor);
    application->installEventFilter(monitor.get());
    return monitor;
}

void LocalKeyMonitor::remove()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool LocalKeyMonitor::eventFilter(QObject *watched, QEvent *event)
{
    // A key press reaches the window first; a window that takes it passes it on
    // to its focus item, which the rule has then already let through.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    return !passesKeyPress(QGuiApplication::focusWindow() != nullptr, QGuiApplication::focusObject());
}
