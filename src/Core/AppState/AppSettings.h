/*
 * Holds the user's settings as a plain value that can be copied, compared and read by property
 * name through Qt's meta-object system. The member initializers give fixed defaults, and
 * defaultSettings() replaces the language with the system's. The three special sounds are
 * optionals, which their properties expose as variants through a pair of private converters.
 */
#pragma once

#include "Core/Localization/AppLanguage.h"
#include "UI/Shared/AppAppearance.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// The one record of every user setting.
struct AppSettings {
    Q_GADGET
    Q_PROPERTY(bool isSoundEnabled MEMBER isSoundEnabled)
    Q_PROPERTY(double masterVolume MEMBER masterVolume)
    Q_PROPERTY(QString selectedSoundID MEMBER selectedSoundID)
    // A special sound reads as a string, or null when the key follows the general sound.
    Q_PROPERTY(QVariant spaceSpecialSoundID READ spaceSpecialSoundIDValue WRITE setSpaceSpecialSoundIDValue)
    Q_PROPERTY(QVariant returnSpecialSoundID READ returnSpecialSoundIDValue WRITE setReturnSpecialSoundIDValue)
    Q_PROPERTY(QVariant deleteSpecialSoundID READ deleteSpecialSoundIDValue WRITE setDeleteSpecialSoundIDValue)
    Q_PROPERTY(bool launchAtLogin MEMBER launchAtLogin)
    Q_PROPERTY(bool runInBackground MEMBER runInBackground)
    Q_PROPERTY(AppAppearance preferredAppearance MEMBER preferredAppearance)
    Q_PROPERTY(bool isDoNotDisturbEnabled MEMBER isDoNotDisturbEnabled)
    Q_PROPERTY(qint64 doNotDisturbStartMinutes MEMBER doNotDisturbStartMinutes)
    Q_PROPERTY(qint64 doNotDisturbEndMinutes MEMBER doNotDisturbEndMinutes)
    Q_PROPERTY(bool hasShownInitialPermissionPrompt MEMBER hasShownInitialPermissionPrompt)
    Q_PROPERTY(AppLanguage preferredLanguage MEMBER preferredLanguage)

public:
    bool isSoundEnabled = true;
    double masterVolume = 0.4;
    QString selectedSoundID = QStringLiteral("system_key");
    // An empty optional means the key has no sound of its own, which differs from this default of
    // a typewriter sound.
    std::optional<QString> spaceSpecialSoundID = QStringLiteral("typewriter_space");
    std::optional<QString> returnSpecialSoundID = QStringLiteral("typewriter_return");
    std::optional<QString> deleteSpecialSoundID = QStringLiteral("typewriter_delete");
    bool launchAtLogin = true;
    bool runInBackground = true;
    AppAppearance preferredAppearance = AppAppearance::system;
    bool isDoNotDisturbEnabled = false;
    // Minutes since midnight: 1320 / 60 is 22:00 and 480 / 60 is 08:00, so the default start is
    // later in the day than the default end.
    qint64 doNotDisturbStartMinutes = 1320;
    qint64 doNotDisturbEndMinutes = 480;
    // False suits a fresh record; decoding a stored record that lacks this key gives true instead.
    bool hasShownInitialPermissionPrompt = false;
    // A fixed starting value; defaultSettings() and the JSON decoder both put the system's
    // language in its place when none is stored.
    AppLanguage preferredLanguage = AppLanguage::english;

    // The record of defaults, with the system's language at the moment of the call.
    static AppSettings defaultSettings();

    // Field by field, in field order; a NaN volume never compares equal.
    friend bool operator==(const AppSettings &, const AppSettings &) = default;

    QVariant spaceSpecialSoundIDValue() const { return toVariant(spaceSpecialSoundID); }
    // A null or a value of any type but string clears the sound. The id is not checked against the
    // sound library here; that happens when a stored record is decoded.
    void setSpaceSpecialSoundIDValue(const QVariant &value) { spaceSpecialSoundID = fromVariant(value); }
    QVariant returnSpecialSoundIDValue() const { return toVariant(returnSpecialSoundID); }
    void setReturnSpecialSoundIDValue(const QVariant &value) { returnSpecialSoundID = fromVariant(value); }
    QVariant deleteSpecialSoundIDValue() const { return toVariant(deleteSpecialSoundID); }
    void setDeleteSpecialSoundIDValue(const QVariant &value) { deleteSpecialSoundID = fromVariant(value); }

private:
    static QVariant toVariant(const std::optional<QString> &id);
    static std::optional<QString> fromVariant(const QVariant &value);
};
