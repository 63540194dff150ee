#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"
#include "Platform/KeyEvents/KeyEventTapSource.h"
#include "Platform/LocalKeyMonitor/LocalKeyMonitor.h"
#include "Services/Keyboard/KeyboardMonitoringServicing.h"

#include <functional>
#include <memory>

// Hands the key code of every key-down on the system to one handler, through
// KeyTapBridge. While listening it also keeps a local key monitor on the
// application's own windows, which lets their keys through. A start that cannot
// listen leaves it idle and reports nothing.
class GlobalKeyboardMonitorService final : public KeyboardMonitoringServicing {
public:
    // Makes a tap calling the callback; none when it cannot listen.
    using TapCreator = std::function<std::unique_ptr<KeyEventTap>(KeyTapCallback callback)>;
    // Installs the local key monitor; none when there is nowhere to install it.
    using MonitorCreator = std::function<std::unique_ptr<LocalKeyMonitor>()>;

    // The session's own tap and the local monitor on the running application.
    GlobalKeyboardMonitorService();
    GlobalKeyboardMonitorService(TapCreator createTap, MonitorCreator addMonitor);
    ~GlobalKeyboardMonitorService() override;
    GlobalKeyboardMonitorService(const GlobalKeyboardMonitorService &) = delete;
    GlobalKeyboardMonitorService &operator=(const GlobalKeyboardMonitorService &) = delete;

    bool isListening() const override;
    // The handler must not stop listening from inside a key-down.
    void startListening(KeyDownHandler onKeyDown) override;
    void stopListening() override;

private:
    TapCreator createTap;
    MonitorCreator addMonitor;

    std::unique_ptr<KeyEventTap> eventTap;
    std::unique_ptr<KeyEventTapSource> tapSource;
    std::unique_ptr<LocalKeyMonitor> beepSuppressionMonitor;
};
