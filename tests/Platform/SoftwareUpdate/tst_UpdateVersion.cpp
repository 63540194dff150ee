/*
 * Checks how UpdateVersion parses and orders version texts, and which texts it refuses. The
 * three-way result is reduced to -1, 0 or 1, so that the data table can hold it as an int.
 */
#include "Platform/SoftwareUpdate/UpdateVersion.h"

#include <QTest>

class UpdateVersionTest : public QObject {
    Q_OBJECT

private slots:
    void comparesPartsAsNumbers_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order");

        QTest::newRow("1.10 after 1.9") << "1.10" << "1.9" << 1;
        QTest::newRow("patch") << "1.2.1" << "1.2.0" << 1;
        // The first part that differs decides: 2 is more than 1, whatever follows.
        QTest::newRow("major beats minor") << "2" << "1.99.99" << 1;
        QTest::newRow("missing parts are zero") << "1.2" << "1.2.0" << 0;
        QTest::newRow("leading zero") << "1.02" << "1.2" << 0;
        // The second parts decide, 9 against 10; as text, "9" would sort after "1".
        QTest::newRow("older") << "0.9.9" << "0.10.0" << -1;
    }

    void comparesPartsAsNumbers()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);

        const auto a = UpdateVersion::parse(left);
        const auto b = UpdateVersion::parse(right);
        QVERIFY(a && b);
        const auto ordering = *a <=> *b;
        QCOMPARE(ordering < 0 ? -1 : ordering > 0 ? 1 : 0, order);
    }

    void rejectsMalformedVersions_data()
    {
        QTest::addColumn<QString>("text");
        // The last two look like versions: 99999999999 is more than a 32-bit integer holds, and
        // the final text uses digits outside ASCII.
        for (const char *text : {"", "1..2", "1.2.", ".1", "v1.2", " 1.2", "1.2 ", "1.-2", "1.2a", "+1", "1.2.3-beta",
                                 "99999999999.0", "١.٢"})
            QTest::newRow(*text ? text : "empty") << QString::fromUtf8(text);
    }

    void rejectsMalformedVersions()
    {
        QFETCH(QString, text);
        QVERIFY(!UpdateVersion::parse(text));
    }
};

QTEST_GUILESS_MAIN(UpdateVersionTest)
#include "tst_UpdateVersion.moc"
