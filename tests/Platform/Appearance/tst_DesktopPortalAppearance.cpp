/*
 * Checks how DesktopPortalAppearance turns the desktop's colour scheme and the chosen appearance
 * mode into one effective scheme. A fake settings portal is served on a private bus by one
 * connection and reached by the appearance through a second, so requests, replies and signals
 * cross a real bus. Both ends live in the test's thread, so nothing moves unless the event loop
 * runs. Tests therefore wait for the portal's read count and then for a round trip before they
 * check a result. The last test needs no bus: it drives a fake appearance directly.
 */
#include "Platform/Appearance/DesktopPortalAppearance.h"
#include "Platform/Appearance/FakeApplicationAppearance.h"
#include "../../PrivateBus.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

} // namespace

// The settings interface of the desktop portal, answering with a set colour scheme.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // The answer to the next read. The tests expect 1 to give dark, and 0 and 2 to give light.
    uint scheme = 0;
    // Portals before version 2 lack ReadOne.
    bool hasReadOne = true;
    // Counts refused calls too, so a portal without ReadOne reaches 2: the failed ReadOne, then
    // Read.
    int reads = 0;

    // Only sends the signal. The scheme field keeps its value, so a read after this would still
    // return the old one.
    void change(const QString &key, uint value)
    {
        emit SettingChanged(appearanceNamespace, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant ReadOne(const QString &settingNamespace, const QString &key)
    {
        ++reads;
        if (!hasReadOne) {
            // Once an error reply is sent, Qt D-Bus ignores the slot's return value, so the empty
            // variant below never goes out.
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        if (settingNamespace != appearanceNamespace || key != colorSchemeKey) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("No such key"));
            return {};
        }
        return QDBusVariant(scheme);
    }
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        ++reads;
        if (settingNamespace != appearanceNamespace || key != colorSchemeKey) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("No such key"));
            return {};
        }
        // Read wraps the number in two variants where ReadOne uses one, so the caller has to
        // unwrap one more level here.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }

    // Not the portal's own: a call to wait on, answered after everything sent before it.
    void Sync() {}

signals:
    void SettingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value);
};

class DesktopPortalAppearanceTest : public QObject {
    Q_OBJECT

private:
    PrivateBus bus;
    QString address;
    FakePortal portal;

    // connectToBus returns the existing connection when the name is already in use. Every call
    // thus shares one connection, which the ordering in roundTrip depends on.
    QDBusConnection client() { return QDBusConnection::connectToBus(address, QStringLiteral("client")); }

    // Waits until what the portal has sent so far has reached the appearance.
    // The portal sends its replies and signals in turn, and the client's
    // connection hands them on in the order they came, so once a later call is
    // answered, every earlier one has been.
    void roundTrip()
    {
        // The call must be asynchronous: the portal answers from this same thread, so a blocking
        // call would keep it from ever replying.
        QDBusPendingCallWatcher watcher(client().asyncCall(
            QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Sync"))));
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait(5000));
        QVERIFY(!watcher.isError());
    }

    // Lets the reads that the portal has answered reach the appearance.
    void settle(int reads)
    {
        // The count rises while the portal is still handling the call, before its reply has
        // reached the client; hence the round trip afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(portal.reads, reads, 5000);
        roundTrip();
    }

private slots:
    void initTestCase()
    {
        address = bus.start();
        QVERIFY2(!address.isEmpty(), "dbus-daemon (package dbus) is needed");

        QDBusConnection portalBus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
        QVERIFY(portalBus.isConnected());
        // The object goes on the bus before the service name does, so whoever finds the name also
        // finds the object.
        QVERIFY(portalBus.registerObject(portalPath, &portal,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(portalBus.registerService(portalService));
        QVERIFY(client().isConnected());
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        bus.stop();
    }

    // Runs before each data row as well as each test, so the read counts expected below start from
    // zero.
    void init()
    {
        portal.scheme = 0;
        portal.hasReadOne = true;
        portal.reads = 0;
    }

    void lightWithoutBus()
    {
        DesktopPortalAppearance appearance(
            QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
        QCOMPARE(appearance.colorScheme(), ColorScheme::light);
        appearance.apply(AppearanceMode::dark);
        QCOMPARE(appearance.colorScheme(), ColorScheme::dark);
        appearance.apply(AppearanceMode::followDesktop);
        QCOMPARE(appearance.colorScheme(), ColorScheme::light);
    }

    void lightWithoutPortal()
    {
        QDBusConnection portalBus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
        QVERIFY(portalBus.unregisterService(portalService));
        // Set to dark so that an answer from the portal would show: light then proves that none
        // was used.
        portal.scheme = 1;
        DesktopPortalAppearance appearance(client());
        QTest::qWait(100);
        QCOMPARE(appearance.colorScheme(), ColorScheme::light);
        QCOMPARE(portal.reads, 0);
        // The later tests share this bus and need the name back.
        QVERIFY(portalBus.registerService(portalService));
    }

    void readsTheDesktopScheme_data()
    {
        QTest::addColumn<bool>("hasReadOne");
        QTest::addColumn<uint>("scheme");
        QTest::addColumn<int>("reads");
        // One read when ReadOne answers, two when it is refused and Read follows.
        QTest::addColumn<ColorScheme>("expected");
        QTest::newRow("prefers dark") << true << 1u << 1 << ColorScheme::dark;
        QTest::newRow("no preference") << true << 0u << 1 << ColorScheme::light;
        QTest::newRow("prefers light") << true << 2u << 1 << ColorScheme::light;
        QTest::newRow("older portal, dark") << false << 1u << 2 << ColorScheme::dark;
        QTest::newRow("older portal, light") << false << 2u << 2 << ColorScheme::light;
    }
    void readsTheDesktopScheme()
    {
        QFETCH(bool, hasReadOne);
        QFETCH(uint, scheme);
        QFETCH(int, reads);
        QFETCH(ColorScheme, expected);
        portal.hasReadOne = hasReadOne;
        portal.scheme = scheme;

        DesktopPortalAppearance appearance(client());
        // The event loop has not run since construction, so no reply can have arrived: light is
        // the value until then.
        QCOMPARE(appearance.colorScheme(), ColorScheme::light);
        settle(reads);
        QCOMPARE(appearance.colorScheme(), expected);
    }

    void followsTheDesktopLive()
    {
        DesktopPortalAppearance appearance(client());
        // Takes in the answer to the first read, so that it can't mix with the signals sent below.
        settle(1);
        QSignalSpy changes(&appearance, &ApplicationAppearance::colorSchemeChanged);

        // Another key of the namespace is no colour scheme; signals arrive in order.
        portal.change(QStringLiteral("contrast"), 1);
        portal.change(colorSchemeKey, 0);
        portal.change(colorSchemeKey, 1);
        QTRY_COMPARE(appearance.colorScheme(), ColorScheme::dark);
        // Three signals but one change: the other key and the repeated 0 came before the 1, so
        // they have been handled and announced nothing.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().value<ColorScheme>(), ColorScheme::dark);

        portal.change(colorSchemeKey, 2);
        QTRY_COMPARE(appearance.colorScheme(), ColorScheme::light);
        QCOMPARE(changes.size(), 2);
    }

    void forcedSchemesOverrideTheDesktop()
    {
        portal.scheme = 1;
        DesktopPortalAppearance appearance(client());
        QTRY_COMPARE(appearance.colorScheme(), ColorScheme::dark);

        appearance.apply(AppearanceMode::light);
        QCOMPARE(appearance.colorScheme(), ColorScheme::light);
        appearance.apply(AppearanceMode::dark);
        portal.change(colorSchemeKey, 0);
        // The forced mode hides the desktop's change, so there is no visible result to poll for.
        roundTrip();
        QCOMPARE(appearance.colorScheme(), ColorScheme::dark);
        appearance.apply(AppearanceMode::followDesktop);
        // The portal's scheme field is still 1, so light can only come from the signal received
        // while dark was forced.
        QCOMPARE(appearance.colorScheme(), ColorScheme::light);
    }

    void effectiveSchemeAnnouncedOnlyWhenItChanges()
    {
        FakeApplicationAppearance appearance;
        QSignalSpy changes(&appearance, &ApplicationAppearance::colorSchemeChanged);
        appearance.apply(AppearanceMode::light);
        // Forced light hides the desktop's dark, so the count stays 0. Following the desktop then
        // reveals it, the single change, and forcing dark afterwards alters nothing.
        appearance.setDesktopColorScheme(ColorScheme::dark);
        QCOMPARE(changes.size(), 0);
        appearance.apply(AppearanceMode::followDesktop);
        QCOMPARE(changes.size(), 1);
        appearance.apply(AppearanceMode::dark);
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(DesktopPortalAppearanceTest)
#include "tst_DesktopPortalAppearance.moc"
