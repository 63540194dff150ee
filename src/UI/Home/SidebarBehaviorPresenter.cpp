/*
 * Turns the settings record into the texts, colours and times of the sidebar's behaviour section,
 * and writes the user's changes back. The getters keep no state: they read the settings, theme or
 * clock at each call, so the view relies on the changed signal to read them again. Quiet hours are
 * stored as minutes after midnight, which the getters split into hour and minute and the setters
 * join again.
 */
#include "UI/Home/SidebarBehaviorPresenter.h"

#include "Core/AppState/AppViewModel.h"
#include "UI/Shared/ColorValues.h"

#include <QLocale>
#include <QTime>

SidebarBehaviorPresenter::SidebarBehaviorPresenter(PresenterContext *context) : Presenter(context) {}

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

QString SidebarBehaviorPresenter::quietHoursTitle() const
{
    return text(L10nKey::doNotDisturbSchedule);
}

bool SidebarBehaviorPresenter::quietHoursEnabled() const
{
    return settings().isDoNotDisturbEnabled;
}

QColor SidebarBehaviorPresenter::quietHoursDotOnColor()
{
    return srgb(0.34, 0.42, 0.92);
}

QColor SidebarBehaviorPresenter::quietHoursDotOffColor() const
{
    return theme().textTertiary;
}

bool SidebarBehaviorPresenter::quietHoursActiveNow() const
{
    // The switch is tested first, so the schedule is not consulted while quiet hours are off.
    return settings().isDoNotDisturbEnabled && viewModel().isDoNotDisturbActive(now());
}

QString SidebarBehaviorPresenter::quietHoursSummary() const
{
    if (!quietHoursEnabled())
        return text(L10nKey::doNotDisturbOff);
    const QString format =
        text(quietHoursActiveNow() ? L10nKey::doNotDisturbSummaryActiveFormat : L10nKey::doNotDisturbSummaryFormat);
    // Each placeholder in turn, so that a time's own text is never read as one.
    const QString start = timeText(settings().doNotDisturbStartMinutes);
    const QString end = timeText(settings().doNotDisturbEndMinutes);
    // For a format "%@ to %@", first is 0 and the search from 2 finds second at 6; the middle
    // piece is then the 4 characters " to ", and nothing is left after the end time.
    const qsizetype first = format.indexOf(u"%@");
    const qsizetype second = first < 0 ? -1 : format.indexOf(u"%@", first + 2);
    // Also reached when the first placeholder is missing. A format with fewer than two is returned
    // as it stands, without any time.
    if (second < 0)
        return format;
    return format.left(first) + start + format.mid(first + 2, second - first - 2) + end + format.mid(second + 2);
}

QColor SidebarBehaviorPresenter::quietHoursSummaryColor() const
{
    if (!quietHoursEnabled())
        return theme().textTertiary;
    // Orange marks quiet hours in force now; the theme's secondary text colour marks them as on
    // but outside their time.
    return quietHoursActiveNow() ? srgb(0.9, 0.47, 0.24) : theme().textSecondary;
}

QString SidebarBehaviorPresenter::startTitle() const
{
    return text(L10nKey::doNotDisturbStart);
}

QString SidebarBehaviorPresenter::endTitle() const
{
    return text(L10nKey::doNotDisturbEnd);
}

// Whole hours of the stored minutes, with the remainder in startMinute(): 1350 gives 22 and 30.
int SidebarBehaviorPresenter::startHour() const
{
    return int(settings().doNotDisturbStartMinutes / 60);
}

int SidebarBehaviorPresenter::startMinute() const
{
    return int(settings().doNotDisturbStartMinutes % 60);
}

int SidebarBehaviorPresenter::endHour() const
{
    return int(settings().doNotDisturbEndMinutes / 60);
}

int SidebarBehaviorPresenter::endMinute() const
{
    return int(settings().doNotDisturbEndMinutes % 60);
}

bool SidebarBehaviorPresenter::uses24HourClock() const
{
    return settings().preferredLanguage == AppLanguage::chineseSimplified;
}

QString SidebarBehaviorPresenter::timeText(qint64 minutesSinceMidnight) const
{
    // QTime takes 0 to 1439 minutes here; 1440 would make hour 24, which is not a valid time.
    const QTime time(int(minutesSinceMidnight / 60), int(minutesSinceMidnight % 60));
    if (uses24HourClock())
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)
            .toString(time, QStringLiteral("HH:mm"));
    // The locale is named outright, so the AM or PM text follows the chosen language and not the
    // system's.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("h:mm AP"));
}

void SidebarBehaviorPresenter::setLaunchAtLogin(bool on)
{
    // A copy of the whole record is changed and assigned, so the other settings keep their values.
    // The local name hides the changed signal within this method.
    AppSettings changed = settings();
    changed.launchAtLogin = on;
    viewModel().setSettings(changed);
}

void SidebarBehaviorPresenter::setQuietHoursEnabled(bool on)
{
    // The value is captured by copy because the change runs on a later turn, when this call's
    // argument is gone.
    updateSettings([on](AppSettings &settings) { settings.isDoNotDisturbEnabled = on; });
}

void SidebarBehaviorPresenter::setQuietHoursStart(int hour, int minute)
{
    // Hour 22 and minute 30 become 1350, the form that startHour() and startMinute() split again.
    const qint64 minutes = minutesSinceMidnight(hour, minute);
    updateSettings([minutes](AppSettings &settings) { settings.doNotDisturbStartMinutes = minutes; });
}

void SidebarBehaviorPresenter::setQuietHoursEnd(int hour, int minute)
{
    const qint64 minutes = minutesSinceMidnight(hour, minute);
    updateSettings([minutes](AppSettings &settings) { settings.doNotDisturbEndMinutes = minutes; });
}
