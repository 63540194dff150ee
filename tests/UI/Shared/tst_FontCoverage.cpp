/*
 * Checks that the two font families are installed and that the localized texts and sound names are
 * drawn in the expected one. The texts are joined, reduced to their distinct code points, and each
 * is laid out alone in the application font to see which family supplied its glyph. That font is
 * read from the running application, so initTestCase prepares the application before any test.
 */
#include "Core/Localization/AppLocalizer.h"
#include "Core/Models/AppSoundLibrary.h"
#include "UI/Shared/QmlEngineSetup.h"

#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// The fonts the views ask for must be installed and must draw every text they show.
class FontCoverageTest : public QObject {
    Q_OBJECT

    static QString chineseTexts()
    {
        QString all;
        for (L10nKey key : allL10nKeys)
            all += AppLocalizer::text(key, AppLanguage::chineseSimplified);
        for (const SoundOption &option : AppSoundLibrary::allOptions())
            all += option.nameZH;
        // Fixed texts of the views: the language segment and the studio's tabs.
        all += QStringLiteral("中文按键音效特殊按键音效");
        return all;
    }

    // The family that draws the character in the application font.
    static QString drawingFamily(char32_t c)
    {
        // The layout applies font fallback as a real view would, so the family found can differ
        // from the one asked for. It yields glyph runs only after a line has been created between
        // beginLayout and endLayout.
        QTextLayout layout(QString::fromUcs4(&c, 1), QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // With no glyphs the result is an empty string, which equals neither expected family and
        // so fails the caller's check.
        return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
    }

private slots:
    void initTestCase() { QmlEngineSetup::prepareApplication(); }

    void theChosenFamiliesAreInstalled()
    {
        for (const char *family : {"Inter", "Noto Sans CJK SC"}) {
            // Font matching silently substitutes another family for a missing one, so only the
            // name of the font actually loaded shows whether this one is installed.
            const QRawFont raw = QRawFont::fromFont(QFont(QString::fromLatin1(family)));
            QCOMPARE(raw.familyName(), QString::fromLatin1(family));
        }
    }

    void chineseTextIsDrawnInTheSimplifiedChineseFont()
    {
        const QString text = chineseTexts();
        const QRawFont chinese = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK SC")));
        const QRawFont latin = QRawFont::fromFont(QFont(QStringLiteral("Inter")));
        // Whole code points rather than UTF-16 units, so that a character stored as a surrogate
        // pair is tested as one. The set below then tests a repeated character once.
        const QList<uint> characters = text.toUcs4();
        for (char32_t c : QSet<uint>(characters.begin(), characters.end())) {
            if (QChar::isSpace(c))
                continue;
            const QString shown = QString::fromUcs4(&c, 1);
            QVERIFY2(latin.supportsCharacter(c) || chinese.supportsCharacter(c), qPrintable(shown));
            // A character that Inter has, such as a digit inside a Chinese text, is not held to
            // the Chinese family; only the rest must fall back to it.
            if (!latin.supportsCharacter(c)) {
                const QString family = drawingFamily(c);
                QVERIFY2(family == QStringLiteral("Noto Sans CJK SC"), qPrintable(shown + QStringLiteral(" drawn in ") + family));
            }
        }
    }

    void englishTextIsDrawnInInter()
    {
        QString text;
        for (L10nKey key : allL10nKeys)
            text += AppLocalizer::text(key, AppLanguage::english);
        for (const SoundOption &option : AppSoundLibrary::allOptions())
            text += option.nameEN;
        const QList<uint> characters = text.toUcs4();
        for (char32_t c : QSet<uint>(characters.begin(), characters.end())) {
            if (QChar::isSpace(c))
                continue;
            // No exception here: a character of an English text that Inter lacks would come from a
            // fallback family and fail.
            const QString family = drawingFamily(c);
            QVERIFY2(family == QStringLiteral("Inter"),
                     qPrintable(QString::fromUcs4(&c, 1) + QStringLiteral(" drawn in ") + family));
        }
    }
};

QTEST_MAIN(FontCoverageTest)

#include "tst_FontCoverage.moc"
