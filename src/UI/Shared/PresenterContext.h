#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class AppViewModel;
class Clock;
class Scheduler;

// What every presenter is built over: the one view model, the scheduler that runs
// deferred writes on a later turn of the event loop, and the clock that texts of
// the time of day read. The application makes one with the real scheduler and
// clock; tests and the snapshot tool make theirs over fakes.
class PresenterContext : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    PresenterContext(AppViewModel &viewModel, Scheduler &scheduler, const Clock &clock, QObject *parent = nullptr)
        : QObject(parent), viewModel(viewModel), scheduler(scheduler), clock(clock)
    {
    }

    AppViewModel &viewModel;
    Scheduler &scheduler;
    const Clock &clock;
};
