#pragma once

#include "UI/Home/DashboardSwitchTrack.h"
#include "UI/Shared/QuietHoursPresenter.h"
#include "UI/Shared/PresenterContext.h"

#include <QColor>

// The sidebar's behaviour section: launch at login, and the daily quiet hours
// with their summary and, while they are on, their start and end.
class SidebarBehaviorPresenter : public QuietHoursPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by HomeDashboardPresenter")

    Q_PROPERTY(QString behaviorSectionTitle READ behaviorSectionTitle NOTIFY changed)
    Q_PROPERTY(QString launchAtLoginTitle READ launchAtLoginTitle NOTIFY changed)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY changed)
    Q_PROPERTY(QColor switchOffTrack READ switchOffTrack NOTIFY changed)
    Q_PROPERTY(QColor launchAtLoginDotColor READ launchAtLoginDotColor NOTIFY changed)
    Q_PROPERTY(QColor quietHoursDotOnColor READ quietHoursDotOnColor CONSTANT)
    Q_PROPERTY(QColor quietHoursDotOffColor READ quietHoursDotOffColor NOTIFY changed)
    Q_PROPERTY(QString quietHoursSummary READ quietHoursSummary NOTIFY changed)
    Q_PROPERTY(QColor quietHoursSummaryColor READ quietHoursSummaryColor NOTIFY changed)

public:
    Q_INVOKABLE explicit SidebarBehaviorPresenter(PresenterContext *context);

    QColor switchOffTrack() const { return dashboardSwitchOffTrack(theme()); }

    QString behaviorSectionTitle() const;
    QString launchAtLoginTitle() const;
    bool launchAtLogin() const;
    QColor launchAtLoginDotColor() const;
    // The dot while quiet hours are on and off; the view eases between the two
    // over 0.2 s when the stored switch changes.
    static QColor quietHoursDotOnColor();
    QColor quietHoursDotOffColor() const;
    // While quiet hours are on, when they run and whether they are in force now;
    // "Off" otherwise.
    QString quietHoursSummary() const;
    QColor quietHoursSummaryColor() const;

    // Assigned at once.
    Q_INVOKABLE void setLaunchAtLogin(bool on);
};
