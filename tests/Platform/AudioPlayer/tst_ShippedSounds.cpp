/*
 * Decodes the sound behind each option in AppSoundLibrary and holds it to limits on length, level,
 * onset and resemblance to the others. Both tests find the files through shippedPath and decode
 * them with SoundDecoder. The first runs once per option as a data row; the second gathers the
 * samples of all options and compares them in pairs with likeness. The tests share no state, so
 * either can run alone.
 */
#include "Core/Models/AppSoundLibrary.h"
#include "Platform/AudioPlayer/SoundDecoder.h"
#include "Platform/ResourceLookup/ResourceLookup.h"

#include <QTest>

#include <cmath>

namespace {

constexpr int sampleRate = SampleBuffer::sampleRate;

std::optional<QString> shippedPath(const SoundOption &option)
{
    const ResourceLookup resources(QStringLiteral(SOUND_ROOT));
    // The resource root takes precedence: Sounds/system is tried when the root has no such file.
    if (auto path = resources.filePath(option.fileBaseName, option.fileExtension))
        return path;
    return resources.filePath(option.fileBaseName, option.fileExtension, QStringLiteral("Sounds/system"));
}

// Key sounds are heard at every press, so they must be short; the rest are effects.
bool isKeySound(const SoundOption &option)
{
    return option.fileExtension == u"aiff" || option.id == u"system_key";
}

// Largest normalised correlation of the two openings, within a millisecond of
// alignment either way.
double likeness(const std::vector<float> &a, const std::vector<float> &b)
{
    // The shorter sound limits the comparison, so a short sound that matches the opening of a
    // longer one still scores as alike.
    const std::size_t length = std::min({a.size(), b.size(), std::size_t(sampleRate * 150 / 1000)});
    const long shift = sampleRate / 1000;
    double best = 0;
    for (long lag = -shift; lag <= shift; ++lag) {
        double ab = 0, aa = 0, bb = 0;
        for (std::size_t i = 0; i < length; ++i) {
            const long j = long(i) + lag;
            const double x = a[i];
            // Positions shifted outside b count as silence. The energy of b is summed afresh for
            // each lag because the shift changes which of its samples take part.
            const double y = j >= 0 && std::size_t(j) < b.size() ? b[j] : 0.0;
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        // Silence has no energy to divide by and leaves the score at 0. The absolute value makes
        // an inverted copy score as high as a plain one.
        if (aa > 0 && bb > 0)
            best = std::max(best, std::fabs(ab) / std::sqrt(aa * bb));
    }
    return best;
}

} // namespace

class ShippedSoundsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSoundIsUsable_data()
    {
        QTest::addColumn<SoundOption>("option");
        for (const SoundOption &option : AppSoundLibrary::allOptions())
            QTest::newRow(qPrintable(option.id)) << option;
    }

    void eachSoundIsUsable()
    {
        QFETCH(SoundOption, option);

        const std::optional<QString> path = shippedPath(option);
        QVERIFY2(path, "not found at the resource root or in Sounds/system");
        const auto sound = SoundDecoder::decode(*path);
        QVERIFY2(sound, "does not decode");
        const std::vector<float> &samples = sound->samples;

        const double milliseconds = samples.size() * 1000.0 / sampleRate;
        QVERIFY2(milliseconds <= (isKeySound(option) ? 150 : 800), qPrintable(QString::number(milliseconds)));

        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        // The limit of -1 dB is a peak of about 0.891. An all-zero sound gets past this check,
        // since log10(0) is minus infinity.
        QVERIFY2(20 * std::log10(peak) < -1.0, qPrintable(QString::number(peak)));

        const float audible = std::pow(10.0f, -40.0f / 20.0f);
        const auto onset = std::find_if(samples.begin(), samples.end(), [&](float s) { return std::fabs(s) > audible; });
        // When no sample is audible the onset is end(), so silence longer than a millisecond fails
        // here.
        QVERIFY2(onset - samples.begin() <= sampleRate / 1000, qPrintable(QString::number(onset - samples.begin())));
    }

    void noTwoSoundsAreAlike()
    {
        const QList<SoundOption> &options = AppSoundLibrary::allOptions();
        std::vector<std::vector<float>> sounds;
        for (const SoundOption &option : options) {
            const std::optional<QString> path = shippedPath(option);
            QVERIFY(path);
            const auto sound = SoundDecoder::decode(*path);
            QVERIFY(sound);
            sounds.push_back(sound->samples);
        }
        // A failed QVERIFY above leaves the test, so sounds[i] always belongs to options[i].
        // Starting j after i takes each pair once and keeps a sound from being compared with
        // itself.
        for (qsizetype i = 0; i < options.size(); ++i) {
            for (qsizetype j = i + 1; j < options.size(); ++j) {
                const double similarity = likeness(sounds[i], sounds[j]);
                QVERIFY2(similarity < 0.9, qPrintable(options[i].id + u' ' + options[j].id + u' '
                                                      + QString::number(similarity)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(ShippedSoundsTest)
#include "tst_ShippedSounds.moc"
