/*
 * Runs the view model on the real services: a first start must show the default settings, and a
 * second must find the changes saved by the first.
 */
#include "Core/AppState/AppViewModel.h"

#include "../../TestSession.h"

#include <QTest>

#include <memory>

// The parameterless view model on the real services, in the test's private session.
class AppViewModelDefaultsTest : public QObject {
    Q_OBJECT

private slots:
    // It stores settings and a launch-at-login entry for the user.
    void initTestCase()
    {
        // Checked first, since Qt Test skips the other test functions when initTestCase fails.
        QVERIFY2(inPrivateTestSession(), "run it under tests/harness/with-servers, which gives it a private HOME");
    }

    void startsFromTheDefaultsAndKeepsChanges()
    {
        auto viewModel = std::make_unique<AppViewModel>();
        QCOMPARE(viewModel->settings(), AppSettings::defaultSettings());
        QCOMPARE(viewModel->launchAtLoginState(), LaunchAtLoginState::enabled);
        QCOMPARE(viewModel->isKeyboardMonitoring(),
                 viewModel->inputMonitoringStatus() == InputMonitoringPermissionStatus::granted);

        AppSettings changed = viewModel->settings();
        changed.masterVolume = 0.55;
        changed.spaceSpecialSoundID = std::nullopt;
        viewModel->setSettings(changed);
        // The first view model is destroyed before the second is built, so the changed record has
        // to come from storage.
        viewModel.reset();

        viewModel = std::make_unique<AppViewModel>();
        QCOMPARE(viewModel->settings(), changed);
    }
};

QTEST_MAIN(AppViewModelDefaultsTest)
#include "tst_AppViewModelDefaults.moc"
