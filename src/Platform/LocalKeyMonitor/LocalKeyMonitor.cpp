/*
 * Puts an event filter on the running application that lets every event through; the caller owns
 * the monitor and must keep it, since destroying it also ends the filtering.
 */
#include "Platform/LocalKeyMonitor/LocalKeyMonitor.h"

#include <QGuiApplication>

std::unique_ptr<LocalKeyMonitor> LocalKeyMonitor::add()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return nullptr;
    std::unique_ptr<LocalKeyMonitor> monitor(new LocalKeyMonitor);
    // The application holds no ownership of its filter.
    application->installEventFilter(monitor.get());
    return monitor;
}

void LocalKeyMonitor::remove()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool LocalKeyMonitor::eventFilter(QObject *, QEvent *)
{
    return false;
}
