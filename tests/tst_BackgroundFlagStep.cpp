/*
 * Checks when the runInBackground setting reaches the application delegate, with
 * BackgroundFlagStep placed between a view model and an AppDelegateBridge over a fake application.
 * init() builds the chain from the rig up to the step before each test, and cleanup() takes it
 * apart in reverse. The tests change the setting or report the main window as shown, then read the
 * delegate's flag and the application's activation policy.
 */
#include "BackgroundFlagStep.h"
#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppState/FakeServices.h"
#include "Platform/SharedApplication/FakeSharedApplication.h"

#include <QTest>

class BackgroundFlagStepTest : public QObject {
    Q_OBJECT

private:
    // One rig serves all tests of the class, so init() puts the stored flag back and starts it
    // again each time. The three objects below are made anew.
    Rig rig;
    std::unique_ptr<FakeSharedApplication> application;
    std::unique_ptr<AppDelegateBridge> delegate;
    std::unique_ptr<BackgroundFlagStep> step;

    void setRunInBackground(bool value)
    {
        AppSettings settings = rig.viewModel->settings();
        settings.runInBackground = value;
        rig.viewModel->setSettings(settings);
    }

private slots:
    void init()
    {
        // False is the opposite of the flag the delegate starts with, which makes the moment of
        // the hand-over visible.
        rig.persistence.stored.runInBackground = false;
        rig.start();
        application = std::make_unique<FakeSharedApplication>();
        delegate = std::make_unique<AppDelegateBridge>(*application, rig.scheduler);
        application->setDelegate(delegate.get());
        delegate->applicationDidFinishLaunching();
        step = std::make_unique<BackgroundFlagStep>(*rig.viewModel, *delegate);
    }
    void cleanup()
    {
        // The step goes first because it refers to the delegate. The application then lets go of
        // the delegate before that is destroyed, and goes last because the delegate holds a
        // reference to it.
        step.reset();
        application->setDelegate(nullptr);
        delegate.reset();
        application.reset();
    }

    void theStoredValueArrivesWhenTheMainWindowShows()
    {
        // The delegate still has its own starting value; the stored false has not been passed on
        // yet.
        QCOMPARE(delegate->shouldRunInBackground(), true);
        // An equal assignment is no change.
        rig.viewModel->setSettings(rig.viewModel->settings());
        QCOMPARE(delegate->shouldRunInBackground(), true);

        step->mainWindowShown();
        QCOMPARE(delegate->shouldRunInBackground(), false);
        QCOMPARE(application->policy, ActivationPolicy::regular);
    }

    void aChangeArrivesWithNoWindowOpen()
    {
        // No window at all, as after the main window was closed: the setting turned
        // on from the settings or the tray still reaches the delegate.
        step->mainWindowShown();
        // The stored false was delivered just before, so the true seen next can only come from
        // this change.
        setRunInBackground(true);
        QCOMPARE(delegate->shouldRunInBackground(), true);
        QCOMPARE(application->policy, ActivationPolicy::accessory);

        setRunInBackground(false);
        QCOMPARE(delegate->shouldRunInBackground(), false);
        QCOMPARE(application->policy, ActivationPolicy::regular);
        // And a quit with no window now ends the process instead of hiding.
        application->terminate();
        // With the flag off, terminate() goes through: one termination is counted and no hiding.
        QCOMPARE(application->terminateCount, 1);
        QCOMPARE(application->hideCount, 0);
    }
};

QTEST_GUILESS_MAIN(BackgroundFlagStepTest)

#include "tst_BackgroundFlagStep.moc"
