/*
 * Runs the dashboard's permission guide and creates the presenters for the pieces of the window.
 * Requests for the guide come from the sidebar's signal or from windowShown() and meet in
 * showGuide(); dismissGuide() and authorize() close it. Two fields carry its state: an optional
 * trigger that tells whether it is open, and a plain one that keeps the last reason.
 */
#include "UI/Home/HomeDashboardPresenter.h"

#include "Core/AppState/AppViewModel.h"

#include <algorithm>

using Trigger = InputMonitoringGuideTrigger;

HomeDashboardPresenter::HomeDashboardPresenter(PresenterContext *context)
    : Presenter(context),
      m_sidebar(new DashboardSidebarPresenter(context)),
      m_behavior(new SidebarBehaviorPresenter(context)),
      m_heroCard(new HeroCardPresenter(context)),
      m_soundStudio(new SoundStudioPresenter(context))
{
    // The members are raw pointers; taking each piece as a QObject child is what deletes it
    // together with this presenter.
    for (Presenter *piece : std::initializer_list<Presenter *>{m_sidebar, m_behavior, m_heroCard, m_soundStudio})
        piece->setParent(this);
    connect(m_sidebar, &DashboardSidebarPresenter::guideRequested, this, &HomeDashboardPresenter::showGuide);
}

void HomeDashboardPresenter::windowShown()
{
    viewModel().refreshSystemStates();
    // Asked after the refresh, so the answer can take the new reading into account.
    if (viewModel().shouldShowInitialPermissionPrompt()) {
        viewModel().markInitialPermissionPromptShown();
        showGuide(Trigger::initialSetup);
    }
}

void HomeDashboardPresenter::showGuide(InputMonitoringGuideTrigger trigger)
{
    // An empty optional equals no trigger, so a closed guide opens for any reason. An open one is
    // left alone for the same reason and changes its texts for a different one.
    if (guideTrigger == trigger)
        return;
    guideTrigger = trigger;
    shownTrigger = trigger;
    emit changed();
}

void HomeDashboardPresenter::dismissGuide()
{
    if (!guideTrigger)
        return;
    // Only the optional is cleared. shownTrigger stays, so a guide opened by
    // afterRefreshPermissionMissing still reads its OK title while it fades out.
    guideTrigger.reset();
    emit changed();
}

void HomeDashboardPresenter::authorize()
{
    // Closed first: should the request flow ask for the guide again, this dismissal cannot close
    // the new one.
    dismissGuide();
    viewModel().requestInputMonitoringPermission();
}

QString HomeDashboardPresenter::inputMonitoringGuideTitle(InputMonitoringGuideTrigger trigger) const
{
    return text(trigger == Trigger::initialSetup ? L10nKey::initialPermissionPromptTitle
                                                 : L10nKey::inputMonitoringNeeded);
}

QString HomeDashboardPresenter::inputMonitoringGuideSubtitle(InputMonitoringGuideTrigger trigger) const
{
    return text(trigger == Trigger::initialSetup ? L10nKey::initialPermissionPromptSubtitle
                                                 : L10nKey::monitoringInactive);
}

QString HomeDashboardPresenter::inputMonitoringGuideSecondaryButtonTitle(InputMonitoringGuideTrigger trigger) const
{
    switch (trigger) {
    case Trigger::initialSetup:
        return text(L10nKey::later);
    case Trigger::beforeRequestPermission:
        return text(L10nKey::cancel);
    case Trigger::afterRefreshPermissionMissing:
        return text(L10nKey::ok);
    }
    return {};
}

QString HomeDashboardPresenter::guideTitle() const
{
    return inputMonitoringGuideTitle(shownTrigger);
}

QString HomeDashboardPresenter::guideSubtitle() const
{
    return inputMonitoringGuideSubtitle(shownTrigger);
}

QString HomeDashboardPresenter::guideSecondaryButtonTitle() const
{
    return inputMonitoringGuideSecondaryButtonTitle(shownTrigger);
}

QString HomeDashboardPresenter::guideText() const
{
    return text(L10nKey::inputMonitoringPermissionGuide);
}

QString HomeDashboardPresenter::guideAuthorizeTitle() const
{
    return text(L10nKey::goAuthorize);
}

QString HomeDashboardPresenter::guideCloseName() const
{
    // The close button shows only a cross; it does what Cancel says.
    return text(L10nKey::cancel);
}

QSize HomeDashboardPresenter::minimumWindowSize(QSize available)
{
    // Each side is bounded on its own: an available 1024 by 0 gives 1024 by 820, the width cut to
    // the area and the unknown height left at the content's.
    const auto bound = [](int wanted, int area) { return area > 0 ? std::min(wanted, area) : wanted; };
    return {bound(minimumContentSize().width(), available.width()),
            bound(minimumContentSize().height(), available.height())};
}
