#pragma once

#include <xcb/xcb.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

// What a user does with thrumwicks' windows, again and again while its keys are
// measured: the tray panel shown and hidden by clicks on the tray icon, and the main
// window opened (by starting the program again, which brings it forward) and closed
// (as a window manager's close button does). On a thread and X connections of its
// own. Needs a tray host on the display.
class WindowChurn {
public:
    explicit WindowChurn(std::string program);
    WindowChurn(const WindowChurn &) = delete;
    WindowChurn &operator=(const WindowChurn &) = delete;
    ~WindowChurn();

    // The tray host's own window.
    bool trayHostShown();
    bool trayIconShown();
    bool mainWindowShown();
    bool panelShown();

    // Each returns once the action is sent; the window follows a little later.
    void openMainWindow();
    void closeMainWindow();
    void clickTrayIcon();

    // One step every period seconds, the panel and the main window in turn, until stop().
    void start(double period);
    void stop();
    int steps() const { return done; }

private:
    struct Window {
        xcb_window_t id = 0;
        int x = 0;
        int y = 0;
        int width = 0;
    };
    enum class Kind { trayHost, trayIcon, mainWindow, panel };

    std::optional<Window> find(Kind kind);

    std::string program;
    std::thread worker;
    std::atomic<bool> running{false};
    std::atomic<int> done{0};
};
