#pragma once

#include "UI/Home/DashboardSidebarPresenter.h"
#include "UI/Home/HeroCardPresenter.h"
#include "UI/Home/InputMonitoringGuideTrigger.h"
#include "UI/Home/SidebarBehaviorPresenter.h"
#include "UI/Home/SoundStudioPresenter.h"
#include "UI/Shared/Presenter.h"
#include "UI/Shared/PresenterContext.h"

#include <QSize>

#include <optional>

// The dashboard window's frame: what runs each time the window is shown, the
// Input Monitoring guide that lies over both cards, and the presenters of the
// cards' pieces, which live as long as this one.
class HomeDashboardPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the application for each opening of the dashboard")
    Q_PROPERTY(DashboardSidebarPresenter *sidebar READ sidebar CONSTANT)
    Q_PROPERTY(SidebarBehaviorPresenter *behavior READ behavior CONSTANT)
    Q_PROPERTY(HeroCardPresenter *heroCard READ heroCard CONSTANT)
    Q_PROPERTY(SoundStudioPresenter *soundStudio READ soundStudio CONSTANT)
    Q_PROPERTY(bool guideShown READ guideShown NOTIFY changed)
    Q_PROPERTY(QString guideTitle READ guideTitle NOTIFY changed)
    Q_PROPERTY(QString guideSubtitle READ guideSubtitle NOTIFY changed)
    Q_PROPERTY(QString guideText READ guideText NOTIFY changed)
    Q_PROPERTY(QString guideSecondaryButtonTitle READ guideSecondaryButtonTitle NOTIFY changed)
    Q_PROPERTY(QString guideAuthorizeTitle READ guideAuthorizeTitle NOTIFY changed)
    Q_PROPERTY(QString guideCloseName READ guideCloseName NOTIFY changed)
    Q_PROPERTY(QString guideIcon READ guideIcon CONSTANT)
    Q_PROPERTY(QString guideCloseIcon READ guideCloseIcon CONSTANT)
    Q_PROPERTY(QSize minimumContentSize READ minimumContentSize CONSTANT)

public:
    // The content is never laid out smaller than this.
    static constexpr QSize minimumContentSize() { return {1120, 820}; }

    Q_INVOKABLE explicit HomeDashboardPresenter(PresenterContext *context);

    DashboardSidebarPresenter *sidebar() const { return m_sidebar; }
    SidebarBehaviorPresenter *behavior() const { return m_behavior; }
    HeroCardPresenter *heroCard() const { return m_heroCard; }
    SoundStudioPresenter *soundStudio() const { return m_soundStudio; }

    // Each time the window is shown: re-reads the system states, and on the first
    // run without the permission opens the guide, once per settings record.
    Q_INVOKABLE void windowShown();

    std::optional<InputMonitoringGuideTrigger> inputMonitoringGuideTrigger() const { return guideTrigger; }
    void showGuide(InputMonitoringGuideTrigger trigger);
    // The scrim, the close button and the secondary button: close, and nothing else.
    Q_INVOKABLE void dismissGuide();
    // The guide's primary button: closes the guide, then starts the request flow.
    Q_INVOKABLE void authorize();

    bool guideShown() const { return guideTrigger.has_value(); }
    QString inputMonitoringGuideTitle(InputMonitoringGuideTrigger trigger) const;
    QString inputMonitoringGuideSubtitle(InputMonitoringGuideTrigger trigger) const;
    QString inputMonitoringGuideSecondaryButtonTitle(InputMonitoringGuideTrigger trigger) const;
    // Of the open guide, or, while it fades out, of the one last open.
    QString guideTitle() const;
    QString guideSubtitle() const;
    QString guideSecondaryButtonTitle() const;
    QString guideText() const;
    QString guideAuthorizeTitle() const;
    QString guideCloseName() const;
    static QString guideIcon() { return QStringLiteral("checkmark.shield.fill"); }
    static QString guideCloseIcon() { return QStringLiteral("xmark"); }

    // The window's minimum: the content's where the screen's available area holds
    // it, else that area (the cards then scroll). An unknown area (0) holds it.
    Q_INVOKABLE static QSize minimumWindowSize(QSize available);

private:
    DashboardSidebarPresenter *m_sidebar;
    SidebarBehaviorPresenter *m_behavior;
    HeroCardPresenter *m_heroCard;
    SoundStudioPresenter *m_soundStudio;
    std::optional<InputMonitoringGuideTrigger> guideTrigger;
    InputMonitoringGuideTrigger shownTrigger = InputMonitoringGuideTrigger::initialSetup;
};
