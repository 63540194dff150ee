#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class AppViewModel;
class StatusItem;
struct StatusMenuEntry;

// The application's tray icon: titled with the application's name, its icon
// showing whether sounds are on, a click toggling the panel, and a menu with the
// update check and the settings (Linux has no application menu to hold them),
// then what the panel offers for hosts that only ever show the menu.
class MenuBarExtra final : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> togglePanel;
        std::function<void()> checkForUpdates;
        std::function<void()> openSettings;
        std::function<void()> showMainWindow;
    };

    MenuBarExtra(AppViewModel &viewModel, StatusItem &statusItem, Actions actions, QObject *parent = nullptr);

    // The symbol the icon shows now.
    QString iconName() const;

private:
    enum class Entry {
        checkForUpdates,
        settings,
        showMainWindow,
        sounds,
        quit,
    };

    void update();
    void choose(int index);
    // The lines, and what each stands for (nothing for a separator).
    QList<StatusMenuEntry> menuEntries(QList<std::optional<Entry>> &order) const;

    AppViewModel &viewModel;
    StatusItem &statusItem;
    Actions actions;
    QString shownIconName;
    QList<std::optional<Entry>> entryOrder;
};
