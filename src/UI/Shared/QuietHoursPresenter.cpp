/*
 * Translates between the stored quiet hours, kept as minutes after midnight, and the hours,
 * minutes and texts a view shows. Getters read the current settings each time, while setters pack
 * their input into minutes and pass a one-field change to updateSettings. The summary combines the
 * active check, the localized format and timeText.
 */
#include "UI/Shared/QuietHoursPresenter.h"

#include "Core/AppState/AppViewModel.h"

#include <QLocale>
#include <QTime>

QuietHoursPresenter::QuietHoursPresenter(PresenterContext *context) : Presenter(context) {}

QString QuietHoursPresenter::quietHoursTitle() const
{
    return text(L10nKey::doNotDisturbSchedule);
}

bool QuietHoursPresenter::quietHoursEnabled() const
{
    return settings().isDoNotDisturbEnabled;
}

QString QuietHoursPresenter::startTitle() const
{
    return text(L10nKey::doNotDisturbStart);
}

QString QuietHoursPresenter::endTitle() const
{
    return text(L10nKey::doNotDisturbEnd);
}

int QuietHoursPresenter::startHour() const
{
    // Whole hours here, the remainder in startMinute: 1350 gives 22 and 30.
    return int(settings().doNotDisturbStartMinutes / 60);
}

int QuietHoursPresenter::startMinute() const
{
    return int(settings().doNotDisturbStartMinutes % 60);
}

int QuietHoursPresenter::endHour() const
{
    return int(settings().doNotDisturbEndMinutes / 60);
}

int QuietHoursPresenter::endMinute() const
{
    return int(settings().doNotDisturbEndMinutes % 60);
}

bool QuietHoursPresenter::uses24HourClock() const
{
    return settings().preferredLanguage == AppLanguage::chineseSimplified;
}

QString QuietHoursPresenter::timeText(qint64 minutesSinceMidnight) const
{
    // Minutes must lie between 0 and 1439; 1440 would ask for hour 24, which QTime treats as
    // invalid.
    const QTime time(int(minutesSinceMidnight / 60), int(minutesSinceMidnight % 60));
    if (uses24HourClock())
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)
            .toString(time, QStringLiteral("HH:mm"));
    // The locale is fixed to match the application's language, so the system's own locale does not
    // affect the AM or PM text.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("h:mm AP"));
}

bool QuietHoursPresenter::quietHoursActiveNow() const
{
    // The clock is read only when the switch is on.
    return settings().isDoNotDisturbEnabled && viewModel().isDoNotDisturbActive(now());
}

QString QuietHoursPresenter::quietHoursSummaryText() const
{
    const QString format =
        text(quietHoursActiveNow() ? L10nKey::doNotDisturbSummaryActiveFormat : L10nKey::doNotDisturbSummaryFormat);
    // Each placeholder in turn, so that a time's own text is never read as one.
    const QString start = timeText(settings().doNotDisturbStartMinutes);
    const QString end = timeText(settings().doNotDisturbEndMinutes);
    // Both positions are found before anything is inserted. In "%@ to %@" they are 0 and 6, so the
    // middle part is the 6 - 0 - 2 = 4 characters of " to ". The start time takes the first
    // placeholder, so a translation must keep that order. A format with fewer than two is returned
    // unfilled.
    const qsizetype first = format.indexOf(u"%@");
    const qsizetype second = first < 0 ? -1 : format.indexOf(u"%@", first + 2);
    if (second < 0)
        return format;
    return format.left(first) + start + format.mid(first + 2, second - first - 2) + end + format.mid(second + 2);
}

void QuietHoursPresenter::setQuietHoursEnabled(bool on)
{
    updateSettings([on](AppSettings &settings) { settings.isDoNotDisturbEnabled = on; });
}

void QuietHoursPresenter::setQuietHoursStart(int hour, int minute)
{
    // Hour and minute become one number before posting, so both are stored together: 22 and 30
    // give 1350.
    const qint64 minutes = minutesSinceMidnight(hour, minute);
    updateSettings([minutes](AppSettings &settings) { settings.doNotDisturbStartMinutes = minutes; });
}

void QuietHoursPresenter::setQuietHoursEnd(int hour, int minute)
{
    const qint64 minutes = minutesSinceMidnight(hour, minute);
    updateSettings([minutes](AppSettings &settings) { settings.doNotDisturbEndMinutes = minutes; });
}
