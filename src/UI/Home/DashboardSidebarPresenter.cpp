/*
 * Turns the view model's state and the settings into the texts, colours and indexes the sidebar
 * shows, and turns its clicks into setting changes or requests for the guide. Nothing is stored
 * here: each getter computes its answer when called. Two conditions, isMonitoring() and
 * permissionGranted(), choose between the calm and the alert look. Actions that meet a missing
 * permission emit guideRequested() with a trigger saying why, and leave the guide itself to the
 * receiver.
 */
#include "UI/Home/DashboardSidebarPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Shared/ColorValues.h"
#include "UI/Shared/PercentText.h"

#include <QPointer>

#include <algorithm>

namespace {

const QColor monitoringOnColor = srgb(0.34, 0.42, 0.92);
const QColor alertRed = srgb(0.92, 0.35, 0.42);
const QColor permissionBlue = srgb(0.38, 0.44, 0.95);

// Scales the colour's own alpha instead of replacing it: an alpha of 0.5 at opacity 0.3 becomes
// 0.15.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

} // namespace

DashboardSidebarPresenter::DashboardSidebarPresenter(PresenterContext *context) : Presenter(context) {}

QString DashboardSidebarPresenter::appName() const
{
    return text(L10nKey::appName);
}

QString DashboardSidebarPresenter::runtimeText() const
{
    return text(L10nKey::runtime);
}

QString DashboardSidebarPresenter::appIcon()
{
    return QStringLiteral("thrumwicks");
}

// Green while monitoring runs, where the dot in the monitoring row is blue; both turn red when it
// stops.
QColor DashboardSidebarPresenter::headerDotColor() const
{
    return isMonitoring() ? srgb(0.34, 0.70, 0.42) : alertRed;
}

QString DashboardSidebarPresenter::statusSectionTitle() const
{
    // Upper case leaves Chinese characters as they are, so both languages can take the same path.
    return text(L10nKey::sectionStatus).toUpper();
}

QString DashboardSidebarPresenter::monitoringTitle() const
{
    return text(L10nKey::monitoring);
}

// The header dot and the monitoring row's dot, caption, fill and outline all follow this one
// answer, so they cannot disagree.
bool DashboardSidebarPresenter::isMonitoring() const
{
    return viewModel().isKeyboardMonitoring();
}

QColor DashboardSidebarPresenter::monitoringDotColor() const
{
    return isMonitoring() ? monitoringOnColor : withOpacity(alertRed, 0.85);
}

QString DashboardSidebarPresenter::monitoringCaption() const
{
    return text(isMonitoring() ? L10nKey::monitoringActive : L10nKey::monitoringInactive);
}

QColor DashboardSidebarPresenter::monitoringCaptionColor() const
{
    // The alert text has a darker red of its own, not the alertRed of the dot and the row.
    return isMonitoring() ? theme().textSecondary : srgb(0.82, 0.25, 0.32);
}

QColor DashboardSidebarPresenter::monitoringRowFill() const
{
    return isMonitoring() ? theme().surfaceFill : withOpacity(alertRed, 0.10);
}

QColor DashboardSidebarPresenter::monitoringRowStroke() const
{
    // While monitoring runs the outline is invisible; otherwise it is a stronger tint of the same
    // red that fills the row.
    return isMonitoring() ? QColor(Qt::transparent) : withOpacity(alertRed, 0.30);
}

QString DashboardSidebarPresenter::volumeTitle() const
{
    return text(L10nKey::masterVolume);
}

QString DashboardSidebarPresenter::volumeText() const
{
    return percentText(settings().masterVolume);
}

QColor DashboardSidebarPresenter::volumeDotColor()
{
    return srgb(0.94, 0.67, 0.44, 0.85);
}

QString DashboardSidebarPresenter::soundTitle() const
{
    return text(L10nKey::currentSoundPack);
}

QString DashboardSidebarPresenter::soundName() const
{
    // Names the sound the view model reports as effective, not an ID read from the settings.
    return soundDisplayName(viewModel().effectiveSelectedSoundID());
}

QColor DashboardSidebarPresenter::soundDotColor()
{
    return srgb(0.38, 0.44, 0.95, 0.85);
}

QString DashboardSidebarPresenter::permissionsSectionTitle() const
{
    return text(L10nKey::sectionPermissions).toUpper();
}

// Any status but granted counts as missing. The permission card's look and the check in
// setMonitoring() both rest on this.
bool DashboardSidebarPresenter::permissionGranted() const
{
    return viewModel().inputMonitoringStatus() == InputMonitoringPermissionStatus::granted;
}

QString DashboardSidebarPresenter::permissionIcon() const
{
    return permissionGranted() ? QStringLiteral("checkmark.shield.fill")
                               : QStringLiteral("exclamationmark.triangle.fill");
}

QColor DashboardSidebarPresenter::permissionIconColor() const
{
    return permissionGranted() ? permissionBlue : alertRed;
}

QString DashboardSidebarPresenter::permissionStatusText() const
{
    return text(permissionGranted() ? L10nKey::inputMonitoringGranted : L10nKey::inputMonitoringNeeded);
}

QColor DashboardSidebarPresenter::permissionStatusColor() const
{
    return permissionGranted() ? theme().textPrimary : srgb(0.78, 0.22, 0.28);
}

QString DashboardSidebarPresenter::permissionCaption() const
{
    if (permissionGranted())
        return {};
    // These sentences are written here, not looked up with text(), so any language other than
    // simplified Chinese gets the English one.
    return settings().preferredLanguage == AppLanguage::chineseSimplified
               ? QStringLiteral("授权后才能监听键盘并播放音效")
               : QStringLiteral("Required for keyboard monitoring & sound");
}

QColor DashboardSidebarPresenter::permissionCaptionColor()
{
    return srgb(0.78, 0.30, 0.34, 0.85);
}

QColor DashboardSidebarPresenter::permissionCardFill() const
{
    if (permissionGranted())
        return theme().surfaceFill;
    // The dark theme uses a thin tint of the alert red; the light theme has its own pale pink.
    return theme().isDark ? withOpacity(alertRed, 0.16) : srgb(0.96, 0.88, 0.89, 0.75);
}

QColor DashboardSidebarPresenter::permissionCardStroke() const
{
    // When granted, permissionIconColor() is the blue, so the outline is a faint blue; when
    // missing, it is a red one that permissionCardStrokeWidth() also makes thicker.
    return permissionGranted() ? withOpacity(permissionIconColor(), 0.2) : withOpacity(alertRed, 0.45);
}

qreal DashboardSidebarPresenter::permissionCardStrokeWidth() const
{
    return permissionGranted() ? 1 : 1.5;
}

QColor DashboardSidebarPresenter::permissionCardShadow() const
{
    return permissionGranted() ? QColor(Qt::transparent) : withOpacity(alertRed, 0.18);
}

QString DashboardSidebarPresenter::requestPermissionTitle() const
{
    return text(L10nKey::requestPermission);
}

QString DashboardSidebarPresenter::refreshIcon()
{
    return QStringLiteral("arrow.clockwise");
}

QString DashboardSidebarPresenter::refreshName() const
{
    return text(L10nKey::refresh);
}

QString DashboardSidebarPresenter::appearanceCaption() const
{
    return text(L10nKey::appearance);
}

// The order has to match allAppAppearances, because appearanceIndex() and selectAppearance() treat
// a segment's position as an index into that list.
QStringList DashboardSidebarPresenter::appearanceLabels() const
{
    return {text(L10nKey::appearanceAuto), text(L10nKey::appearanceLight), text(L10nKey::appearanceDark)};
}

int DashboardSidebarPresenter::appearanceIndex() const
{
    // The distance from the start of the list is the index. A value not in the list would give the
    // list's size, one past the last valid index.
    return int(std::find(allAppAppearances.begin(), allAppAppearances.end(), settings().preferredAppearance) -
               allAppAppearances.begin());
}

QString DashboardSidebarPresenter::languageCaption() const
{
    return text(L10nKey::language);
}

// Positions pair with allAppLanguages, as selectLanguage() looks the chosen index up there; a new
// language needs its label at the same place.
QStringList DashboardSidebarPresenter::languageLabels()
{
    // Each language in its own words, whatever the current one.
    return {QStringLiteral("English"), QStringLiteral("中文")};
}

int DashboardSidebarPresenter::languageIndex() const
{
    return int(std::find(allAppLanguages.begin(), allAppLanguages.end(), settings().preferredLanguage) -
               allAppLanguages.begin());
}

QColor DashboardSidebarPresenter::selectionPillStart()
{
    return srgb(0.40, 0.44, 0.95);
}

QColor DashboardSidebarPresenter::selectionPillEnd()
{
    return srgb(0.34, 0.50, 0.94);
}

QColor DashboardSidebarPresenter::selectionPillShadow()
{
    return srgb(0.30, 0.37, 0.85, 0.30);
}

void DashboardSidebarPresenter::setMonitoring(bool on)
{
    // Only switching on needs the permission; switching off always goes on to the setting.
    if (on && !permissionGranted()) {
        emit guideRequested(InputMonitoringGuideTrigger::beforeRequestPermission);
        return;
    }
    // This changes the sound setting, while the switch displays isMonitoring(), which is read from
    // the view model's monitoring state.
    updateSettings([on](AppSettings &settings) { settings.isSoundEnabled = on; });
}

void DashboardSidebarPresenter::requestPermission()
{
    // The same trigger as when setMonitoring() is held back, so the receiver cannot tell the two
    // apart.
    emit guideRequested(InputMonitoringGuideTrigger::beforeRequestPermission);
}

void DashboardSidebarPresenter::refresh()
{
    // The retry answers after the window may have closed.
    viewModel().refreshSystemStatesWithInputMonitoringRetry([self = QPointer(this)](auto status) {
        // The QPointer turns null once the presenter is destroyed, and a late answer is then
        // dropped. The status handed to the callback decides, not a new call to
        // permissionGranted().
        if (self && status != InputMonitoringPermissionStatus::granted)
            emit self->guideRequested(InputMonitoringGuideTrigger::afterRefreshPermissionMissing);
    });
}

void DashboardSidebarPresenter::selectAppearance(int index)
{
    // An index outside the list, such as -1 for no selection, is ignored and leaves the setting
    // alone.
    if (index < 0 || index >= int(allAppAppearances.size()))
        return;
    const AppAppearance appearance = allAppAppearances[size_t(index)];
    // The value is captured by copy because the write runs after this method has returned.
    writeSettingLater([appearance](AppSettings &settings) { settings.preferredAppearance = appearance; });
}

// Works like selectAppearance(): the index is checked and turned into a language now, and only the
// write waits.
void DashboardSidebarPresenter::selectLanguage(int index)
{
    if (index < 0 || index >= int(allAppLanguages.size()))
        return;
    const AppLanguage language = allAppLanguages[size_t(index)];
    writeSettingLater([language](AppSettings &settings) { settings.preferredLanguage = language; });
}
