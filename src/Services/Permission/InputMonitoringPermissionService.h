#pragma once

#include "Services/Permission/InputMonitoringPermissionServicing.h"

#include <memory>
#include <optional>

class ListenEventAccess;
class WorkspaceOpener;

// Reads and requests listen-event access afresh on every call, and leads the user
// to where the access is granted.
class InputMonitoringPermissionService final : public InputMonitoringPermissionServicing {
public:
    // The session's real access layer and the desktop's opener, with the help page
    // in the system's language.
    InputMonitoringPermissionService();
    InputMonitoringPermissionService(std::unique_ptr<ListenEventAccess> access, std::unique_ptr<WorkspaceOpener> opener);
    ~InputMonitoringPermissionService() override;

    // A change to denied is said on stderr (thrumwicks.keys).
    InputMonitoringPermissionStatus currentStatus() override;
    // The answer shows only in a later currentStatus(); privileges are never raised.
    void requestAccess() override;
    // Tries the settings links in order; the settings application only when none opened.
    void openSystemSettings() override;

private:
    std::unique_ptr<ListenEventAccess> access;
    std::unique_ptr<WorkspaceOpener> opener;
    std::optional<bool> lastAnswer;
};
