#include "Core/AppState/AppViewModel.h"

#include <QTest>

#include <memory>

// The parameterless view model on the real services, in the test's private session.
class AppViewModelDefaultsTest : public QObject {
    Q_OBJECT

private slots:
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
        viewModel.reset();

        viewModel = std::make_unique<AppViewModel>();
        QCOMPARE(viewModel->settings(), changed);
    }
};

QTEST_MAIN(AppViewModelDefaultsTest)
#include "tst_AppViewModelDefaults.moc"
