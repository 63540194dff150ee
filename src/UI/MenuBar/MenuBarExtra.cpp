/*
 * Keeps the tray icon's title, symbol and menu in step with the settings and turns clicks and
 * chosen menu lines into actions. The constructor connects the signals and runs update() once;
 * after that each settingsChanged runs it again. update() rebuilds the menu together with
 * entryOrder, the list choose() uses to turn a line's index back into its meaning. The sound entry
 * writes the settings through the view model, while most other entries call a function handed in
 * by the owner.
 */
#include "UI/MenuBar/MenuBarExtra.h"

#include "Core/AppLifecycle/QuitRequest.h"
#include "Core/AppState/AppViewModel.h"
#include "Core/Localization/AppLocalizer.h"
#include "Platform/SharedApplication/SharedApplication.h"
#include "Platform/StatusItem/StatusItem.h"
#include "UI/Shared/GlassPalette.h"
#include "UI/Shared/Icons/IconRegistry.h"

MenuBarExtra::MenuBarExtra(AppViewModel &viewModel, StatusItem &statusItem, Actions actions, QObject *parent)
    : QObject(parent), viewModel(viewModel), statusItem(statusItem), actions(std::move(actions))
{
    connect(&viewModel, &AppViewModel::settingsChanged, this, &MenuBarExtra::update);
    connect(&statusItem, &StatusItem::activated, this, [this](StatusItemActivation activation) {
        // Every click toggles the panel: the second click of a double click comes as
        // the double click alone.
        const bool click = activation == StatusItemActivation::trigger || activation == StatusItemActivation::doubleClick;
        // this-> is needed: plain actions would name the constructor's parameter, which has
        // already been moved from. Activations other than these two kinds are ignored here.
        if (click && this->actions.togglePanel)
            this->actions.togglePanel();
    });
    connect(&statusItem, &StatusItem::menuEntryTriggered, this, &MenuBarExtra::choose);
    // Fills the icon and the menu at once, without waiting for a first change of settings.
    update();
}

QString MenuBarExtra::iconName() const
{
    return shownIconName;
}

void MenuBarExtra::update()
{
    const AppSettings &settings = viewModel.settings();
    statusItem.setTitle(AppLocalizer::text(L10nKey::appName, settings.preferredLanguage));
    const QString name =
        settings.isSoundEnabled ? QStringLiteral("keyboard") : QStringLiteral("keyboard.badge.ellipsis");
    // The icon is made again only when the symbol changes, so moving the volume leaves it alone.
    // shownIconName starts empty, so the first update sets the icon.
    if (name != shownIconName) {
        shownIconName = name;
        // Tray panels may be light or dark, and the desktop does not say which: the
        // accent reads on both.
        statusItem.setIcon(IconRegistry::icon(name, GlassPalette::accent()));
    }
    // Rebuilt on each update, since both the language and the sound tick may have changed.
    // menuEntries() refills entryOrder in the same call, which keeps the indexes matching the
    // lines shown.
    statusItem.setMenu(menuEntries(entryOrder));
}

QList<StatusMenuEntry> MenuBarExtra::menuEntries(QList<std::optional<Entry>> &order) const
{
    const AppSettings &settings = viewModel.settings();
    const auto text = [&settings](L10nKey key) { return AppLocalizer::text(key, settings.preferredLanguage); };
    QList<StatusMenuEntry> entries;
    order.clear();
    const auto add = [&](std::optional<Entry> entry, StatusMenuEntry line) {
        entries.append(line);
        order.append(entry);
    };
    add(Entry::checkForUpdates, {StatusMenuEntry::Kind::action, text(L10nKey::checkForUpdates)});
    add(Entry::settings, {StatusMenuEntry::Kind::action, text(L10nKey::settings) + QStringLiteral("…")});
    add(std::nullopt, {StatusMenuEntry::Kind::separator, {}});
    add(Entry::showMainWindow, {StatusMenuEntry::Kind::action, text(L10nKey::showMainWindow)});
    add(Entry::sounds, {StatusMenuEntry::Kind::toggle, text(L10nKey::enableSound), settings.isSoundEnabled});
    add(std::nullopt, {StatusMenuEntry::Kind::separator, {}});
    add(Entry::quit, {StatusMenuEntry::Kind::action, text(L10nKey::quitApp)});
    return entries;
}

void MenuBarExtra::choose(int index)
{
    // Drops an index outside the current menu, and a separator, whose empty entry must not be
    // dereferenced below.
    if (index < 0 || index >= entryOrder.size() || !entryOrder.at(index))
        return;
    switch (*entryOrder.at(index)) {
    case Entry::checkForUpdates:
        if (actions.checkForUpdates)
            actions.checkForUpdates();
        break;
    case Entry::settings:
        if (actions.openSettings)
            actions.openSettings();
        break;
    case Entry::showMainWindow:
        if (actions.showMainWindow)
            actions.showMainWindow();
        break;
    case Entry::sounds: {
        // Works on a copy and hands the whole record back. The icon and the tick are left to
        // update(), which runs on settingsChanged.
        AppSettings settings = viewModel.settings();
        settings.isSoundEnabled = !settings.isSoundEnabled;
        viewModel.setSettings(settings);
        break;
    }
    case Entry::quit:
        // Like the panel's Quit: ends the process whatever the quit rule would say.
        QuitRequest::isExplicit = true;
        SharedApplication::shared().terminate();
        break;
    }
}
