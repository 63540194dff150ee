#pragma once

#include "UI/Home/InputMonitoringGuideTrigger.h"
#include "UI/Home/DashboardSwitchTrack.h"
#include "UI/Shared/Presenter.h"
#include "UI/Shared/PresenterContext.h"

#include <QColor>
#include <QStringList>

// The dashboard sidebar's header, its status and permission sections and the two
// capsule switchers at its foot. The monitoring switch and the permission
// buttons open the dashboard's guide by asking for it with guideRequested().
class DashboardSidebarPresenter : public Presenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by HomeDashboardPresenter")

    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    Q_PROPERTY(QString runtimeText READ runtimeText NOTIFY changed)
    Q_PROPERTY(QString appIcon READ appIcon CONSTANT)
    Q_PROPERTY(QColor headerDotColor READ headerDotColor NOTIFY changed)

    Q_PROPERTY(QString statusSectionTitle READ statusSectionTitle NOTIFY changed)
    Q_PROPERTY(QString monitoringTitle READ monitoringTitle NOTIFY changed)
    Q_PROPERTY(bool isMonitoring READ isMonitoring NOTIFY changed)
    Q_PROPERTY(QColor monitoringDotColor READ monitoringDotColor NOTIFY changed)
    Q_PROPERTY(QColor switchOffTrack READ switchOffTrack NOTIFY changed)
    Q_PROPERTY(QString monitoringCaption READ monitoringCaption NOTIFY changed)
    Q_PROPERTY(QColor monitoringCaptionColor READ monitoringCaptionColor NOTIFY changed)
    Q_PROPERTY(QColor monitoringRowFill READ monitoringRowFill NOTIFY changed)
    Q_PROPERTY(QColor monitoringRowStroke READ monitoringRowStroke NOTIFY changed)
    Q_PROPERTY(QString volumeTitle READ volumeTitle NOTIFY changed)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY changed)
    Q_PROPERTY(QColor volumeDotColor READ volumeDotColor CONSTANT)
    Q_PROPERTY(QString soundTitle READ soundTitle NOTIFY changed)
    Q_PROPERTY(QString soundName READ soundName NOTIFY changed)
    Q_PROPERTY(QColor soundDotColor READ soundDotColor CONSTANT)

    Q_PROPERTY(QString permissionsSectionTitle READ permissionsSectionTitle NOTIFY changed)
    Q_PROPERTY(bool permissionGranted READ permissionGranted NOTIFY changed)
    Q_PROPERTY(QString permissionIcon READ permissionIcon NOTIFY changed)
    Q_PROPERTY(QColor permissionIconColor READ permissionIconColor NOTIFY changed)
    Q_PROPERTY(QString permissionStatusText READ permissionStatusText NOTIFY changed)
    Q_PROPERTY(QColor permissionStatusColor READ permissionStatusColor NOTIFY changed)
    Q_PROPERTY(QString permissionCaption READ permissionCaption NOTIFY changed)
    Q_PROPERTY(QColor permissionCaptionColor READ permissionCaptionColor CONSTANT)
    Q_PROPERTY(QColor permissionCardFill READ permissionCardFill NOTIFY changed)
    Q_PROPERTY(QColor permissionCardStroke READ permissionCardStroke NOTIFY changed)
    Q_PROPERTY(qreal permissionCardStrokeWidth READ permissionCardStrokeWidth NOTIFY changed)
    Q_PROPERTY(QColor permissionCardShadow READ permissionCardShadow NOTIFY changed)
    Q_PROPERTY(QString requestPermissionTitle READ requestPermissionTitle NOTIFY changed)
    Q_PROPERTY(QString refreshIcon READ refreshIcon CONSTANT)
    Q_PROPERTY(QString refreshName READ refreshName NOTIFY changed)

    Q_PROPERTY(QString appearanceCaption READ appearanceCaption NOTIFY changed)
    Q_PROPERTY(QStringList appearanceLabels READ appearanceLabels NOTIFY changed)
    Q_PROPERTY(int appearanceIndex READ appearanceIndex NOTIFY changed)
    Q_PROPERTY(QString languageCaption READ languageCaption NOTIFY changed)
    Q_PROPERTY(QStringList languageLabels READ languageLabels CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(QColor selectionPillStart READ selectionPillStart CONSTANT)
    Q_PROPERTY(QColor selectionPillEnd READ selectionPillEnd CONSTANT)
    Q_PROPERTY(QColor selectionPillShadow READ selectionPillShadow CONSTANT)

public:
    Q_INVOKABLE explicit DashboardSidebarPresenter(PresenterContext *context);

    QColor switchOffTrack() const { return dashboardSwitchOffTrack(theme()); }

    QString appName() const;
    QString runtimeText() const;
    static QString appIcon();
    QColor headerDotColor() const;

    QString statusSectionTitle() const;
    QString monitoringTitle() const;
    // The switch shows whether the key tap runs, not the stored sound switch.
    bool isMonitoring() const;
    QColor monitoringDotColor() const;
    QString monitoringCaption() const;
    QColor monitoringCaptionColor() const;
    QColor monitoringRowFill() const;
    QColor monitoringRowStroke() const;
    QString volumeTitle() const;
    QString volumeText() const;
    static QColor volumeDotColor();
    QString soundTitle() const;
    QString soundName() const;
    static QColor soundDotColor();

    QString permissionsSectionTitle() const;
    bool permissionGranted() const;
    QString permissionIcon() const;
    QColor permissionIconColor() const;
    QString permissionStatusText() const;
    QColor permissionStatusColor() const;
    // Empty while the permission is granted.
    QString permissionCaption() const;
    static QColor permissionCaptionColor();
    QColor permissionCardFill() const;
    QColor permissionCardStroke() const;
    qreal permissionCardStrokeWidth() const;
    QColor permissionCardShadow() const;
    QString requestPermissionTitle() const;
    static QString refreshIcon();
    QString refreshName() const;

    QString appearanceCaption() const;
    QStringList appearanceLabels() const;
    int appearanceIndex() const;
    QString languageCaption() const;
    static QStringList languageLabels();
    int languageIndex() const;
    static QColor selectionPillStart();
    static QColor selectionPillEnd();
    static QColor selectionPillShadow();

    // Switching monitoring on without the permission opens the guide and writes
    // nothing; otherwise the sound switch is stored on a later turn.
    Q_INVOKABLE void setMonitoring(bool on);
    // Opens the guide; the guide's own button requests the permission.
    Q_INVOKABLE void requestPermission();
    // Refreshes with one retry, then opens the guide if the permission is missing.
    Q_INVOKABLE void refresh();
    // Segments in the order of the labels. The stored value changes on a later
    // turn, and only when it differs.
    Q_INVOKABLE void selectAppearance(int index);
    Q_INVOKABLE void selectLanguage(int index);

signals:
    void guideRequested(InputMonitoringGuideTrigger trigger);
};
