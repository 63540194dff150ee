#include "UI/Home/SidebarBehaviorPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Shared/ColorValues.h"


SidebarBehaviorPresenter::SidebarBehaviorPresenter(PresenterContext *context) : QuietHoursPresenter(context) {}

QString SidebarBehaviorPresenter::behaviorSectionTitle() const
{
    return text(L10nKey::sectionBehavior).toUpper();
}

QString SidebarBehaviorPresenter::launchAtLoginTitle() const
{
    return text(L10nKey::launchAtLogin);
}

bool SidebarBehaviorPresenter::launchAtLogin() const
{
    return settings().launchAtLogin;
}

QColor SidebarBehaviorPresenter::launchAtLoginDotColor() const
{
    return srgb(0.95, 0.56, 0.62, launchAtLogin() ? 1.0 : 0.4);
}

QColor SidebarBehaviorPresenter::quietHoursDotOnColor()
{
    return srgb(0.34, 0.42, 0.92);
}

QColor SidebarBehaviorPresenter::quietHoursDotOffColor() const
{
    return theme().textTertiary;
}

QString SidebarBehaviorPresenter::quietHoursSummary() const
{
    return quietHoursEnabled() ? quietHoursSummaryText() : text(L10nKey::doNotDisturbOff);
}

QColor SidebarBehaviorPresenter::quietHoursSummaryColor() const
{
    if (!quietHoursEnabled())
        return theme().textTertiary;
    return quietHoursActiveNow() ? srgb(0.9, 0.47, 0.24) : theme().textSecondary;
}

void SidebarBehaviorPresenter::setLaunchAtLogin(bool on)
{
    AppSettings changed = settings();
    changed.launchAtLogin = on;
    viewModel().setSettings(changed);
}

