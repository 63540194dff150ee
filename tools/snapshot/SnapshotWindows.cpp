#include "SnapshotWindows.h"

#include "ViewRig.h"
#include "UI/Shared/QmlEngineSetup.h"

// To add a window: one line with its view, its presenter, its size and a point
// where its background shows; a state to show goes in its initial properties or
// its prepare step.
const QList<SnapshotWindow> &snapshotWindows()
{
    using enum SnapshotWindow::Background;
    static const QList<SnapshotWindow> windows{
        {u"dashboard"_qs, QmlEngineSetup::viewUrl(u"UI/Home/HomeDashboardView.qml"), u"HomeDashboardPresenter"_qs,
         {1240, 820}, {0.005, 0.005}, theme},
        // A first opening without the permission: the guide is open.
        {u"dashboard-guide"_qs, QmlEngineSetup::viewUrl(u"UI/Home/HomeDashboardView.qml"), u"HomeDashboardPresenter"_qs,
         {1240, 820}, {0.005, 0.005}, themeUnderScrim, {}, [](ViewRig &rig) { rig.setPermissionGranted(false); }},
        {u"styles"_qs, QUrl(u"qrc:/snapshot/StyleGallery.qml"_qs), u"Presenter"_qs, {900, 620}, {0.01, 0.01}, theme},
        {u"panel"_qs, QmlEngineSetup::viewUrl(u"UI/MenuBar/MenuBarContentView.qml"), u"MenuBarContentPresenter"_qs,
         {344, 0}, {0.003, 0.003}, theme},
        // Sounds off and the permission missing: both tags orange.
        {u"panel-off"_qs, QmlEngineSetup::viewUrl(u"UI/MenuBar/MenuBarContentView.qml"), u"MenuBarContentPresenter"_qs,
         {344, 0}, {0.003, 0.003}, theme, {}, [](ViewRig &rig) {
             rig.setPermissionGranted(false);
             rig.setSetting(u"isSoundEnabled"_qs, false);
         }},
        {u"settings-sound"_qs, QmlEngineSetup::viewUrl(u"UI/Settings/SettingsView.qml"), u"SettingsPresenter"_qs,
         {660, 460}, {0.5, 0.005}, glass},
        {u"settings-system"_qs, QmlEngineSetup::viewUrl(u"UI/Settings/SettingsView.qml"), u"SettingsPresenter"_qs,
         {660, 1080}, {0.5, 0.005}, glass, {{u"openingTab"_qs, u"system"_qs}}},
        // The permission missing, the login item waiting for approval, quiet hours in force at the rig's noon.
        {u"settings-system-attention"_qs, QmlEngineSetup::viewUrl(u"UI/Settings/SettingsView.qml"),
         u"SettingsPresenter"_qs, {660, 1080}, {0.5, 0.005}, glass, {{u"openingTab"_qs, u"system"_qs}},
         [](ViewRig &rig) {
             rig.rig().launchAtLogin.state = LaunchAtLoginState::requiresApproval;
             rig.setPermissionGranted(false);
             rig.setSetting(u"doNotDisturbStartMinutes"_qs, 11 * 60);
             rig.setSetting(u"doNotDisturbEndMinutes"_qs, 13 * 60 + 30);
             rig.setSetting(u"isDoNotDisturbEnabled"_qs, true);
         }},
    };
    return windows;
}
