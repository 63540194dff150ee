#pragma once

#include <QString>
#include <QUrl>

enum class UpdateCheckOutcome {
    upToDate,
    updateAvailable,
    failed,
};

// Why a check failed.
enum class UpdateCheckFailure {
    none,
    noFeedConfigured,
    // Not https (plain http is accepted only to a loopback address).
    invalidFeedURL,
    // Unreachable, an HTTP error status or no answer in time.
    network,
    // Not the expected JSON, a bad version or page address, or too large.
    malformedFeed,
};

struct UpdateCheckResult {
    UpdateCheckOutcome outcome = UpdateCheckOutcome::failed;
    UpdateCheckFailure failure = UpdateCheckFailure::none;
    QString runningVersion;
    // The feed's version and page, when the feed was read.
    QString latestVersion;
    QUrl pageURL;
    // A short technical note on a failure, such as "HTTP 404".
    QString detail;
};
