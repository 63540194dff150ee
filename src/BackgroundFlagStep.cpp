/*
 * Passes the run-in-background setting to the delegate through run(), reached from both the change
 * signal and the showing of the main window.
 */
#include "BackgroundFlagStep.h"

#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppState/AppViewModel.h"

BackgroundFlagStep::BackgroundFlagStep(AppViewModel &viewModel, AppDelegateBridge &delegate, QObject *parent)
    : QObject(parent), viewModel(viewModel), delegate(delegate), lastValue(viewModel.settings().runInBackground)
{
    // The signal carries the whole record, so comparing with lastValue ignores changes to other
    // settings.
    connect(&viewModel, &AppViewModel::settingsChanged, this, [this](const AppSettings &settings) {
        if (settings.runInBackground != lastValue)
            run(settings.runInBackground);
    });
}

void BackgroundFlagStep::mainWindowShown()
{
    run(viewModel.settings().runInBackground);
}

void BackgroundFlagStep::run(bool runInBackground)
{
    lastValue = runInBackground;
    delegate.setShouldRunInBackground(runInBackground);
}
