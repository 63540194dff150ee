#pragma once

#include <QObject>

class AppDelegateBridge;
class AppViewModel;

// Keeps the delegate's run-in-background flag in step with the setting: the stored
// value when the main window is shown, and every later change at once, whoever
// makes it and whether or not a window is open.
class BackgroundFlagStep final : public QObject {
    Q_OBJECT

public:
    BackgroundFlagStep(AppViewModel &viewModel, AppDelegateBridge &delegate, QObject *parent = nullptr);

    void mainWindowShown();

private:
    void run(bool runInBackground);

    AppViewModel &viewModel;
    AppDelegateBridge &delegate;
    bool lastValue;
};
