#pragma once

#include "Platform/KeyEvents/KeyEventTap.h"
#include "Platform/KeyEvents/KeyEventTapSource.h"
#include "Platform/LocalKeyMonitor/LocalKeyMonitor.h"
#include "Platform/SessionLock/SessionLock.h"
#include "Services/Keyboard/KeyboardMonitoringServicing.h"

#include <functional>
#include <memory>

// Hands the key code of every key-down on the system to one handler, through
// KeyTapBridge. While listening it also keeps a local key monitor on the
// application's own windows, which lets their keys through. A start that cannot
// listen leaves it idle and reports nothing. While the session is locked the tap
// is held disabled: it reads the keys typed into the screen locker and drops them
// at once, so none sounds and nothing of them is kept.
class GlobalKeyboardMonitorService final : public KeyboardMonitoringServicing {
public:
    // Makes a tap calling the callback; none when it cannot listen.
    using TapCreator = std::function<std::unique_ptr<KeyEventTap>(KeyTapCallback callback)>;
    // Installs the local key monitor; none when there is nowhere to install it.
    using MonitorCreator = std::function<std::unique_ptr<LocalKeyMonitor>()>;

    // The session's own tap, the local monitor on the running application and the
    // desktop's session lock.
    GlobalKeyboardMonitorService();
    // Without a session lock, the session counts as never locked. The lock is
    // borrowed and must outlive the service.
    GlobalKeyboardMonitorService(TapCreator createTap, MonitorCreator addMonitor,
                                 SessionLock *sessionLock = nullptr);
    ~GlobalKeyboardMonitorService() override;
    GlobalKeyboardMonitorService(const GlobalKeyboardMonitorService &) = delete;
    GlobalKeyboardMonitorService &operator=(const GlobalKeyboardMonitorService &) = delete;

    bool isListening() const override;
    // The handler must not stop listening from inside a key-down.
    void startListening(KeyDownHandler onKeyDown) override;
    void stopListening() override;

private:
    GlobalKeyboardMonitorService(TapCreator createTap, MonitorCreator addMonitor,
                                 std::unique_ptr<SessionLock> sessionLock);

    TapCreator createTap;
    MonitorCreator addMonitor;
    std::unique_ptr<SessionLock> ownSessionLock;
    SessionLock *sessionLock;
    QMetaObject::Connection lockConnection;

    std::unique_ptr<KeyEventTap> eventTap;
    std::unique_ptr<KeyEventTapSource> tapSource;
    std::unique_ptr<LocalKeyMonitor> beepSuppressionMonitor;
};
