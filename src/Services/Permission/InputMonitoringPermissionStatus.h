/*
 * Gives a permission check two outcomes, with no undecided state between them.
 */
#pragma once

enum class InputMonitoringPermissionStatus {
    granted,
    denied,
};
