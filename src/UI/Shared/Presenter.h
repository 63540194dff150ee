#pragma once

#include "Core/AppState/AppSettings.h"
#include "Core/Localization/L10nKey.h"
#include "UI/Shared/PresenterContext.h"
#include "UI/Shared/ThemeColors.h"

#include <QDateTime>
#include <QObject>
#include <QVariantAnimation>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class AppViewModel;

// The view logic behind one QML view: every text, colour and decision it shows,
// and the actions it offers. A view binds to the presenter's properties and calls
// its invokable methods; it computes nothing itself.
//
// A presenter is made for each opening of its window, so its own state starts
// fresh, and it must not outlive its context. Subclasses declare
//     Q_INVOKABLE explicit SomePresenter(PresenterContext *context);
// so that tests and the snapshot tool can make any presenter by its class name.
class Presenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Presenters are made in C++ over the view model")
    Q_PROPERTY(ThemeColors theme READ theme NOTIFY themeChanged)

public:
    // A plain presenter serves views that need only the theme.
    Q_INVOKABLE explicit Presenter(PresenterContext *context);

    // The colour set of the application's effective colour scheme. When the scheme
    // changes, it cross-fades to the other set over 0.22 s, eased in and out.
    const ThemeColors &theme() const { return shownTheme; }

signals:
    // Anything the view shows may have changed: the view model announced a change
    // (also an equal assignment), the colour scheme changed (and each step of the
    // theme's cross-fade after it), or the presenter's own state did. Bindings
    // re-evaluate; equal values move nothing.
    void changed();
    // The theme moved; every frame of a cross-fade.
    void themeChanged();

protected:
    AppViewModel &viewModel() const;
    const AppSettings &settings() const;
    QDateTime now() const;

    // The text in the language of the current settings.
    QString text(L10nKey key) const;
    // A sound's name in the current language, or the id when the catalogue lacks it.
    QString soundDisplayName(const QString &soundID) const;

    // On a later turn: applies the change to a copy of the record current then, and
    // assigns the copy only when it differs. Each call posts its own block; blocks
    // run in call order, so two changes made in one turn are both kept.
    void updateSettings(std::function<void(AppSettings &)> change);
    // Compares the value now: when the change would alter the record, posts it, and
    // on a later turn assigns it to the record current then without comparing again.
    void writeSettingLater(std::function<void(AppSettings &)> change);

private:
    const ThemeColors &schemeColors() const;
    void fadeToScheme();

    PresenterContext &context;
    ThemeColors shownTheme;
    ThemeColors fadeStart;
    QVariantAnimation *schemeFade = nullptr;
};
