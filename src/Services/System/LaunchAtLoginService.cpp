/*
 * Translates between the desktop's login item and the application's launch-at-login state, asking
 * the item anew for each answer and passing each switch straight on to it.
 */
#include "Services/System/LaunchAtLoginService.h"

#include "Platform/LoginItem/XdgAutostartLoginItem.h"

LaunchAtLoginService::LaunchAtLoginService() : LaunchAtLoginService(std::make_unique<XdgAutostartLoginItem>()) {}

LaunchAtLoginService::LaunchAtLoginService(std::unique_ptr<LoginItem> item) : item(std::move(item)) {}

// Defined here, where LoginItem is a complete type, because unique_ptr must be able to delete what
// the header only forward-declares.
LaunchAtLoginService::~LaunchAtLoginService() = default;

LaunchAtLoginState LaunchAtLoginService::currentState()
{
    switch (item->status()) {
    case LoginItemStatus::enabled:
        return LaunchAtLoginState::enabled;
    case LoginItemStatus::requiresApproval:
        return LaunchAtLoginState::requiresApproval;
    case LoginItemStatus::notRegistered:
        break;
    }
    return LaunchAtLoginState::disabled;
}

void LaunchAtLoginService::setEnabled(bool enabled)
{
    // A failure shows in the caller's next currentState().
    if (enabled)
        item->registerItem();
    else
        item->unregisterItem();
}
