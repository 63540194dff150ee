/*
 * Compares the light and dark colour sets and the glass palette with values written as text.
 * designColor turns the notation of the table into a QColor, and colorField reads the matching
 * property by name through the meta-object. One test walks the table and checks the values;
 * another walks the properties and checks that the table lacks none. Together they catch both a
 * changed colour and a new field without a row.
 */
#include "UI/Shared/GlassPalette.h"
#include "UI/Shared/ThemeColors.h"

#include <QMetaProperty>
#include <QTest>

// Each field as the design writes it: "r g b", "r g b @ a", "white a" or "black a".
struct FieldValues {
    // Has to equal the property's name in ThemeColors, since the lookup goes by this text. It also
    // serves as the data row's tag.
    const char *name;
    const char *light;
    const char *dark;
};

// A new colour property of ThemeColors needs a row here, or everyFieldIsInTheTable fails. The
// order of the rows does not matter.
static const FieldValues designTable[] = {
    {"backgroundTop", "0.89 0.93 0.96", "0.043 0.051 0.075"},
    {"backgroundBottom", "0.90 0.89 0.96", "0.06 0.07 0.115"},
    {"backgroundBlobLeading", "0.56 0.63 0.98 @ 0.22", "0.30 0.45 1.0 @ 0.30"},
    {"backgroundBlobTrailing", "0.46 0.82 1.0 @ 0.18", "0.46 0.82 1.0 @ 0.20"},
    {"cardFill", "white 0.54", "white 0.05"},
    {"cardStroke", "white 0.70", "white 0.10"},
    {"cardShadow", "black 0.08", "black 0.45"},
    {"surfaceFill", "white 0.72", "white 0.08"},
    {"surfaceStroke", "black 0.06", "white 0.10"},
    {"surfaceFillStrong", "white 0.84", "white 0.11"},
    {"studioFill", "0.95 0.95 0.99", "white 0.07"},
    {"fieldFill", "white 0.92", "white 0.13"},
    {"fieldStroke", "black 0.05", "white 0.10"},
    {"tileStroke", "black 0.06", "white 0.10"},
    {"tileSelectedStroke", "white 0.22", "white 0.22"},
    {"textPrimary", "black 0.85", "white 0.92"},
    {"textBody", "black 0.72", "white 0.78"},
    {"textSecondary", "black 0.55", "white 0.60"},
    {"textTertiary", "black 0.42", "white 0.45"},
    {"dividerColor", "black 0.08", "white 0.10"},
    {"sectionHeaderBar", "black 0.22", "white 0.25"},
    {"scrimColor", "black 0.28", "black 0.50"},
    {"linkAccent", "0.34 0.42 0.92", "0.58 0.66 1.0"},
    {"dialogFill", "0.95 0.96 0.99 @ 0.98", "0.11 0.12 0.17 @ 0.98"},
    {"dialogStroke", "white 0.72", "white 0.16"},
    {"dialogTextPrimary", "black 0.86", "white 0.92"},
    {"dialogTextSecondary", "black 0.56", "white 0.55"},
    {"dialogTextBody", "black 0.72", "white 0.70"},
    {"dialogInsetFill", "white 0.82", "white 0.08"},
    {"dialogInsetStroke", "black 0.06", "white 0.06"},
    {"dialogCloseFill", "white 0.92", "white 0.12"},
    {"heroCanvasTop", "0.96 0.90 1.0", "0.10 0.11 0.18"},
    {"heroCanvasBottom", "0.86 0.91 1.0", "0.08 0.09 0.15"},
    {"heroCanvasStroke", "white 0.72", "white 0.14"},
    {"heroKeyboardTop", "white 0.96", "white 0.12"},
    {"heroKeyboardBottom", "0.84 0.89 0.99", "0.07 0.08 0.13"},
    {"heroKeycapFill", "white 0.94", "white 0.16"},
    {"heroKeycapStroke", "white 0.88", "white 0.22"},
};

// Splits the text at spaces and goes by the words. "white 0.54" has two: level 1 for all three
// channels and opacity 0.54. "0.56 0.63 0.98 @ 0.22" has five, with the opacity last. The text
// must be well formed, as the words are read by position without a check.
static QColor designColor(const QString &written)
{
    const QStringList words = written.split(u' ', Qt::SkipEmptyParts);
    if (words.first() == u"white" || words.first() == u"black") {
        // Parsed as float throughout, the type QColor::fromRgbF takes, so that equal decimals give
        // equal colours in the exact comparisons.
        const float level = words.first() == u"white" ? 1.0f : 0.0f;
        return QColor::fromRgbF(level, level, level, words.at(1).toFloat());
    }
    // The "@" is a word of its own, which puts the opacity at index 4. Three words alone mean an
    // opaque colour: "0.95 0.95 0.99" gets 1.0.
    const float opacity = words.size() == 5 ? words.at(4).toFloat() : 1.0f;
    return QColor::fromRgbF(words.at(0).toFloat(), words.at(1).toFloat(), words.at(2).toFloat(), opacity);
}

static QColor colorField(const ThemeColors &colors, const char *name)
{
    const QMetaObject &type = ThemeColors::staticMetaObject;
    // For a name that is no property the index is -1 and the read ends in an invalid QColor. That
    // equals no colour of the table, so a misspelled row fails instead of passing unnoticed.
    return type.property(type.indexOfProperty(name)).readOnGadget(&colors).value<QColor>();
}

class ThemeColorsTest : public QObject {
    Q_OBJECT

private slots:
    void colourFieldsHaveTheDesignValues_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        // The texts are parsed while the rows are built, so the test itself compares finished
        // colours.
        for (const FieldValues &row : designTable)
            QTest::newRow(row.name) << QByteArray(row.name) << designColor(QString::fromLatin1(row.light))
                                    << designColor(QString::fromLatin1(row.dark));
    }

    void colourFieldsHaveTheDesignValues()
    {
        QFETCH(QByteArray, field);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        QCOMPARE(colorField(ThemeColors::light(), field), light);
        QCOMPARE(colorField(ThemeColors::dark(), field), dark);
    }

    void everyFieldIsInTheTable()
    {
        const QMetaObject &type = ThemeColors::staticMetaObject;
        QSet<QByteArray> tabled;
        for (const FieldValues &row : designTable)
            tabled.insert(row.name);
        // Starting at propertyOffset leaves out properties inherited from a base and visits only
        // those ThemeColors declares itself.
        for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
            const QByteArray name = type.property(i).name();
            // These two do not fit a table of single colours: one is a flag, the other has a start
            // and an end. tileFillAndSchemeFlag checks them instead.
            if (name != "isDark" && name != "tileFill")
                QVERIFY2(tabled.contains(name), name.constData());
        }
    }

    void tileFillAndSchemeFlag()
    {
        QCOMPARE(ThemeColors::light().isDark, false);
        QCOMPARE(ThemeColors::dark().isDark, true);
        // The fill is compared end by end, here from white at 0.95 to white at 0.82.
        QCOMPARE(ThemeColors::light().tileFill.start, designColor("white 0.95"));
        QCOMPARE(ThemeColors::light().tileFill.end, designColor("white 0.82"));
        QCOMPARE(ThemeColors::dark().tileFill.start, designColor("white 0.12"));
        QCOMPARE(ThemeColors::dark().tileFill.end, designColor("white 0.08"));
    }

    void glassPalette()
    {
        // Three numbers without an opacity, so the palette's colours must be fully opaque as well.
        QCOMPARE(GlassPalette::accent(), designColor("0.26 0.56 1.0"));
        QCOMPARE(GlassPalette::secondaryAccent(), designColor("0.45 0.78 1.0"));
        QCOMPARE(GlassPalette::backgroundTop(), designColor("0.08 0.13 0.27"));
        QCOMPARE(GlassPalette::backgroundBottom(), designColor("0.12 0.22 0.45"));
    }
};

// Colours and meta-objects work without an application object, so none is created.
QTEST_APPLESS_MAIN(ThemeColorsTest)

#include "tst_ThemeColors.moc"
