#include "Platform/UserDefaults/SystemUserDefaults.h"

#include "../../TestSession.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class SystemUserDefaultsTest : public QObject {
    Q_OBJECT

    static QString settingsFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
               + QStringLiteral("/Thrumwicks/Thrumwicks.conf");
    }

private slots:
    void initTestCase()
    {
        // The harness's private configuration directory, never the developer's own.
        QVERIFY2(inPrivateTestSession(), "run it under tests/harness/with-servers, which gives it a private HOME");
        QVERIFY(settingsFile().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }

    void persistsAcrossStores()
    {
        QByteArray every;
        for (int byte = 0; byte < 256; ++byte)
            every.append(char(byte));

        QCOMPARE(SystemUserDefaults().data(QStringLiteral("a.key")), std::nullopt);
        {
            SystemUserDefaults first;
            first.setData(QStringLiteral("thrumwicks.app.settings.v1"), QByteArray(R"({"masterVolume":0.5})"));
            first.setData(QStringLiteral("bytes"), every);
            first.setData(QStringLiteral("empty"), QByteArray());
        }
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("thrumwicks.app.settings.v1"));

        SystemUserDefaults second;
        QCOMPARE(second.data(QStringLiteral("thrumwicks.app.settings.v1")), QByteArray(R"({"masterVolume":0.5})"));
        QCOMPARE(second.data(QStringLiteral("bytes")), every);
        QCOMPARE(second.data(QStringLiteral("empty")), QByteArray());

        second.setData(QStringLiteral("bytes"), QByteArray("replaced"));
        QCOMPARE(SystemUserDefaults().data(QStringLiteral("bytes")), QByteArray("replaced"));
    }

    void entryOfAnotherKindReadsAsNone()
    {
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("text"), QStringLiteral(R"({"isSoundEnabled":false})"));
            settings.setValue(QStringLiteral("number"), 3);
        }
        SystemUserDefaults defaults;
        QCOMPARE(defaults.data(QStringLiteral("text")), std::nullopt);
        QCOMPARE(defaults.data(QStringLiteral("number")), std::nullopt);
    }

    void standardIsOneStore()
    {
        QCOMPARE(&UserDefaults::standard(), &UserDefaults::standard());
        UserDefaults::standard().setData(QStringLiteral("through.standard"), QByteArray("x"));
        QCOMPARE(SystemUserDefaults().data(QStringLiteral("through.standard")), QByteArray("x"));
    }
};

QTEST_GUILESS_MAIN(SystemUserDefaultsTest)
#include "tst_SystemUserDefaults.moc"
