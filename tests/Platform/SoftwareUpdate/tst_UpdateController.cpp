/*
 * Drives an UpdateController at version 0.1.0 through automatic checks, begun by startUpdater(),
 * and checks a user asks for with checkForUpdates(). Two signals are recorded: checkFinished for
 * the end of a check and who asked for it, and resultOffered, which follows a newer version or a
 * user's request. The tests wait for the first and then compare the second. makeController() takes
 * the feed address from the server that init() creates, so it can be called only after that.
 */
#include "Platform/SoftwareUpdate/UpdateController.h"
#include "Platform/WorkspaceOpener/FakeWorkspaceOpener.h"

#include "CannedHttpServer.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace std::chrono_literals;

namespace {
struct Answer {
    UpdateCheckResult result;
    bool userInitiated;
};
}

class UpdateControllerTest : public QObject {
    Q_OBJECT

    CannedHttpServer *server = nullptr;
    // Both lists are filled by the handlers that makeController() connects. A test that makes two
    // controllers gets the answers of both in the same list.
    QList<Answer> answers;
    QList<UpdateCheckResult> offered;

    // The request deadline is short only where a test waits it out.
    std::unique_ptr<UpdateController> makeController(bool withFeed, std::chrono::milliseconds interval = 24h,
                                                     std::chrono::milliseconds timeout = 5s)
    {
        UpdateController::Options options;
        options.feedURL = withFeed ? server->url() : QString();
        options.runningVersion = QStringLiteral("0.1.0");
        options.timeout = timeout;
        // The default of 24 hours keeps a second automatic check out of a test's short life.
        options.checkInterval = interval;
        auto controller = std::make_unique<UpdateController>(options, std::make_unique<FakeWorkspaceOpener>());
        connect(controller.get(), &UpdateController::checkFinished, this,
                [this](const UpdateCheckResult &result, bool userInitiated) { answers.append({result, userInitiated}); });
        connect(controller.get(), &UpdateController::resultOffered, this,
                [this](const UpdateCheckResult &result) { offered.append(result); });
        return controller;
    }

    // The rows serve both kinds of check. offeredAutomatically matters to the automatic test
    // alone, since a user's check is offered in each row.
    void addOutcomes()
    {
        QTest::addColumn<bool>("withFeed");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("offeredAutomatically");
        // What is said on stderr by default: only a feed that is wrong.
        QTest::addColumn<QByteArray>("warning");

        QTest::newRow("newer") << true << CannedHttpServer::feed("0.2.0") << true << QByteArray();
        QTest::newRow("same") << true << CannedHttpServer::feed("0.1.0") << false << QByteArray();
        QTest::newRow("not found") << true << CannedHttpServer::response("404 Not Found", "") << false << QByteArray();
        // The one row with a warning: a missing page or a missing feed stays quiet, while a body
        // that is no JSON object is reported.
        QTest::newRow("malformed") << true << CannedHttpServer::response("200 OK", "<html>") << false
                                   << QByteArray("The update feed could not be read (not a JSON object).");
        QTest::newRow("no feed") << false << QByteArray() << false << QByteArray();
    }

    void expectWarning(const QByteArray &warning)
    {
        // The pattern matches any character, so any warning with text fails the test. The other
        // branch is just as strict, because a message announced to ignoreMessage() that never
        // comes is a failure too. Both must be set up before the check begins.
        if (warning.isEmpty())
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        else
            QTest::ignoreMessage(QtWarningMsg, warning.constData());
    }

private slots:
    void init()
    {
        // Runs before each data row, so requestCount starts at 0 and no response is left over.
        server = new CannedHttpServer;
        answers.clear();
        offered.clear();
    }

    // The controller is a local of the test function and is gone by now, so the server outlives
    // it.
    void cleanup() { delete server; }

    void automaticChecksOfferOnlyANewerVersion_data() { addOutcomes(); }

    void automaticChecksOfferOnlyANewerVersion()
    {
        QFETCH(bool, withFeed);
        QFETCH(QByteArray, response);
        QFETCH(bool, offeredAutomatically);
        QFETCH(QByteArray, warning);

        server->responses = {response};
        auto controller = makeController(withFeed);
        expectWarning(warning);
        controller->startUpdater();
        // The server counts in this same thread, so the count could be above 0 only if
        // startUpdater() had run the event loop itself, that is, had waited for the network.
        QCOMPARE(server->requestCount, 0);
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(!answers[0].userInitiated);
        // There is no wait for the offer: it has to be out by the time the answer is seen.
        QCOMPARE(offered.size(), offeredAutomatically ? 1 : 0);
        // Without a feed the check still reports an answer, but sends nothing.
        QCOMPARE(server->requestCount, withFeed ? 1 : 0);
    }

    void userChecksAlwaysAnswer_data() { addOutcomes(); }

    void userChecksAlwaysAnswer()
    {
        QFETCH(bool, withFeed);
        QFETCH(QByteArray, response);
        QFETCH(QByteArray, warning);

        server->responses = {response};
        auto controller = makeController(withFeed);
        expectWarning(warning);
        controller->checkForUpdates();
        QTRY_COMPARE(answers.size(), 1);
        QVERIFY(answers[0].userInitiated);
        // Offered for each outcome, even the same version, a failure or no feed, where an
        // automatic check keeps silent.
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0].outcome, answers[0].result.outcome);
    }

    void aUserRequestDuringAnAutomaticCheckIsAnsweredByIt()
    {
        // No responses are set, so the server stays silent and the check remains open for 300 ms,
        // in which the user's request can join it.
        auto controller = makeController(true, 24h, 300ms);
        controller->startUpdater();
        // Once the request has arrived, the automatic check is surely under way.
        QTRY_COMPARE(server->requestCount, 1);
        controller->checkForUpdates();
        QTRY_COMPARE(answers.size(), 1);
        // The check began as automatic but now answers the user, so its network failure is offered
        // as well.
        QVERIFY(answers[0].userInitiated);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0].failure, UpdateCheckFailure::network);
        // 400 ms outlasts the 300 ms deadline. A second check queued behind the first would have
        // sent its request by now and raised the count to 2.
        QTest::qWait(400);
        QCOMPARE(server->requestCount, 1);
        QCOMPARE(answers.size(), 1);
    }

    // More is said when asked for, as a user would with QT_LOGGING_RULES.
    void ordinaryOutcomesAreSaidOnRequest()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("thrumwicks.update.info=true"));
        server->responses = {CannedHttpServer::feed("0.2.0")};
        auto withFeed = makeController(true);
        QTest::ignoreMessage(QtInfoMsg, "Thrumwicks 0.2.0 is available; this is 0.1.0.");
        withFeed->checkForUpdates();
        QTRY_COMPARE(answers.size(), 1);

        auto withoutFeed = makeController(false);
        QTest::ignoreMessage(QtInfoMsg, "No update feed is configured, so no newer version is looked for.");
        withoutFeed->checkForUpdates();
        // The answer of the first controller is still in the list, so the second one makes two.
        QTRY_COMPARE(answers.size(), 2);
        // Filter rules hold for the whole process, so they are cleared before the next test.
        QLoggingCategory::setFilterRules(QString());
    }

    void checksRepeatOnSchedule()
    {
        server->responses = {CannedHttpServer::feed("0.1.0"), CannedHttpServer::feed("0.1.0"),
                             CannedHttpServer::feed("0.1.0")};
        auto controller = makeController(true, 100ms);
        controller->startUpdater();
        // At least three, not exactly three, since the schedule goes on while this line polls.
        QTRY_VERIFY(answers.size() >= 3);
        QVERIFY(offered.isEmpty());
    }
};

QTEST_GUILESS_MAIN(UpdateControllerTest)
#include "tst_UpdateController.moc"
