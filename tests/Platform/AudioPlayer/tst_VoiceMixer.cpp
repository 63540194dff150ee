/*
 * Drives VoiceMixer with hand-made voices and compares its 16-bit output frame by frame. The tests
 * register voices with addVoice, give them an absolute start frame with start, and then pull
 * frames with mix, which advances the write position, or render, which does not. The mixer works
 * on the caller's Voice objects through pointers, so these must stay at the same address while it
 * uses them. Expected values come from literals in the table or from frameOf.
 */
#include "Platform/AudioPlayer/VoiceMixer.h"

#include <QTest>

#include <cstdint>

using Samples = std::vector<float>;
using Frames = std::vector<std::int16_t>;

// The start is a frame on the mixer's own timeline, where a new mixer begins at 0. A negative
// start means that part of the sound has already gone by.
struct VoiceSetup {
    Samples samples;
    float volume;
    std::int64_t start;
};
// QTest needs the metatype to carry the vector in a data column. The macro has to stand at global
// scope, so VoiceSetup is declared outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<VoiceSetup>)

namespace {

Voice voiceOf(Samples samples, float volume = 1.0f)
{
    Voice voice;
    voice.sound = std::make_shared<SampleBuffer>(SampleBuffer{std::move(samples)});
    voice.volume = volume;
    return voice;
}

std::int16_t frameOf(float sample)
{
    // Scaling by 32767 keeps full scale symmetric at 32767 and -32767. With the default rounding
    // mode ties go to the even number, so 0.5 gives 16383.5 and then 16384.
    return static_cast<std::int16_t>(std::lrint(sample * 32767.0f));
}

} // namespace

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
        // A voice that ends partway through the request still makes mix return true.
        QTest::newRow("ends and falls silent")
            << std::vector<VoiceSetup>{{{0.5f, 0.5f}, 1.0f, 0}} << Frames{16384, 16384, 0, 0} << true;
        QTest::newRow("starts at its frame")
            << std::vector<VoiceSetup>{{{0.5f, 0.5f}, 1.0f, 2}} << Frames{0, 0, 16384, 16384} << true;
        // Frame 0 lies two frames after the start, so it takes sample 0 - (-2) = 2, which is 0.5.
        // The voice then ends and frame 1 is silent.
        QTest::newRow("started before, heard from the middle")
            << std::vector<VoiceSetup>{{{0.1f, 0.2f, 0.5f}, 1.0f, -2}} << Frames{16384, 0} << true;
        QTest::newRow("two voices sum")
            << std::vector<VoiceSetup>{{{0.25f, 0.25f}, 1.0f, 0}, {{0.25f, -0.25f, 0.5f}, 1.0f, 0}}
            << Frames{16384, 0, 16384} << true;
        // The sums are 1.6 and -1.6. Without clamping before the conversion they would not fit
        // into 16 bits.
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
        std::vector<Voice> storage;
        // The mixer is given pointers into this vector. Without the reservation a later push_back
        // could move the voices and leave those pointers dangling.
        storage.reserve(voices.size());
        for (const VoiceSetup &setup : voices) {
            storage.push_back(voiceOf(setup.samples, setup.volume));
            mixer.addVoice(&storage.back());
            mixer.start(storage.back(), setup.start);
        }
        // Filling with 1 shows that mix overwrites the buffer, including the silent frames.
        Frames frames(expected.size(), 1);
        QCOMPARE(mixer.mix(frames.data(), frames.size()), sounded);
        QCOMPARE(frames, expected);
        QCOMPARE(mixer.writePosition(), std::int64_t(expected.size()));
        // The rows request enough frames for their voices to finish, so nothing may remain
        // sounding.
        QVERIFY(!mixer.anySounding());
    }

    // Requests longer than the mixer's own block continue each voice seamlessly.
    void longRequestsAdvanceAcrossBlocks()
    {
        Samples ramp(1000);
        // Neighbouring samples differ by about 32 output steps, so a sample skipped or repeated at
        // a block boundary shows up. The highest value, 999/1024, stays below the clamp.
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<float>(i) / 1024.0f;
        Voice voice = voiceOf(ramp);
        VoiceMixer mixer;
        mixer.addVoice(&voice);
        mixer.start(voice, 0);

        Frames first(700);
        Frames second(700);
        QVERIFY(mixer.mix(first.data(), first.size()));
        QVERIFY(mixer.anySounding());
        QVERIFY(mixer.mix(second.data(), second.size()));
        // The first request takes samples 0 to 699 and the second continues with 700 to 999 in its
        // first 300 frames.
        for (std::size_t i = 0; i < 1000; ++i)
            QCOMPARE(i < 700 ? first[i] : second[i - 700], frameOf(ramp[i]));
        QCOMPARE(second[300], 0);
        QVERIFY(!mixer.anySounding());
    }

    // What was queued is rendered again, with a sound started inside it, exactly as
    // mixing it afresh would have given it: the other voices go on unbroken.
    void rendersAQueuedStretchAgainWithANewSound()
    {
        Samples ramp(600);
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<float>(i) / 2048.0f;
        Voice longer = voiceOf(ramp);
        Voice click = voiceOf({0.25f, 0.25f, 0.25f});
        VoiceMixer mixer;
        mixer.addVoice(&longer);
        mixer.addVoice(&click);
        mixer.start(longer, 0);
        Frames queued(500);
        mixer.mix(queued.data(), queued.size());

        // Frame 300 lies behind the write position of 500, so the click can be heard only if that
        // stretch is rendered again.
        mixer.start(click, 300);
        Frames again(200);
        QVERIFY(mixer.render(again.data(), 300, again.size()));
        // The click covers the first three frames. At i = 0 the sum is 300/2048 + 0.25, about
        // 0.396; no sum here reaches the clamp.
        for (std::size_t i = 0; i < again.size(); ++i)
            QCOMPARE(again[i], frameOf(ramp[300 + i] + (i < 3 ? 0.25f : 0.0f)));
        // Rendering moves nothing: the next mix goes on at the write position.
        QCOMPARE(mixer.writePosition(), std::int64_t(500));
        Frames next(100);
        mixer.mix(next.data(), next.size());
        QCOMPARE(next[0], frameOf(ramp[500]));
    }

    // A sound waiting after the queue moves back into it; one already partly mixed
    // stays where it is.
    void waitingVoicesMoveIntoTheQueue()
    {
        Voice playing = voiceOf({0.5f, 0.5f, 0.5f, 0.5f});
        Voice waiting = voiceOf({0.25f});
        Voice later = voiceOf({0.25f});
        VoiceMixer mixer;
        mixer.addVoice(&playing);
        mixer.addVoice(&waiting);
        mixer.addVoice(&later);
        mixer.start(playing, 0);
        Frames frames(2);
        mixer.mix(frames.data(), frames.size());
        // The playing voice covers frames 0 to 3, so it counts at frame 3 but no longer at 4. The
        // voice passed in is left out, hence false for playing itself while the others have not
        // been started.
        QVERIFY(mixer.anyOtherSounding(waiting, 3));
        QVERIFY(!mixer.anyOtherSounding(waiting, 4));
        QVERIFY(!mixer.anyOtherSounding(playing, 0));

        mixer.start(waiting, mixer.writePosition() + 1);
        mixer.start(later, mixer.writePosition() + 4);
        // The write position is 2, so the two voices wait at frames 3 and 6. Both move back by
        // two, to 1 and 4, which keeps the gap of three frames between them.
        mixer.moveWaiting(1);
        QCOMPARE(waiting.start, std::int64_t(1));
        QCOMPARE(later.start, std::int64_t(4));
        QCOMPARE(playing.start, std::int64_t(0));
    }

    void aStartedVoiceStartsOver()
    {
        Voice voice = voiceOf({0.5f, 0.25f, 0.125f});
        VoiceMixer mixer;
        mixer.addVoice(&voice);
        mixer.start(voice, 0);
        Frames frames(5);
        mixer.mix(frames.data(), 2);
        // The restart comes after two of three samples. The remaining 0.125 is dropped and the
        // whole sound plays again from frame 2.
        mixer.start(voice, 2);
        mixer.mix(frames.data() + 2, 3);
        QCOMPARE(frames, (Frames{16384, 8192, 16384, 8192, 4096}));
    }

    void removedAndSilencedVoicesAreNotMixed()
    {
        Voice kept = voiceOf({0.5f});
        Voice removed = voiceOf({0.5f});
        VoiceMixer mixer;
        mixer.addVoice(&kept);
        mixer.addVoice(&removed);
        mixer.start(kept, 0);
        mixer.start(removed, 0);
        mixer.removeVoice(&removed);
        Frames frames(1);
        mixer.mix(frames.data(), 1);
        // With the removed voice still mixed in, the sum would be 1.0 and the frame 32767.
        QCOMPARE(frames[0], 16384);

        mixer.start(kept, 1);
        QVERIFY(mixer.anySounding());
        mixer.silenceAll();
        QVERIFY(!mixer.anySounding());
        QVERIFY(!mixer.mix(frames.data(), 1));
        // The buffer still held 16384 from the earlier mix, so 0 proves that silence was written.
        QCOMPARE(frames[0], 0);
    }
};

QTEST_GUILESS_MAIN(VoiceMixerTest)
#include "tst_VoiceMixer.moc"
