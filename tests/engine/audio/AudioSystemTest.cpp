// The mixer in the frame loop: headless play state, the capture, the device
// hand-off through the ring buffer, and the audio configuration.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/AudioRingBuffer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace audio_test;

namespace {

// Runs the mixer through whole engine frames. A frame lasts 1/60 s, which is 735 audio frames at
// 44100 Hz, and the expected times and sizes below follow from that.
class AudioSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
    void TearDown() override {
        // Runs after every test, attached or not, and before the base class tears the engine down,
        // so that no device carries over into the next test.
        AudioSystem::DetachDevice();
        EngineTest::TearDown();
    }
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create("source")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
};

TEST_F(AudioSystemTest, HeadlessFramesKeepExactPlayState) {
    auto* s = Source(Constant(0.5f, 0.5f));
    s->Play();
    runner->RunFrames(15);  // a quarter of a second
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1.f / 44100);
    EXPECT_NEAR(AudioSettings::dspTime(), 0.25, 1.0 / 44100);
    // Together 31 frames, about 0.517 s, which is just past the 0.5 s clip. A finished source must
    // also give up its voice.
    runner->RunFrames(16);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioSystem::voiceCount(), 0);
}

TEST_F(AudioSystemTest, CaptureHearsWhatTheFramesMix) {
    std::vector<float> heard;
    AudioSystem::SetCapture(
        [&heard](const float* stereo, int frames) { heard.insert(heard.end(), stereo, stereo + 2 * frames); });
    Source(Constant(0.5f, 1))->Play();
    runner->RunFrames(6);
    // Six frames of 735 make 4410 stereo frames, with two floats each.
    EXPECT_EQ(heard.size(), 2u * 4410);
    EXPECT_NEAR(heard[2 * 100], 0.5f, 1e-4f);
}

// A WAV clip keeps its file's bytes until it is first mixed: it still plays
// from its first sample, at its full length.
TEST_F(AudioSystemTest, AClipDecodedOnFirstPlayPlaysWhole) {
    std::vector<std::uint8_t> pcm;
    for (int i = 0; i < 4410; ++i) pcm.insert(pcm.end(), {0x00, 0x40});  // 0.5 in 16 bits
    auto clip = AudioClip::Decode(Wav(1, 1, 44100, 16, pcm), "lazy");
    ASSERT_TRUE(clip);
    // Sample count and length are already known before decoding, so asking for them must not
    // trigger it.
    EXPECT_FALSE(clip->decoded());
    EXPECT_EQ(clip->samples(), 4410);
    EXPECT_NEAR(clip->length(), 0.1f, 1e-6f);
    std::vector<float> heard;
    AudioSystem::SetCapture(
        [&heard](const float* stereo, int frames) { heard.insert(heard.end(), stereo, stereo + 2 * frames); });
    auto* s = Source(clip);
    s->Play();
    // Nine frames mix 6615 audio frames, enough to run past the clip's 4410 and hear the silence
    // after it.
    runner->RunFrames(9);
    EXPECT_TRUE(clip->decoded());
    EXPECT_FALSE(s->isPlaying());
    ASSERT_GE(heard.size(), 2u * 4410);
    EXPECT_NEAR(heard[0], 0.5f, 1e-4f) << "the first sample is heard";
    EXPECT_NEAR(heard[2 * 4409], 0.5f, 1e-4f) << "and the last";
    EXPECT_NEAR(heard[2 * 4410 + 2], 0.f, 1e-6f);
}

// Two threads asking for the samples at once: one decodes, both get them whole.
TEST_F(AudioSystemTest, AClipDecodesOnceWhenTwoThreadsAskAtOnce) {
    std::vector<std::uint8_t> pcm;
    // Sample i has i's low byte below a high byte of 0x10. The last index, 199999, ends in 0x3F,
    // which gives the value expected at the end of the round.
    for (int i = 0; i < 200000; ++i) pcm.insert(pcm.end(), {static_cast<std::uint8_t>(i), 0x10});
    for (int round = 0; round < 20; ++round) {
        // A clip decodes only once, so each round needs a new one; repeating gives the two threads
        // more chances to collide.
        auto clip = AudioClip::Decode(Wav(1, 2, 44100, 16, pcm), "shared");
        ASSERT_TRUE(clip);
        const std::vector<float>* seen[2] = {nullptr, nullptr};
        std::size_t sizes[2] = {0, 0};
        float last[2] = {0, 0};
        std::atomic<int> ready{0};
        auto ask = [&](int k) {
            ready.fetch_add(1);
            // Holds each thread until the other has arrived, so that both calls to data() fall as
            // close together as possible.
            while (ready.load() < 2) {}
            seen[k] = &clip->data();
            sizes[k] = seen[k]->size();
            last[k] = seen[k]->back();
        };
        std::thread a(ask, 0), b(ask, 1);
        a.join();
        b.join();
        // Equal addresses show that both threads got the same buffer and not a copy each.
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(sizes[0], 200000u);
        EXPECT_EQ(sizes[1], 200000u);
        EXPECT_EQ(last[0], last[1]);
        EXPECT_NEAR(last[0], static_cast<float>(0x10 * 256 + 0x3F) / 32768.f, 1e-6f);
    }
}

TEST_F(AudioSystemTest, TimeScaleDoesNotSlowSound) {
    // Game time stands still, yet 30 frames must still move the sound on by half a second.
    Time::SetTimeScale(0);
    auto* s = Source(Constant(0.5f, 1));
    s->Play();
    runner->RunFrames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1.f / 44100);
}

TEST_F(AudioSystemTest, DeactivatingTheObjectStopsAndDisabledSourcesDoNotStart) {
    auto* s = Source(Constant(0.5f, 1));
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Logged("cannot play the disabled audio source"));
}

TEST_F(AudioSystemTest, NewClipStopsTheSourceAndPauseKeepsThePlace) {
    auto* s = Source(Constant(0.5f, 1));
    s->Play();
    // Moves the audio clock by 441 frames, 0.01 s, without an output buffer. The second call falls
    // within the pause and must not count, so the time stays at 0.01 and not 0.02.
    AudioSystem::Advance(441);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    AudioSystem::Advance(441);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.01f, 1e-5f);
    // The new clip has the same content, but setting it still stops the source and rewinds it.
    s->SetClip(Constant(0.5f, 1));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(AudioSystemTest, DestroyedSourceLeavesTheMix) {
    auto* s = Source(Constant(0.5f, 1));
    s->Play();
    GameObject::DestroyImmediate(s->gameObject());
    // The voice is gone at once, with no frame run in between; the clip itself had nearly a second
    // left.
    EXPECT_EQ(AudioSystem::voiceCount(), 0);
    std::vector<float> out(64);
    AudioSystem::Render(out.data(), 32);
    EXPECT_EQ(out[0], 0.f);
}

TEST_F(AudioSystemTest, ResetAppliesAValidConfigurationAndStopsEverySource) {
    int changes = 0;
    auto id = AudioSettings::configurationChanged().Add([&changes] { ++changes; });
    auto* s = Source(Constant(0.5f, 1));
    s->Play();
    AudioConfiguration bad = AudioSettings::GetConfiguration();
    // One bad field refuses the whole configuration: playing sources go on and no change is
    // announced.
    bad.dspBufferSize = 0;
    EXPECT_FALSE(AudioSettings::Reset(bad));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(changes, 0);

    AudioConfiguration config = AudioSettings::GetConfiguration();
    config.dspBufferSize = 512;
    config.sampleRate = 48000;
    EXPECT_TRUE(AudioSettings::Reset(config));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AudioSettings::GetConfiguration().dspBufferSize, 512);
    EXPECT_EQ(AudioSettings::outputSampleRate(), 48000);
    // The clock runs on across the change of rate.
    const double before = AudioSettings::dspTime();
    // At the new rate 4800 frames are 0.1 s. Measuring from a reading taken after the reset keeps
    // earlier time out of the sum.
    AudioSystem::Advance(4800);
    EXPECT_NEAR(AudioSettings::dspTime() - before, 0.1, 1e-9);
    // The callback refers to the local counter, so it must be removed before the test returns.
    AudioSettings::configurationChanged().Remove(id);
}

TEST_F(AudioSystemTest, DeviceDrainsWhatTheMainThreadMixedAhead) {
    AudioSystem::AttachDevice(48000, 512);
    EXPECT_EQ(AudioSettings::outputSampleRate(), 48000);
    Source(Constant(0.5f, 2))->Play();
    // The frame mixes into the ring buffer; MixInto then plays the part of the device callback and
    // takes the frames out.
    runner->Step();
    std::vector<float> buffer(2 * 512);
    EXPECT_EQ(AudioSystem::MixInto(buffer.data(), 512), 512);
    EXPECT_NEAR(buffer[0], 0.5f, 1e-4f);
    // Mixed ahead by one callback and some more, never by whole seconds.
    EXPECT_NEAR(AudioSettings::dspTime(), (512 + 0.05 * 48000) / 48000, 1e-3);
    // Only the 512 frames taken are replaced: the first step mixed 512 + 2400 = 2912 frames and
    // this one brings the total to 3424.
    runner->Step();
    EXPECT_NEAR(AudioSettings::dspTime(), (1024 + 0.05 * 48000) / 48000, 1e-3);

    // A callback that finds the mix short gets silence for the rest.
    const auto before = AudioSystem::underruns();
    // Filled with 1 beforehand, so a zero at the end proves that the callback wrote the silence
    // itself.
    std::vector<float> big(2 * 8000, 1.f);
    const int got = AudioSystem::MixInto(big.data(), 8000);
    EXPECT_LT(got, 8000);
    EXPECT_EQ(big[2 * 7999], 0.f);
    // A short callback counts as one underrun, however many frames were missing.
    EXPECT_EQ(AudioSystem::underruns(), before + 1);
}

TEST(AudioRingBufferTest, ReaderOnAnotherThreadSeesEveryFrameInOrder) {
    // Blocks of up to 100 are written and up to 64 read on a ring of 257, sizes that do not divide
    // it, so the wrap point keeps falling at different places within a block.
    AudioRingBuffer ring(257);
    constexpr int kFrames = 200000;
    std::atomic<bool> ok{true};
    std::thread reader([&] {
        float frame[2 * 64];
        int expected = 0;
        while (expected < kFrames) {
            const std::size_t n = ring.Read(frame, 64);
            // A frame holds its own number on the left and the negative on the right, so a lost,
            // repeated, swapped or half-written frame shows up. Floats hold whole numbers this
            // large exactly.
            for (std::size_t i = 0; i < n; ++i, ++expected)
                if (frame[2 * i] != static_cast<float>(expected) || frame[2 * i + 1] != -static_cast<float>(expected))
                    ok = false;
            if (n == 0) std::this_thread::yield();
        }
    });
    float block[2 * 100];
    for (int next = 0; next < kFrames;) {
        int n = 0;
        for (; n < 100 && next + n < kFrames; ++n) {
            block[2 * n] = static_cast<float>(next + n);
            block[2 * n + 1] = -static_cast<float>(next + n);
        }
        const std::size_t written = ring.Write(block, n);
        // A nearly full ring may take only part of the block. Moving on by what was written makes
        // the next round build the rest again.
        next += static_cast<int>(written);
        if (written == 0) std::this_thread::yield();
    }
    reader.join();
    EXPECT_TRUE(ok);
    EXPECT_EQ(ring.Available(), 0u);
}

}  // namespace
