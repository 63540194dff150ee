/*
 * Holds the settings window's selected tab and owns the presenters of both pages. Showing the
 * window refreshes the system states through the view model, while switching to the System tab
 * refreshes them through that page's presenter.
 */
#include "UI/Settings/SettingsPresenter.h"

#include "Core/AppState/AppViewModel.h"

SettingsPresenter::SettingsPresenter(PresenterContext *context)
    : Presenter(context), soundPresenter(context), systemPresenter(context)
{
}

void SettingsPresenter::setUpdateCheck(std::function<void()> check)
{
    systemPresenter.setUpdateCheck(std::move(check));
}

QString SettingsPresenter::soundTabTitle() const
{
    return text(L10nKey::soundTab);
}

QString SettingsPresenter::soundTabIconName() const
{
    return QStringLiteral("speaker.wave.2");
}

QString SettingsPresenter::systemTabTitle() const
{
    return text(L10nKey::systemTab);
}

QString SettingsPresenter::systemTabIconName() const
{
    return QStringLiteral("desktopcomputer");
}

void SettingsPresenter::appeared()
{
    viewModel().refreshSystemStates();
}

void SettingsPresenter::selectTab(int index)
{
    // Unknown indexes and the tab already shown are ignored, so choosing System twice in a row
    // refreshes once.
    if ((index != soundTab && index != systemTab) || index == tab)
        return;
    tab = index;
    // Sent after tab is set, so bindings that read it again get the new page.
    emit changed();
    // The System tab appears: its states are read again.
    if (tab == systemTab)
        systemPresenter.refresh();
}
