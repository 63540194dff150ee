/*
 * Checks how the permission service reports its status and which settings links it tries, with
 * fakes in place of the system's access check and link opener. makeService hands both fakes to the
 * service and keeps raw pointers to them. Through these a test sets the scene before a call and
 * reads what was recorded after it. The status test flips the granted flag between calls and
 * matches the warnings, while the settings test compares the ordered list of attempts.
 */
#include "Platform/ListenEventAccess/FakeListenEventAccess.h"
#include "Platform/WorkspaceOpener/FakeWorkspaceOpener.h"
#include "Services/Permission/InputMonitoringPermissionService.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QString inputMonitoringLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent");
const QString privacyLink = QStringLiteral("x-apple.systempreferences:com.apple.preference.security");
const QString startLink = QStringLiteral("x-apple.systempreferences:");
const QString settingsApplication = QStringLiteral("/System/Applications/System Settings.app");
}

class InputMonitoringPermissionServiceTest : public QObject {
    Q_OBJECT

    FakeListenEventAccess *access = nullptr;
    // Like access, this is borrowed from the service made last, so it dangles once that service is
    // destroyed.
    FakeWorkspaceOpener *opener = nullptr;

    std::unique_ptr<InputMonitoringPermissionService> makeService()
    {
        auto ownedAccess = std::make_unique<FakeListenEventAccess>();
        auto ownedOpener = std::make_unique<FakeWorkspaceOpener>();
        // The addresses are taken before the moves below leave both unique_ptrs empty.
        access = ownedAccess.get();
        opener = ownedOpener.get();
        return std::make_unique<InputMonitoringPermissionService>(std::move(ownedAccess), std::move(ownedOpener));
    }

private slots:
    // A missing access is said when it is first seen and each time it goes missing
    // again; a refresh that finds it as before says nothing.
    void statusIsReadAfreshOnEveryCall()
    {
        const QRegularExpression cannotHear(QStringLiteral(
            "^Thrumwicks cannot hear key presses in this session, so no key sounds play\\. The pages in /.*/help "
            "explain how to allow it\\.$"));
        auto service = makeService();
        QTest::ignoreMessage(QtWarningMsg, cannotHear);
        QCOMPARE(service->currentStatus(), InputMonitoringPermissionStatus::denied);
        // From here a matching warning fails the test, which shows that the second denied status
        // is silent. The warning expected after the access is lost again therefore needs its own
        // ignoreMessage.
        QTest::failOnWarning(cannotHear);
        QCOMPARE(service->currentStatus(), InputMonitoringPermissionStatus::denied);
        access->granted = true;
        QCOMPARE(service->currentStatus(), InputMonitoringPermissionStatus::granted);
        access->granted = false;
        QTest::ignoreMessage(QtWarningMsg, cannotHear);
        QCOMPARE(service->currentStatus(), InputMonitoringPermissionStatus::denied);
    }

    void requestAsksTheLayerAndLeavesTheAnswerToTheNextCheck()
    {
        auto service = makeService();
        service->requestAccess();
        QCOMPARE(access->requestCount, 1);
        // The request alone does not turn the status: the check after it still reads denied and
        // gives this service's first warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Thrumwicks cannot hear key presses")));
        QCOMPARE(service->currentStatus(), InputMonitoringPermissionStatus::denied);
    }

    void settingsLinksStopAtTheFirstThatOpens_data()
    {
        QTest::addColumn<QStringList>("openable");
        QTest::addColumn<bool>("applicationOpens");
        QTest::addColumn<QStringList>("attempts");

        QTest::newRow("input monitoring opens") << QStringList{inputMonitoringLink, privacyLink} << true
                                                << QStringList{inputMonitoringLink};
        // startLink could open too, but privacyLink comes before it, so the trail ends after two
        // attempts.
        QTest::newRow("privacy opens") << QStringList{privacyLink, startLink} << true
                                       << QStringList{inputMonitoringLink, privacyLink};
        QTest::newRow("start page opens") << QStringList{startLink} << true
                                          << QStringList{inputMonitoringLink, privacyLink, startLink};
        // With no link openable, the application's path is tried as the fourth and last step.
        QTest::newRow("none opens") << QStringList{} << true
                                    << QStringList{inputMonitoringLink, privacyLink, startLink, settingsApplication};
        // The same four attempts as above: a failing application adds no further one.
        QTest::newRow("nothing opens at all") << QStringList{} << false
                                              << QStringList{inputMonitoringLink, privacyLink, startLink, settingsApplication};
    }

    void settingsLinksStopAtTheFirstThatOpens()
    {
        QFETCH(QStringList, openable);
        QFETCH(bool, applicationOpens);
        QFETCH(QStringList, attempts);

        auto service = makeService();
        opener->openableLinks = QSet<QString>(openable.begin(), openable.end());
        opener->applicationOpens = applicationOpens;
        service->openSystemSettings();
        QCOMPARE(opener->attempts, attempts);
    }
};

QTEST_GUILESS_MAIN(InputMonitoringPermissionServiceTest)
#include "tst_InputMonitoringPermissionService.moc"
