/*
 * Fetches a small JSON feed and turns it, or whatever went wrong, into one result. check() starts
 * the request and the deadline; from then on the event loop drives the work, with receive()
 * gathering bytes until complete() or fail() ends the request and passes a result to finish(). The
 * reply pointer is set only while a request is open, and whichever end comes first takes it, so a
 * check is answered once. The checking flag spans the whole check, including the queued answer to
 * an address that was refused.
 */
#include "Platform/SoftwareUpdate/UpdateChecker.h"

#include "Platform/SoftwareUpdate/UpdateVersion.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {
// The outcome is not set here because a new result already starts as failed.
UpdateCheckResult failure(UpdateCheckFailure reason, const QString &runningVersion, const QString &detail)
{
    UpdateCheckResult result;
    result.failure = reason;
    result.runningVersion = runningVersion;
    result.detail = detail;
    return result;
}

bool isHttpsPage(const QUrl &url)
{
    return url.isValid() && url.scheme() == u"https" && !url.host().isEmpty();
}
}

UpdateChecker::UpdateChecker(QString runningVersion, std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), runningVersion(std::move(runningVersion)), timeout(timeout)
{
    // The timeout calls fail(), which needs an open reply, so each path that gives up the reply
    // stops this timer first.
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] { fail(UpdateCheckFailure::network, QStringLiteral("timed out")); });
}

bool UpdateChecker::isAcceptableFeedURL(const QUrl &url)
{
    if (isHttpsPage(url))
        return true;
    return url.isValid() && url.scheme() == u"http" && QHostAddress(url.host()).isLoopback();
}

// Works on the bytes alone, without network or object state. The checks run in order and the first
// that fails names the detail.
UpdateCheckResult UpdateChecker::evaluateFeed(const QByteArray &body, const QString &runningVersion)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return failure(UpdateCheckFailure::malformedFeed, runningVersion, QStringLiteral("not a JSON object"));
    const QJsonObject feed = document.object();

    // A missing version, or one written as a JSON number, becomes an empty string here, which
    // parse() refuses.
    const QString latestText = feed.value(u"version").toString();
    const std::optional<UpdateVersion> latest = UpdateVersion::parse(latestText);
    if (!latest)
        return failure(UpdateCheckFailure::malformedFeed, runningVersion, QStringLiteral("bad version"));
    const QUrl page(feed.value(u"url").toString(), QUrl::StrictMode);
    if (!isHttpsPage(page))
        return failure(UpdateCheckFailure::malformedFeed, runningVersion, QStringLiteral("bad page address"));

    UpdateCheckResult result;
    result.runningVersion = runningVersion;
    result.latestVersion = latestText;
    result.pageURL = page;
    // A running version that does not parse counts as one without parts, equal to 0, so a feed
    // version above 0 is offered as an update.
    const UpdateVersion running = UpdateVersion::parse(runningVersion).value_or(UpdateVersion());
    result.outcome = *latest > running ? UpdateCheckOutcome::updateAvailable : UpdateCheckOutcome::upToDate;
    return result;
}

void UpdateChecker::check(const QString &feedURL)
{
    if (checking)
        return;
    checking = true;

    const QUrl url(feedURL.trimmed(), QUrl::StrictMode);
    if (feedURL.trimmed().isEmpty() || !isAcceptableFeedURL(url)) {
        const auto reason = feedURL.trimmed().isEmpty() ? UpdateCheckFailure::noFeedConfigured
                                                        : UpdateCheckFailure::invalidFeedURL;
        // Queued so that finished() is not emitted inside check(). Until it runs, checking stays
        // true and further calls are dropped; if the checker is destroyed first, the call is
        // discarded.
        QMetaObject::invokeMethod(
            this, [this, reason] { finish(failure(reason, runningVersion, {})); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Each redirect must meet the feed address's rule, and an https feed stays on
    // https: it never leads to plain http, not even on this machine.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    body.clear();
    reply = network.get(request);
    const bool secure = isHttpsPage(url);
    // Under this policy the reply follows a redirect only after redirectAllowed is emitted.
    connect(reply, &QNetworkReply::redirected, this, [this, secure](const QUrl &target) {
        if (secure ? isHttpsPage(target) : isAcceptableFeedURL(target))
            emit reply->redirectAllowed();
        else
            fail(UpdateCheckFailure::invalidFeedURL, QStringLiteral("redirected to ") + target.scheme());
    });
    // Stops a reply that announces too large a size before its body is read. Without a length
    // header the value is 0 and passes, so receive() counts the real bytes.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maximumFeedSize)
            fail(UpdateCheckFailure::malformedFeed, QStringLiteral("too large"));
    });
    connect(reply, &QNetworkReply::readyRead, this, &UpdateChecker::receive);
    connect(reply, &QNetworkReply::finished, this, &UpdateChecker::complete);
    // Started once and not renewed by arriving data, so the timeout limits the whole request,
    // redirects included.
    deadline.start(timeout);
}

void UpdateChecker::receive()
{
    body += reply->readAll();
    // Exactly 65536 bytes still pass; one more ends the check.
    if (body.size() > maximumFeedSize)
        fail(UpdateCheckFailure::malformedFeed, QStringLiteral("too large"));
}

void UpdateChecker::complete()
{
    deadline.stop();
    QNetworkReply *finished = std::exchange(reply, nullptr);
    finished->deleteLater();
    if (finished->error() != QNetworkReply::NoError) {
        const QVariant status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        finish(failure(UpdateCheckFailure::network, runningVersion,
                       status.isValid() ? QStringLiteral("HTTP %1").arg(status.toInt()) : finished->errorString()));
        return;
    }
    // Bytes may have arrived since the last readyRead, so the rest is taken and the size checked
    // again.
    body += finished->readAll();
    if (body.size() > maximumFeedSize) {
        finish(failure(UpdateCheckFailure::malformedFeed, runningVersion, QStringLiteral("too large")));
        return;
    }
    finish(evaluateFeed(body, runningVersion));
}

// Ends an open request early; reply must not be null. The callers do nothing after it, since
// finish() may already have let a handler start another check.
void UpdateChecker::fail(UpdateCheckFailure reason, const QString &detail)
{
    deadline.stop();
    QNetworkReply *aborted = std::exchange(reply, nullptr);
    // abort() emits finished at once. Were the reply still connected, complete() would run with
    // reply already null.
    aborted->disconnect(this);
    aborted->abort();
    // This may run inside one of the reply's own signals, so the reply is deleted later, from the
    // event loop.
    aborted->deleteLater();
    finish(failure(reason, runningVersion, detail));
}

void UpdateChecker::finish(const UpdateCheckResult &result)
{
    // The state is reset before the signal goes out, so a handler may call check() again right
    // away.
    body.clear();
    checking = false;
    emit finished(result);
}
