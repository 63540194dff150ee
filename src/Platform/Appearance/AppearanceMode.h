#pragma once

// What the application asks of its windows' colour scheme.
enum class AppearanceMode {
    followDesktop,
    light,
    dark,
};
