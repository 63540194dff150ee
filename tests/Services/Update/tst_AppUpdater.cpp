/*
 * Runs the updater against a local HTTP server with canned feeds. One check starts by itself at
 * launch and one on request, and the controller's checkFinished signal tells for both who asked
 * and what came out.
 */
#include "Platform/SoftwareUpdate/UpdateController.h"
#include "Services/Update/AppUpdater.h"

#include "../../Platform/SoftwareUpdate/CannedHttpServer.h"
#include "../../TestSession.h"

#include <QSettings>
#include <QTest>

class AppUpdaterTest : public QObject {
    Q_OBJECT

private slots:
    // It stores a feed address in the user's settings.
    void initTestCase()
    {
        QVERIFY2(inPrivateTestSession(), "run it under tests/harness/with-servers, which gives it a private HOME");
    }

    void checksTheConfiguredFeedAtLaunchAndOnRequest()
    {
        CannedHttpServer server;
        // Served in order: 0.0.1 answers the launch check as up to date, 99.0 answers the request
        // as an update.
        server.responses = {CannedHttpServer::feed("0.0.1"), CannedHttpServer::feed("99.0")};
        QSettings(QStringLiteral("Thrumwicks"), QStringLiteral("Thrumwicks")).setValue("updateFeedURL", server.url());

        AppUpdater updater;
        auto *controller = updater.findChild<UpdateController *>();
        QVERIFY(controller);
        QList<bool> userInitiated;
        QList<UpdateCheckOutcome> outcomes;
        connect(controller, &UpdateController::checkFinished, this, [&](const UpdateCheckResult &result, bool byUser) {
            userInitiated.append(byUser);
            outcomes.append(result.outcome);
        });

        // Waiting for the launch check first keeps the two checks, and so the two responses, from
        // mixing.
        QTRY_COMPARE(outcomes.size(), 1);
        updater.requestUpdateCheck();
        QTRY_COMPARE(outcomes.size(), 2);
        QCOMPARE(userInitiated, (QList<bool>{false, true}));
        QCOMPARE(outcomes, (QList<UpdateCheckOutcome>{UpdateCheckOutcome::upToDate, UpdateCheckOutcome::updateAvailable}));
        QCOMPARE(server.requestCount, 2);
    }
};

QTEST_GUILESS_MAIN(AppUpdaterTest)
#include "tst_AppUpdater.moc"
