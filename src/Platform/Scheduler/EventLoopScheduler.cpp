#include "Platform/Scheduler/EventLoopScheduler.h"

#include <QMetaObject>
#include <QTimer>

// Both hand the block to Qt with the context as its receiver, so Qt drops the block
// when the context is destroyed before it runs.

void EventLoopScheduler::post(QObject *context, std::function<void()> block)
{
    QMetaObject::invokeMethod(context, std::move(block), Qt::QueuedConnection);
}

void EventLoopScheduler::after(std::chrono::milliseconds delay, QObject *context, std::function<void()> block)
{
    QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(block));
}
