/*
 * Checks how AppDelegateBridge picks the activation policy and answers a request to quit, with a
 * fake application and a fake scheduler in place of the desktop and the event loop. Tests set up
 * windows, create the delegate, trigger it by launching, by assigning the background setting or by
 * a window notification, then read what the fake application recorded. Work that the delegate
 * posts waits until a test calls runPosted(), so the delay itself can be checked. The data-driven
 * tests pair a table of cases with one body.
 */
#include "Core/AppLifecycle/AppDelegateBridge.h"
#include "Core/AppLifecycle/QuitRequest.h"
#include "Platform/Scheduler/FakeScheduler.h"
#include "Platform/SharedApplication/FakeSharedApplication.h"

#include <QTest>

#include <optional>

namespace {

// The three window properties that the cases vary, in the order that addWindow() takes them.
struct WindowFacts {
    bool canBecomeMain;
    bool isVisible;
    bool isMiniaturized;
};

// Of these four, only this one counts as an open window in the tables below.
constexpr WindowFacts standard{true, true, false};
// Still visible by its flag, so the delegate has to look at isMiniaturized as well.
constexpr WindowFacts minimised{true, true, true};
constexpr WindowFacts hidden{true, false, false};
// Visible but unable to become main, so it must not keep the application in the regular policy or
// let it quit.
constexpr WindowFacts trayPanel{false, true, false};

// Gives a starting policy that is sure to differ from the expected one, so that a change has to be
// made and recorded.
ActivationPolicy other(ActivationPolicy policy)
{
    return policy == ActivationPolicy::regular ? ActivationPolicy::accessory : ActivationPolicy::regular;
}

} // namespace

// Lets the test tables store these types in their columns and QFETCH read them back.
Q_DECLARE_METATYPE(WindowFacts)
Q_DECLARE_METATYPE(QList<WindowFacts>)
Q_DECLARE_METATYPE(ActivationPolicy)
Q_DECLARE_METATYPE(WindowNotification)
Q_DECLARE_METATYPE(TerminateReply)

class AppDelegateBridgeTest : public QObject {
    Q_OBJECT

private:
    // Optional so that init() can construct a new one for every test and every table row.
    std::optional<FakeSharedApplication> application;
    FakeScheduler scheduler;

    void addWindows(const QList<WindowFacts> &windows)
    {
        for (const WindowFacts &facts : windows)
            application->addWindow(facts.canBecomeMain, facts.isVisible, facts.isMiniaturized);
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each row too, so no windows or recorded policies carry over.
        application.emplace();
        scheduler = FakeScheduler();
    }
    void cleanup()
    {
        application.reset();
        // This flag is static and outlives the delegate; left set by a quitRule row, it would turn
        // a later cancel into a quit.
        QuitRequest::isExplicit = false;
    }

    void startsInBackground()
    {
        AppDelegateBridge delegate(*application, scheduler);
        QVERIFY(delegate.shouldRunInBackground());
    }

    // With background off the policy is regular whatever the windows are. With background on it is
    // regular only while some window can become main, is visible and is not minimised.
    void policyFollowsBackgroundAndWindows_data()
    {
        QTest::addColumn<bool>("runInBackground");
        QTest::addColumn<QList<WindowFacts>>("windows");
        QTest::addColumn<ActivationPolicy>("expected");

        QTest::newRow("background off, no window") << false << QList<WindowFacts>{} << ActivationPolicy::regular;
        QTest::newRow("background off, only minimised")
            << false << QList<WindowFacts>{minimised} << ActivationPolicy::regular;
        QTest::newRow("background off, visible window")
            << false << QList<WindowFacts>{standard} << ActivationPolicy::regular;
        // The hidden window comes first, so looking at the first window alone would fail this row.
        QTest::newRow("background on, visible window")
            << true << QList<WindowFacts>{hidden, standard} << ActivationPolicy::regular;
        QTest::newRow("background on, only minimised")
            << true << QList<WindowFacts>{minimised} << ActivationPolicy::accessory;
        QTest::newRow("background on, no window") << true << QList<WindowFacts>{} << ActivationPolicy::accessory;
        QTest::newRow("background on, hidden window")
            << true << QList<WindowFacts>{hidden} << ActivationPolicy::accessory;
        QTest::newRow("background on, only the tray panel")
            << true << QList<WindowFacts>{trayPanel} << ActivationPolicy::accessory;
    }
    void policyFollowsBackgroundAndWindows()
    {
        QFETCH(bool, runInBackground);
        QFETCH(QList<WindowFacts>, windows);
        QFETCH(ActivationPolicy, expected);
        addWindows(windows);
        // Without this, a row that already starts at its expected policy would record nothing.
        application->policy = other(expected);
        AppDelegateBridge delegate(*application, scheduler);

        // Assigning re-evaluates at once, also when the value is the one it had.
        delegate.setShouldRunInBackground(runInBackground);
        // Exactly one entry: the assignment set the policy once and did not pass through the other
        // one.
        QCOMPARE(application->policiesSet, QList<ActivationPolicy>{expected});
        QCOMPARE(application->policy, expected);
        // The assignment took effect directly and left nothing for a later turn.
        QCOMPARE(scheduler.pendingPosts(), 0);
    }

    // No setting is assigned here, so the accessory policy follows from the default of running in
    // background and from there being no window.
    void launchingEvaluatesWithBackgroundOn()
    {
        AppDelegateBridge delegate(*application, scheduler);
        delegate.applicationDidFinishLaunching();
        QCOMPARE(application->policiesSet, QList<ActivationPolicy>{ActivationPolicy::accessory});
    }

    // Runs all three triggers, launching, assigning and a window notification, while the policy is
    // already right; none may set it.
    void matchingPolicyIsNotSetAgain()
    {
        application->policy = ActivationPolicy::accessory;
        AppDelegateBridge delegate(*application, scheduler);
        delegate.applicationDidFinishLaunching();
        delegate.setShouldRunInBackground(true);
        application->notify(WindowNotification::willClose);
        // The notification's evaluation is posted, so it has to run before the check means
        // anything.
        scheduler.runPosted();
        QVERIFY(application->policiesSet.isEmpty());

        delegate.setShouldRunInBackground(false);
        // The first call changes accessory to regular; the second finds it regular, which leaves
        // one entry in the list.
        delegate.setShouldRunInBackground(false);
        QCOMPARE(application->policiesSet, QList<ActivationPolicy>{ActivationPolicy::regular});
    }

    // Each row moves one window between two states under a different notification, with background
    // on as by default.
    void windowChangeReevaluatesOneTurnLater_data()
    {
        QTest::addColumn<WindowNotification>("notification");
        QTest::addColumn<WindowFacts>("before");
        QTest::addColumn<WindowFacts>("after");
        QTest::addColumn<ActivationPolicy>("expected");

        QTest::newRow("last window closes")
            << WindowNotification::willClose << standard << hidden << ActivationPolicy::accessory;
        QTest::newRow("only window minimised")
            << WindowNotification::didMiniaturize << standard << minimised << ActivationPolicy::accessory;
        QTest::newRow("window restored")
            << WindowNotification::didDeminiaturize << minimised << standard << ActivationPolicy::regular;
        QTest::newRow("window becomes main")
            << WindowNotification::didBecomeMain << hidden << standard << ActivationPolicy::regular;
        QTest::newRow("window becomes key")
            << WindowNotification::didBecomeKey << hidden << standard << ActivationPolicy::regular;
        QTest::newRow("window resigns main")
            << WindowNotification::didResignMain << standard << hidden << ActivationPolicy::accessory;
    }
    void windowChangeReevaluatesOneTurnLater()
    {
        QFETCH(WindowNotification, notification);
        QFETCH(WindowFacts, before);
        QFETCH(WindowFacts, after);
        QFETCH(ActivationPolicy, expected);
        const auto window = application->addWindow(before.canBecomeMain, before.isVisible, before.isMiniaturized);
        AppDelegateBridge delegate(*application, scheduler);
        delegate.applicationDidFinishLaunching();
        // Proves that the state before the change gave the opposite policy, so the later switch
        // comes from the notification.
        QCOMPARE(application->policy, other(expected));
        // Drops what launching recorded; only the re-evaluation is to be counted.
        application->policiesSet.clear();

        window->canBecomeMainValue = after.canBecomeMain;
        window->isVisibleValue = after.isVisible;
        window->isMiniaturizedValue = after.isMiniaturized;
        application->notify(notification);
        // One post is waiting and no policy is set yet, so the windows are read on the next turn,
        // when their state has settled.
        QCOMPARE(scheduler.pendingPosts(), 1);
        QVERIFY(application->policiesSet.isEmpty());

        QCOMPARE(scheduler.runPosted(), 1);
        QCOMPARE(application->policiesSet, QList<ActivationPolicy>{expected});
    }

    // Before launching, a notification must not even post work.
    void windowsAreObservedOnlyAfterLaunching()
    {
        AppDelegateBridge delegate(*application, scheduler);
        application->notify(WindowNotification::willClose);
        QCOMPARE(scheduler.pendingPosts(), 0);
    }

    // The inner scope destroys the delegate while its post is still waiting; running it afterwards
    // would reach a dead object.
    void reevaluationIsDroppedWithTheDelegate()
    {
        {
            AppDelegateBridge delegate(*application, scheduler);
            delegate.applicationDidFinishLaunching();
            application->notify(WindowNotification::willClose);
        }
        QCOMPARE(scheduler.runPosted(), 0);
    }

    // A quit goes through when it is explicit, when background is off or when a window is open.
    // Otherwise it is cancelled and the application hides instead.
    void quitRule_data()
    {
        QTest::addColumn<bool>("isExplicit");
        QTest::addColumn<bool>("runInBackground");
        QTest::addColumn<QList<WindowFacts>>("windows");
        QTest::addColumn<TerminateReply>("reply");

        // Same state as the cancelled row below except for the flag, which alone turns the answer.
        QTest::newRow("explicit, in background, no window")
            << true << true << QList<WindowFacts>{} << TerminateReply::terminateNow;
        QTest::newRow("background off") << false << false << QList<WindowFacts>{} << TerminateReply::terminateNow;
        QTest::newRow("visible window")
            << false << true << QList<WindowFacts>{standard} << TerminateReply::terminateNow;
        QTest::newRow("in background, no window")
            << false << true << QList<WindowFacts>{} << TerminateReply::terminateCancel;
        QTest::newRow("in background, only minimised and tray panel")
            << false << true << QList<WindowFacts>{minimised, trayPanel} << TerminateReply::terminateCancel;
    }
    void quitRule()
    {
        QFETCH(bool, isExplicit);
        QFETCH(bool, runInBackground);
        QFETCH(QList<WindowFacts>, windows);
        QFETCH(TerminateReply, reply);
        addWindows(windows);
        AppDelegateBridge delegate(*application, scheduler);
        delegate.setShouldRunInBackground(runInBackground);
        application->setDelegate(&delegate);
        QuitRequest::isExplicit = isExplicit;

        // Goes through the fake application, which has to have the delegate set by now, and the
        // counters show what came of the reply.
        application->terminate();
        const bool cancelled = reply == TerminateReply::terminateCancel;
        QCOMPARE(application->terminateCount, cancelled ? 0 : 1);
        QCOMPARE(application->hideCount, cancelled ? 1 : 0);
        // Asking a second time gives the same reply, so the first request did not use up the
        // explicit flag.
        QCOMPARE(delegate.applicationShouldTerminate(*application), reply);
    }
};

// These tests need no display, only a core application.
QTEST_GUILESS_MAIN(AppDelegateBridgeTest)
#include "tst_AppDelegateBridge.moc"
