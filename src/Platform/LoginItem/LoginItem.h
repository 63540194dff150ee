#pragma once

// What the desktop holds about starting the application at login.
enum class LoginItemStatus {
    notRegistered,
    enabled,
    // Registered, but switched off by the user in the desktop's settings.
    requiresApproval,
};

// The application's own entry in the desktop's list of programs started at login.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual LoginItemStatus status() = 0;
    // False when the entry could not be written; a switch-off by the user is kept.
    virtual bool registerItem() = 0;
    // A missing entry counts as removed.
    virtual bool unregisterItem() = 0;
};
