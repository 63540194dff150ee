/*
 * Runs an UpdateChecker that stands at version 1.9.0 against canned answers, redirects and feed
 * addresses, and compares the single result of each check. runCheck() starts the check, spins the
 * event loop and turns the finished signal into a return value. An empty return means that the
 * answer came too early or not at all, so the tests verify it before they look into the result.
 */
#include "Platform/SoftwareUpdate/UpdateChecker.h"

#include "CannedHttpServer.h"

#include <QTest>

// Makes the enums known to the meta-type system, on which the data columns and QFETCH rely.
Q_DECLARE_METATYPE(UpdateCheckOutcome)
Q_DECLARE_METATYPE(UpdateCheckFailure)

using namespace std::chrono_literals;

namespace {
// The one result of a check; none when it came within the call or never came.
std::optional<UpdateCheckResult> runCheck(UpdateChecker &checker, const QString &feedURL)
{
    std::optional<UpdateCheckResult> result;
    const auto connection = QObject::connect(&checker, &UpdateChecker::finished, &checker,
                                             [&result](const UpdateCheckResult &answer) { result = answer; });
    checker.check(feedURL);
    // A result that is already here was emitted inside check(). Callers are to get their answer
    // from the event loop, even for an address that is refused without a request, so this counts
    // as a failure.
    if (result)
        return std::nullopt;
    // Well past the longest request deadline used here.
    const bool answered = QTest::qWaitFor([&result] { return result.has_value(); }, 15000);
    QObject::disconnect(connection);
    return answered ? result : std::nullopt;
}
}

class UpdateCheckerTest : public QObject {
    Q_OBJECT

private slots:
    void responsesGiveTheirAnswers_data()
    {
        QTest::addColumn<QList<QByteArray>>("responses");
        QTest::addColumn<UpdateCheckOutcome>("outcome");
        QTest::addColumn<UpdateCheckFailure>("failure");

        using R = QList<QByteArray>;
        const auto feed = [](const QByteArray &version) { return CannedHttpServer::feed(version); };
        const auto response = [](const QByteArray &status, const QByteArray &body) {
            return CannedHttpServer::response(status, body);
        };
        const auto failed = UpdateCheckOutcome::failed;
        const auto malformed = UpdateCheckFailure::malformedFeed;
        const auto network = UpdateCheckFailure::network;

        // Parts compare as numbers: 10 is more than 9, so 1.10.0 is newer than 1.9.0. Compared as
        // text it would lose, since "1" sorts before "9".
        QTest::newRow("newer") << R{feed("1.10.0")} << UpdateCheckOutcome::updateAvailable << UpdateCheckFailure::none;
        // A part left out counts as zero, so 1.9 equals the running 1.9.0.
        QTest::newRow("same") << R{feed("1.9")} << UpdateCheckOutcome::upToDate << UpdateCheckFailure::none;
        QTest::newRow("older") << R{feed("1.8.12")} << UpdateCheckOutcome::upToDate << UpdateCheckFailure::none;
        // The closing brace is missing, so parsing itself fails; the next row parses but holds an
        // array.
        QTest::newRow("malformed json") << R{response("200 OK", "{\"version\": \"2.0\"")} << failed << malformed;
        QTest::newRow("not an object") << R{response("200 OK", "[\"2.0\"]")} << failed << malformed;
        QTest::newRow("malformed version") << R{feed("2.0-beta")} << failed << malformed;
        // Both keys are there, but the version is a number and not a string, and it is refused
        // rather than converted.
        QTest::newRow("version as number") << R{response("200 OK", "{\"version\": 2, \"url\": \"https://example.org/\"}")}
                                           << failed << malformed;
        // The version alone would make an update; the scheme of the page address is enough to
        // reject the whole feed.
        QTest::newRow("page not https") << R{response("200 OK", "{\"version\": \"2.0\", \"url\": \"http://example.org/\"}")}
                                        << failed << malformed;
        QTest::newRow("page missing") << R{response("200 OK", "{\"version\": \"2.0\"}")} << failed << malformed;
        // Valid JSON apart from its size: a newer version after leading blanks.
        const QByteArray oversize = QByteArray(70 * 1024, ' ') + "{\"version\": \"9.0\", \"url\": \"https://example.org/\"}";
        QTest::newRow("oversize") << R{response("200 OK", oversize)} << failed << malformed;
        // With no announced size, the limit has to hold for the bytes as they arrive.
        QTest::newRow("oversize without length")
            << R{CannedHttpServer::response("200 OK", oversize, false)} << failed << malformed;
        // The status decides before the body does: an object without version and page would be
        // malformed under status 200, yet here the failure is network.
        QTest::newRow("not found") << R{response("404 Not Found", "{}")} << failed << network;
        QTest::newRow("server error") << R{response("500 Internal Server Error", "")} << failed << network;
        // An empty list keeps the server silent, so the check ends by its deadline.
        QTest::newRow("timeout") << R{} << failed << network;
    }

    void responsesGiveTheirAnswers()
    {
        QFETCH(QList<QByteArray>, responses);
        QFETCH(UpdateCheckOutcome, outcome);
        QFETCH(UpdateCheckFailure, failure);

        CannedHttpServer server;
        server.responses = responses;
        // Only a silent server waits out the deadline, so only there is it short;
        // elsewhere a loaded machine must not turn an answer into a timeout.
        const std::chrono::milliseconds deadline = responses.isEmpty() ? 300ms : 5s;
        UpdateChecker checker(QStringLiteral("1.9.0"), deadline);
        const auto result = runCheck(checker, server.url());
        QVERIFY(result);
        QCOMPARE(result->outcome, outcome);
        QCOMPARE(result->failure, failure);
        // One request for each check, the timeout row included: a failed check does not try again
        // by itself.
        QCOMPARE(server.requestCount, 1);
        QCOMPARE(result->runningVersion, QStringLiteral("1.9.0"));
        // The checker has to be idle again once its result is out, so that another check can
        // follow.
        QVERIFY(!checker.isChecking());
    }

    void aFoundVersionCarriesItsNumberAndPage()
    {
        CannedHttpServer server;
        server.responses = {CannedHttpServer::feed("2.0.1")};
        UpdateChecker checker(QStringLiteral("1.9.0"), 5s);
        const auto result = runCheck(checker, server.url());
        QVERIFY(result);
        QCOMPARE(result->latestVersion, QStringLiteral("2.0.1"));
        // This is the page address that feed() puts into its body.
        QCOMPARE(result->pageURL, QUrl(QStringLiteral("https://example.org/releases")));
    }

    void redirectsMeetTheFeedAddressRule_data()
    {
        QTest::addColumn<bool>("toLoopback");
        QTest::addColumn<UpdateCheckOutcome>("outcome");
        QTest::addColumn<UpdateCheckFailure>("failure");

        QTest::newRow("to loopback") << true << UpdateCheckOutcome::updateAvailable << UpdateCheckFailure::none;
        QTest::newRow("to plain http elsewhere") << false << UpdateCheckOutcome::failed
                                                 << UpdateCheckFailure::invalidFeedURL;
    }

    void redirectsMeetTheFeedAddressRule()
    {
        QFETCH(bool, toLoopback);
        QFETCH(UpdateCheckOutcome, outcome);
        QFETCH(UpdateCheckFailure, failure);

        CannedHttpServer server;
        const QString target = toLoopback ? server.url(QStringLiteral("/moved.json"))
                                          : QStringLiteral("http://example.org/feed.json");
        // response() takes no further headers, so the Location line is slipped in behind the
        // Connection line that it writes into each head.
        QByteArray redirect = CannedHttpServer::response("302 Found", "");
        redirect.replace("Connection: close\r\n", "Connection: close\r\nLocation: " + target.toUtf8() + "\r\n");
        // The feed is served only when the redirect leads back here; in the other row it stays in
        // the list.
        server.responses = {redirect, CannedHttpServer::feed("2.0")};
        UpdateChecker checker(QStringLiteral("1.9.0"), 5s);
        const auto result = runCheck(checker, server.url());
        QVERIFY(result);
        QCOMPARE(result->outcome, outcome);
        QCOMPARE(result->failure, failure);
        // A followed redirect makes two requests, one for the old path and one for /moved.json. A
        // refused one stops after the first.
        QCOMPARE(server.requestCount, toLoopback ? 2 : 1);
    }

    void unusableFeedAddressesAreRefusedWithoutARequest_data()
    {
        QTest::addColumn<QString>("feedURL");
        QTest::addColumn<UpdateCheckFailure>("failure");

        QTest::newRow("none") << QString() << UpdateCheckFailure::noFeedConfigured;
        // Blanks alone count as no address, not as an invalid one.
        QTest::newRow("blank") << QStringLiteral("  ") << UpdateCheckFailure::noFeedConfigured;
        // Plain http passes for the loopback server of the tests above, but not for this host or
        // for the private network address in the next row.
        QTest::newRow("plain http") << QStringLiteral("http://example.org/feed.json") << UpdateCheckFailure::invalidFeedURL;
        QTest::newRow("private address") << QStringLiteral("http://192.168.1.1/feed.json")
                                         << UpdateCheckFailure::invalidFeedURL;
        // The host is loopback here, so it is the scheme that gets the address refused.
        QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/feed.json") << UpdateCheckFailure::invalidFeedURL;
        QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << UpdateCheckFailure::invalidFeedURL;
        // Read as a URL, the whole text is a relative path with neither scheme nor host.
        QTest::newRow("no scheme") << QStringLiteral("example.org/feed.json") << UpdateCheckFailure::invalidFeedURL;
    }

    void unusableFeedAddressesAreRefusedWithoutARequest()
    {
        QFETCH(QString, feedURL);
        QFETCH(UpdateCheckFailure, failure);

        // No server runs in this test; the specific failure, rather than network, shows that the
        // address was turned down beforehand.
        UpdateChecker checker(QStringLiteral("1.9.0"), 5s);
        const auto result = runCheck(checker, feedURL);
        QVERIFY(result);
        QCOMPARE(result->outcome, UpdateCheckOutcome::failed);
        QCOMPARE(result->failure, failure);
    }
};

QTEST_GUILESS_MAIN(UpdateCheckerTest)
#include "tst_UpdateChecker.moc"
