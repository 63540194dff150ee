/*
 * Links a view's presenter to the view model: model signals are forwarded as changed, reads go
 * straight to the current settings, and writes are posted to the scheduler. A scheme change also
 * starts an animation that moves shownTheme from its present colours to the new set.
 */
#include "UI/Shared/Presenter.h"

#include "Core/AppState/AppViewModel.h"
#include "Core/Localization/AppLocalizer.h"
#include "Core/Models/AppSoundLibrary.h"
#include "Platform/Clock/Clock.h"
#include "Platform/Scheduler/Scheduler.h"
#include "UI/Shared/Motion.h"
#include "UI/Shared/PresenterContext.h"

// schemeColors reads the context member, so context must stay declared before shownTheme in the
// class.
Presenter::Presenter(PresenterContext *context) : context(*context), shownTheme(schemeColors())
{
    AppViewModel &model = context->viewModel;
    connect(&model, &AppViewModel::settingsChanged, this, &Presenter::changed);
    connect(&model, &AppViewModel::inputMonitoringStatusChanged, this, &Presenter::changed);
    connect(&model, &AppViewModel::launchAtLoginStateChanged, this, &Presenter::changed);
    connect(&model, &AppViewModel::isKeyboardMonitoringChanged, this, &Presenter::changed);
    // Connected before changed, so the fade has already started when changed goes out for the same
    // signal.
    connect(model.appearance(), &ApplicationAppearance::colorSchemeChanged, this, &Presenter::fadeToScheme);
    connect(model.appearance(), &ApplicationAppearance::colorSchemeChanged, this, &Presenter::changed);
}

const ThemeColors &Presenter::schemeColors() const
{
    return viewModel().appearance()->colorScheme() == ColorScheme::dark ? ThemeColors::dark() : ThemeColors::light();
}

void Presenter::fadeToScheme()
{
    // Made on the first scheme change and reused afterwards; the presenter owns it as its parent.
    if (!schemeFade) {
        schemeFade = new QVariantAnimation(this);
        schemeFade->setDuration(Motion::schemeChange());
        schemeFade->setEasingCurve(Motion::easeInOutCurve());
        schemeFade->setStartValue(0.0);
        schemeFade->setEndValue(1.0);
        connect(schemeFade, &QVariantAnimation::valueChanged, this, [this](const QVariant &share) {
            shownTheme = ThemeColors::mixed(fadeStart, schemeColors(), share.toReal());
            emit themeChanged();
            // Colours a subclass works out from the theme move with it, and end
            // on the new set.
            emit changed();
        });
    }
    // A fade under way turns from where it stands.
    fadeStart = shownTheme;
    // start does nothing on a running animation, so stop is needed to restart from 0. fadeStart is
    // set beforehand because the steps mix from it.
    schemeFade->stop();
    schemeFade->start();
}

AppViewModel &Presenter::viewModel() const
{
    return context.viewModel;
}

const AppSettings &Presenter::settings() const
{
    return context.viewModel.settings();
}

QDateTime Presenter::now() const
{
    return context.clock.now();
}

QString Presenter::text(L10nKey key) const
{
    return AppLocalizer::text(key, settings().preferredLanguage);
}

QString Presenter::soundDisplayName(const QString &soundID) const
{
    const auto option = AppSoundLibrary::option(soundID);
    if (!option)
        return soundID;
    return settings().preferredLanguage == AppLanguage::chineseSimplified ? option->nameZH : option->nameEN;
}

void Presenter::updateSettings(std::function<void(AppSettings &)> change)
{
    // The record is copied inside the block, so the change builds on whatever earlier blocks have
    // stored.
    context.scheduler.post(this, [this, change = std::move(change)] {
        AppSettings copy = settings();
        change(copy);
        if (!(copy == settings()))
            viewModel().setSettings(copy);
    });
}

void Presenter::writeSettingLater(std::function<void(AppSettings &)> change)
{
    // The change runs here on a throwaway copy and again in the posted block, so it must be
    // repeatable and free of side effects. The comparison sees the record as it stands, not writes
    // still waiting.
    AppSettings probe = settings();
    change(probe);
    if (probe == settings())
        return;
    context.scheduler.post(this, [this, change = std::move(change)] {
        AppSettings copy = settings();
        change(copy);
        viewModel().setSettings(copy);
    });
}
