#include "Platform/AudioPlayer/VoiceMixer.h"

#include <QTest>

#include <cstdint>

using Samples = std::vector<float>;
using Frames = std::vector<std::int16_t>;

struct VoiceSetup {
    Samples samples;
    float volume;
    std::size_t position;
};
Q_DECLARE_METATYPE(std::vector<VoiceSetup>)

class VoiceMixerTest : public QObject {
    Q_OBJECT

private slots:
    void mixes_data()
    {
        QTest::addColumn<std::vector<VoiceSetup>>("voices");
        QTest::addColumn<Frames>("expected");
        QTest::addColumn<bool>("sounded");

        QTest::newRow("silence") << std::vector<VoiceSetup>{} << Frames{0, 0, 0} << false;
        QTest::newRow("one voice at its volume")
            << std::vector<VoiceSetup>{{{0.5f, -0.5f, 1.0f}, 0.5f, 0}} << Frames{8192, -8192, 16384} << true;
        QTest::newRow("ends and falls silent")
            << std::vector<VoiceSetup>{{{0.5f, 0.5f}, 1.0f, 0}} << Frames{16384, 16384, 0, 0} << true;
        QTest::newRow("from its position")
            << std::vector<VoiceSetup>{{{0.1f, 0.2f, 0.5f}, 1.0f, 2}} << Frames{16384, 0} << true;
        QTest::newRow("two voices sum")
            << std::vector<VoiceSetup>{{{0.25f, 0.25f}, 1.0f, 0}, {{0.25f, -0.25f, 0.5f}, 1.0f, 0}}
            << Frames{16384, 0, 16384} << true;
        QTest::newRow("the sum is clamped")
            << std::vector<VoiceSetup>{{{0.8f, -0.8f}, 1.0f, 0}, {{0.8f, -0.8f}, 1.0f, 0}}
            << Frames{32767, -32767} << true;
    }

    void mixes()
    {
        QFETCH(std::vector<VoiceSetup>, voices);
        QFETCH(Frames, expected);
        QFETCH(bool, sounded);

        VoiceMixer mixer;
        std::vector<Voice> storage(voices.size());
        for (std::size_t i = 0; i < voices.size(); ++i) {
            storage[i].sound = std::make_shared<SampleBuffer>(SampleBuffer{voices[i].samples});
            storage[i].volume = voices[i].volume;
            storage[i].position = voices[i].position;
            storage[i].sounding = true;
            mixer.addVoice(&storage[i]);
        }
        Frames frames(expected.size(), 1);
        QCOMPARE(mixer.mix(frames.data(), frames.size()), sounded);
        QCOMPARE(frames, expected);
        QVERIFY(!mixer.anySounding());
    }

    // Requests longer than the mixer's own block continue each voice seamlessly.
    void longRequestsAdvanceAcrossBlocks()
    {
        Samples ramp(1000);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<float>(i) / 1024.0f;
        Voice voice{std::make_shared<SampleBuffer>(SampleBuffer{ramp}), 0, 1.0f, true};
        VoiceMixer mixer;
        mixer.addVoice(&voice);

        Frames first(700);
        Frames second(700);
        QVERIFY(mixer.mix(first.data(), first.size()));
        QVERIFY(voice.sounding);
        QVERIFY(mixer.mix(second.data(), second.size()));
        for (std::size_t i = 0; i < 1000; ++i) {
            const std::int16_t frame = i < 700 ? first[i] : second[i - 700];
            QCOMPARE(frame, static_cast<std::int16_t>(std::lrint(ramp[i] * 32767.0f)));
        }
        QCOMPARE(second[300], 0);
        QVERIFY(!voice.sounding);
    }

    void removedAndSilencedVoicesAreNotMixed()
    {
        Voice kept{std::make_shared<SampleBuffer>(SampleBuffer{{0.5f}}), 0, 1.0f, true};
        Voice removed{std::make_shared<SampleBuffer>(SampleBuffer{{0.5f}}), 0, 1.0f, true};
        VoiceMixer mixer;
        mixer.addVoice(&kept);
        mixer.addVoice(&removed);
        mixer.removeVoice(&removed);
        Frames frames(1);
        mixer.mix(frames.data(), 1);
        QCOMPARE(frames[0], 16384);

        kept.position = 0;
        kept.sounding = true;
        mixer.silenceAll();
        QVERIFY(!mixer.mix(frames.data(), 1));
        QCOMPARE(frames[0], 0);
    }
};

QTEST_GUILESS_MAIN(VoiceMixerTest)
#include "tst_VoiceMixer.moc"
