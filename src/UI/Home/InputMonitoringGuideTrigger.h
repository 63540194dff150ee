#pragma once

// Why the dashboard's Input Monitoring guide is open.
enum class InputMonitoringGuideTrigger {
    // The first time the dashboard is shown without the permission.
    initialSetup,
    // The user wants monitoring, or asked for the permission, and it is missing.
    beforeRequestPermission,
    // A refresh still found the permission missing.
    afterRefreshPermissionMissing,
};
