#pragma once

#include "Services/System/LaunchAtLoginServicing.h"

#include <memory>

class LoginItem;

// Starts the application at login through the desktop's login item; every answer
// is read from the desktop at the moment of the call.
class LaunchAtLoginService final : public LaunchAtLoginServicing {
public:
    // The user's XDG autostart entry for the running program.
    LaunchAtLoginService();
    explicit LaunchAtLoginService(std::unique_ptr<LoginItem> item);
    ~LaunchAtLoginService() override;

    LaunchAtLoginState currentState() override;
    void setEnabled(bool enabled) override;

private:
    std::unique_ptr<LoginItem> item;
};
