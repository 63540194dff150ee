/*
 * Names three launch-at-login states, with waiting for approval kept apart from both on and off.
 */
#pragma once

enum class LaunchAtLoginState {
    enabled,
    disabled,
    requiresApproval,
};
