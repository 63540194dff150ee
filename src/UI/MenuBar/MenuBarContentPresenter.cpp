/*
 * Supplies the tray panel's texts, tags and tint, and carries out its actions. Titles and tags are
 * worked out from the current settings and view model on each read, so no copy is kept that could
 * go stale. MenuBarPanel creates the presenter, hands it the open action before the view is built,
 * calls appeared() after showing the window and hides when dismissRequested arrives.
 */
#include "UI/MenuBar/MenuBarContentPresenter.h"

#include "Core/AppLifecycle/QuitRequest.h"
#include "Core/AppState/AppViewModel.h"
#include "Platform/SharedApplication/SharedApplication.h"
#include "UI/MenuBar/ShowMainWindow.h"
#include "UI/Shared/ColorValues.h"
#include "UI/Shared/Icons/IconRegistry.h"
#include "UI/Shared/PresenterContext.h"
#include "UI/Shared/SystemColors.h"

MenuBarContentPresenter::MenuBarContentPresenter(PresenterContext *context)
    : SoundControlsPresenter(context), scheduler(context->scheduler)
{
}

void MenuBarContentPresenter::setOpenWindow(OpenWindowAction action)
{
    // May be empty: the free showMainWindow() checks it before calling and still activates the
    // application.
    openWindow = std::move(action);
}

QString MenuBarContentPresenter::appName() const
{
    return text(L10nKey::appName);
}

QString MenuBarContentPresenter::appSubtitle() const
{
    return text(L10nKey::appSubtitle);
}

QString MenuBarContentPresenter::appIconName() const
{
    return IconRegistry::applicationIconName;
}

StatusTag MenuBarContentPresenter::monitoringTag() const
{
    const bool monitoring = viewModel().isKeyboardMonitoring();
    return statusTag(text(monitoring ? L10nKey::menuMonitoringActive : L10nKey::menuMonitoringInactive), monitoring);
}

StatusTag MenuBarContentPresenter::soundTag() const
{
    const bool enabled = settings().isSoundEnabled;
    return statusTag(text(enabled ? L10nKey::enableSound : L10nKey::monitoringInactive), enabled);
}

StatusTag MenuBarContentPresenter::statusTag(const QString &title, bool good) const
{
    // Both colours of the tag start as the same opaque one, picked for the dark or light theme;
    // only their alphas differ. At 0.16 the fill is about 41 of 255, faint enough for the 0.9 text
    // to stand out on it.
    QColor color = good ? SystemColors::green(theme().isDark) : SystemColors::orange(theme().isDark);
    StatusTag tag{title, good, color, color};
    tag.foreground.setAlphaF(0.9f);
    tag.fill.setAlphaF(0.16f);
    return tag;
}

QString MenuBarContentPresenter::soundSwitchTitle() const
{
    return text(L10nKey::enableSound);
}

QString MenuBarContentPresenter::volumeTitle() const
{
    return text(L10nKey::volume);
}

QString MenuBarContentPresenter::soundPickerTitle() const
{
    return text(L10nKey::soundPackLower);
}

QString MenuBarContentPresenter::previewTitle() const
{
    return text(L10nKey::preview);
}

QString MenuBarContentPresenter::showMainWindowTitle() const
{
    return text(L10nKey::showMainWindow);
}

QString MenuBarContentPresenter::quitTitle() const
{
    return text(L10nKey::quitApp);
}

QString MenuBarContentPresenter::quitIconName() const
{
    return QStringLiteral("power");
}

QColor MenuBarContentPresenter::accent() const
{
    return srgb(0.40, 0.44, 0.95);
}

void MenuBarContentPresenter::appeared()
{
    viewModel().refreshSystemStates();
}

// The leading :: in the call reaches the free function; without it the name would find this
// method.
void MenuBarContentPresenter::showMainWindow()
{
    ::showMainWindow(SharedApplication::shared(), scheduler, this, openWindow);
}

void MenuBarContentPresenter::quit()
{
    // Raised before terminate(), so the request already counts as explicit when the quit is
    // handled.
    QuitRequest::isExplicit = true;
    SharedApplication::shared().terminate();
}

void MenuBarContentPresenter::dismiss()
{
    emit dismissRequested();
}
