/*
 * Checks how AppViewModel follows the input monitoring permission: the plain refresh, the request
 * for access, the way to the settings, and the refresh that retries. Each test builds its own Rig
 * of fake services, so nothing carries over from one test to the next. A test sets fields on the
 * fakes, calls the view model, then reads the fakes' counters and the view model's getters. Timers
 * run when the test advances the rig's scheduler, which lets a wait be checked to the millisecond
 * without sleeping.
 */
#include "FakeServices.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Status = InputMonitoringPermissionStatus;

class AppViewModelPermissionTest : public QObject {
    Q_OBJECT

private slots:
    void refreshAnnouncesEachStateEveryTime()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        QSignalSpy status(&viewModel, &AppViewModel::inputMonitoringStatusChanged);
        QSignalSpy loginState(&viewModel, &AppViewModel::launchAtLoginStateChanged);
        QSignalSpy monitoring(&viewModel, &AppViewModel::isKeyboardMonitoringChanged);

        // Nothing has changed since the start, yet each signal must come once: a refresh announces
        // without comparing old and new values.
        viewModel.refreshSystemStates();
        QCOMPARE(status.size(), 1);
        QCOMPARE(loginState.size(), 1);
        QCOMPARE(monitoring.size(), 1);

        rig.permission.status = Status::granted;
        rig.launchAtLogin.state = LaunchAtLoginState::requiresApproval;
        viewModel.refreshSystemStates();
        QCOMPARE(viewModel.inputMonitoringStatus(), Status::granted);
        QCOMPARE(viewModel.launchAtLoginState(), LaunchAtLoginState::requiresApproval);
        QVERIFY(viewModel.isKeyboardMonitoring());

        // A permission withdrawn meanwhile removes the tap at the next refresh.
        rig.permission.status = Status::denied;
        viewModel.refreshSystemStates();
        QVERIFY(!rig.keyboard.listening);
        QVERIFY(!viewModel.isKeyboardMonitoring());
    }

    void requestWhileGranted()
    {
        Rig rig;
        AppViewModel &viewModel = rig.startListening();
        // The start already reads the login state, so the test counts from here and not from zero.
        const int stateReads = rig.launchAtLogin.stateReads;

        viewModel.requestInputMonitoringPermission();
        QCOMPARE(rig.permission.accessRequests, 1);

        // The flow waits 150 ms, then 1000 ms, and ends in a refresh. That refresh reads the login
        // state, so the count must stay put at 1149 ms and rise by one at 1150 ms.
        rig.scheduler.advance(1149ms);
        QCOMPARE(rig.launchAtLogin.stateReads, stateReads);
        rig.scheduler.advance(1ms);
        QCOMPARE(rig.launchAtLogin.stateReads, stateReads + 1);
        QCOMPARE(rig.permission.settingsOpenings, 0);
        QCOMPARE(rig.scheduler.pendingTimers(), 0);
    }

    void requestWhileDenied()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();

        viewModel.requestInputMonitoringPermission();
        rig.scheduler.advance(149ms);
        QCOMPARE(rig.permission.settingsOpenings, 0);
        rig.scheduler.advance(1ms);
        QCOMPARE(rig.permission.settingsOpenings, 1);

        // Granted in the settings within the second wait: the refresh installs the tap.
        rig.permission.status = Status::granted;
        // 150 + 999 = 1149 ms since the request: the grant is already there, but nobody has looked
        // at it yet.
        rig.scheduler.advance(999ms);
        QVERIFY(!viewModel.isKeyboardMonitoring());
        rig.scheduler.advance(1ms);
        QVERIFY(viewModel.isKeyboardMonitoring());
        QCOMPARE(viewModel.inputMonitoringStatus(), Status::granted);
    }

    void twoRequestsRunIndependently()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        viewModel.requestInputMonitoringPermission();
        // The second request arrives while the first is still in its 150 ms wait. It neither
        // replaces nor joins the first, so the settings open twice, at 150 ms and at 250 ms.
        rig.scheduler.advance(100ms);
        viewModel.requestInputMonitoringPermission();
        rig.scheduler.advance(2s);
        QCOMPARE(rig.permission.accessRequests, 2);
        QCOMPARE(rig.permission.settingsOpenings, 2);
    }

    void requestFlowEndsWithTheViewModel()
    {
        Rig rig;
        rig.start().requestInputMonitoringPermission();
        // The scheduler belongs to the rig and lives on, so a step still waiting there must not
        // run once its view model is gone. Otherwise the settings would open at 150 ms, as in
        // requestWhileDenied.
        rig.viewModel.reset();
        rig.scheduler.advance(2s);
        QCOMPARE(rig.permission.settingsOpenings, 0);
    }

    void openSettingsOnly()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        // Unlike a request, opening the settings is not followed by a refresh, so the status must
        // not be read again even after 2 s.
        const int statusReads = rig.permission.statusReads;
        viewModel.openInputMonitoringSettings();
        rig.scheduler.advance(2s);
        QCOMPARE(rig.permission.settingsOpenings, 1);
        QCOMPARE(rig.permission.statusReads, statusReads);
    }

    void retryWhenGrantedAtOnce()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        rig.permission.status = Status::granted;
        QList<Status> results;

        viewModel.refreshSystemStatesWithInputMonitoringRetry([&](Status status) { results.append(status); });

        // The callback has run before the call returns, and no retry timer is left behind.
        QCOMPARE(results, QList<Status>{Status::granted});
        QCOMPARE(rig.scheduler.pendingTimers(), 0);
        QVERIFY(viewModel.isKeyboardMonitoring());
    }

    void retryWhenDeniedThroughout()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        const int statusReads = rig.permission.statusReads;
        QList<Status> results;

        viewModel.refreshSystemStatesWithInputMonitoringRetry([&](Status status) { results.append(status); });
        // The first read happens inside the call. A denied result is held back and not reported
        // until the second read, 500 ms later.
        QCOMPARE(rig.permission.statusReads, statusReads + 1);
        rig.scheduler.advance(499ms);
        QVERIFY(results.isEmpty());
        rig.scheduler.advance(1ms);

        QCOMPARE(rig.permission.statusReads, statusReads + 2);
        QCOMPARE(results, QList<Status>{Status::denied});
        // One retry is the limit: a second denial is final and starts no further wait.
        rig.scheduler.advance(5s);
        QCOMPARE(rig.permission.statusReads, statusReads + 2);
    }

    void retryPicksUpAGrantInTheWait()
    {
        Rig rig;
        AppViewModel &viewModel = rig.start();
        QList<Status> results;

        viewModel.refreshSystemStatesWithInputMonitoringRetry([&](Status status) { results.append(status); });
        // 200 + 300 = 500 ms, so the grant falls inside the wait and the second read finds it. The
        // callback gets that one result, never the earlier denial.
        rig.scheduler.advance(200ms);
        rig.permission.status = Status::granted;
        rig.scheduler.advance(300ms);

        QCOMPARE(results, QList<Status>{Status::granted});
        QVERIFY(viewModel.isKeyboardMonitoring());
        QVERIFY(!viewModel.shouldShowInitialPermissionPrompt());
    }
};

QTEST_GUILESS_MAIN(AppViewModelPermissionTest)
#include "tst_AppViewModelPermission.moc"
