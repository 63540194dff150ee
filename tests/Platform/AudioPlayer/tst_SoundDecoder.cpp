/*
 * Writes small audio files into a temporary directory, decodes them and compares the samples with
 * what was written. The AIFF and MP3 tests check content, length and onset, while the remaining
 * ones expect no sound at all from missing, malformed or empty input. The directory is shared by
 * all tests and lives as long as the test object, so file names must stay distinct, and
 * missing.aiff must not be created by any of them.
 */
#include "AudioTestSupport.h"
#include "Platform/AudioPlayer/SoundServerPlayerFactory.h"
#include "Platform/AudioPlayer/SoundDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace AudioTestSupport;

class SoundDecoderTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory;

    QString path(const char *name) const { return directory.filePath(QString::fromLatin1(name)); }

private slots:
    // A failure here makes QTest skip the test functions, so none of them writes to an unusable
    // directory.
    void initTestCase() { QVERIFY(directory.isValid()); }

    void decodesAiffAsWritten()
    {
        const std::vector<float> sound = burst(1, 0.5f, 30);
        QVERIFY(writeAiff(path("mono.aiff"), sound));
        const auto decoded = SoundDecoder::decode(path("mono.aiff"));
        QVERIFY(decoded);
        QCOMPARE(decoded->samples.size(), sound.size());
        // The tolerance of 1e-4 is about three steps of 1/32768, enough for 16-bit rounding but
        // not for a change of gain.
        for (std::size_t i = 0; i < sound.size(); ++i)
            QVERIFY2(std::fabs(decoded->samples[i] - sound[i]) < 1e-4f, qPrintable(QString::number(i)));
    }

    // Other layouts come out as mono at the output's rate, so that the mixer can
    // sum any two sounds.
    void convertsStereoAndOtherRates()
    {
        const int rate = 48000;
        std::vector<float> stereo;
        for (int i = 0; i < rate / 10; ++i) {
            const float tone = 0.4f * std::sin(2.0f * float(M_PI) * 440.0f * i / rate);
            // The opposite offsets cancel when the channels are averaged: (tone + 0.2 + tone -
            // 0.2) / 2 = tone. Taking one channel alone would be off by 0.2, far beyond the 0.01
            // allowed below.
            stereo.push_back(tone + 0.2f);
            stereo.push_back(tone - 0.2f);
        }
        QVERIFY(writeAiff(path("stereo.aiff"), stereo, rate, 2));
        const auto decoded = SoundDecoder::decode(path("stereo.aiff"));
        QVERIFY(decoded);
        // A tenth of a second goes in as 4800 frames and must come out as a tenth of the output
        // rate, give or take one frame of rounding.
        QVERIFY(std::abs(long(decoded->samples.size()) - sampleRate / 10) <= 1);
        for (std::size_t i = 0; i < decoded->samples.size(); ++i) {
            const float expected = 0.4f * std::sin(2.0f * float(M_PI) * 440.0f * i / sampleRate);
            QVERIFY2(std::fabs(decoded->samples[i] - expected) < 0.01f, qPrintable(QString::number(i)));
        }
    }

    // Without gapless decoding the sound would start several milliseconds late, behind the
    // encoder's delay, and end with its padding.
    void mp3StartsWithItsFirstFrame()
    {
        const std::vector<float> sound = burst(2, 0.5f, 100);
        QVERIFY(writeMp3(path("click.mp3"), sound));
        const auto decoded = SoundDecoder::decode(path("click.mp3"));
        QVERIFY(decoded);
        const long onset = firstAbove(decoded->samples, 0.01f);
        QVERIFY2(onset >= 0 && onset <= sampleRate / 1000, qPrintable(QString::number(onset)));
        // The sizes are unsigned, so they are converted before subtracting; otherwise a shorter
        // result would wrap around to a huge difference.
        QVERIFY2(std::abs(long(decoded->samples.size()) - long(sound.size())) <= sampleRate / 1000,
                 qPrintable(QString::number(decoded->samples.size())));
    }

    void unusableFilesGiveNoSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");

        // A null array means that no file is written, while the non-null QByteArray("") of the
        // empty mp3 row creates a file of zero bytes.
        QTest::newRow("missing") << "missing.aiff" << QByteArray();
        QTest::newRow("not audio") << "text.aiff" << QByteArray("FORM but not really an audio file");
        QTest::newRow("empty mp3") << "empty.mp3" << QByteArray("");
        QTest::newRow("not an mp3") << "text.mp3" << QByteArray(4096, 'x');
    }

    void unusableFilesGiveNoSound()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);

        const QString file = directory.filePath(name);
        if (!contents.isNull()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The file is closed when out leaves this block, so the contents are flushed before
            // the decoder opens it.
            out.write(contents);
        }
        QVERIFY(!SoundDecoder::decode(file));
        // The factory must refuse the same file with a null player instead of handing out one that
        // has nothing to play.
        SoundServerPlayerFactory factory;
        QVERIFY(!factory.makePlayer(file));
    }

    void aiffWithoutFramesGivesNoSound()
    {
        // Writing succeeds here, so this covers a file with no samples, which must give no sound
        // and not an empty buffer.
        QVERIFY(writeAiff(path("silent.aiff"), {}));
        QVERIFY(!SoundDecoder::decode(path("silent.aiff")));
    }
};

QTEST_GUILESS_MAIN(SoundDecoderTest)
#include "tst_SoundDecoder.moc"
