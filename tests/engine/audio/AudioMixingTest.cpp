// The software mixer on sample buffers: levels, pitch, loops, delays, the
// low-pass filter, 3D roll-off and panning, and the real-voice limit.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace audio_test;

namespace {

// No device is attached here: each test pulls its blocks by hand, so the frames mixed, and with
// them the play positions, are exact.
class AudioMixingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }

    AudioSource* Source(std::shared_ptr<AudioClip> clip, Vec3 position = {0, 0, 0}) {
        auto* go = GameObject::Create("source");
        go->transform()->SetPosition(position);
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }

    // The result is interleaved: frame f has its left sample at out[2 * f] and its right one at
    // out[2 * f + 1]. Successive calls continue the same sound, so a call whose result is dropped
    // still moves time on.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        AudioSystem::Render(out.data(), frames);
        return out;
    }
};

TEST_F(AudioMixingTest, SourceVolumeAndGroupDecibelsMultiply) {
    struct Case {
        float volume, decibels, gain;
    };
    // Gain is volume times 10^(dB / 20). For {0.5, -6.0206} that is 0.5 * 0.5 = 0.25, so the 0.8
    // clip comes out at 0.2. At -80 dB and below the result is silence.
    const Case cases[] = {{1, 0, 1},      {0.5f, 0, 0.5f}, {1, -6.0206f, 0.5f}, {0.5f, -6.0206f, 0.25f},
                          {1, -20, 0.1f}, {1, -80, 0},     {1, -200, 0}};
    auto mixer = AudioMixer::Create("mix");
    auto music = mixer->AddGroup("Music");
    ASSERT_TRUE(mixer->ExposeParameter("MusicVol", "Music", MixerProperty::Volume));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", " << c.decibels << " dB");
        auto* s = Source(Constant(0.8f, 1));
        s->SetVolume(c.volume);
        s->SetOutputAudioMixerGroup(music);
        ASSERT_TRUE(mixer->SetFloat("MusicVol", c.decibels));
        s->Play();
        Render(1024);  // the group ramps from its previous level over one block
        const auto out = Render(512);
        EXPECT_NEAR(out[0], 0.8f * c.gain, 1e-4f);
        EXPECT_NEAR(out[1], 0.8f * c.gain, 1e-4f);
        // Index 1022 is the left sample of frame 511, the last of the block, so the level is shown
        // to have settled and not to be still moving.
        EXPECT_NEAR(out[1022], 0.8f * c.gain, 1e-4f);
        // The mixer and group are shared by all cases; a source left playing would add its level
        // to the next one.
        GameObject::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioMixingTest, MixerMadeBeforeAnEngineResetStillReachesTheOutput) {
    auto mixer = AudioMixer::Create("kept");
    auto group = mixer->AddGroup("Music");
    // The test's own pointers carry the mixer and group across the reset, while the scene has to
    // be loaded again before a source can be made.
    Engine::ResetForTests();
    LoadEmptyScene();
    auto* s = Source(Constant(0.5f, 1));
    s->SetOutputAudioMixerGroup(group);
    s->Play();
    EXPECT_NEAR(Render(64)[0], 0.5f, 1e-4f);
}

TEST_F(AudioMixingTest, PitchChangesSpeedAndTone) {
    struct Case {
        float pitch;
        float heardHz;
        float playsFor;  // seconds of a 0.5 s clip
    };
    // The playing time is the clip's 0.5 s divided by the pitch, for example 0.5 / 2 = 0.25 s.
    const Case cases[] = {{1, 440, 0.5f}, {2, 880, 0.25f}, {0.5f, 220, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
        auto* s = Source(Sine(440, 0.5f));
        s->SetPitch(c.pitch);
        s->Play();
        const auto out = Render(static_cast<int>(0.2f * 44100));
        // One crossing more or less in a 0.2 s window changes the result by 5 Hz, hence the
        // tolerance of 10.
        EXPECT_NEAR(Frequency(out, 44100), c.heardHz, 10);
        // Stops about 100 frames short of the end; the next 200 frames then cross it. At pitch 2
        // that is 0.05 * 44100 - 100 = 2105 frames.
        Render(static_cast<int>((c.playsFor - 0.2f) * 44100) - 100);
        EXPECT_TRUE(s->isPlaying());
        Render(200);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->time(), 0);
        GameObject::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioMixingTest, ClipsAtOtherRatesAreResampled) {
    auto* s = Source(Sine(441, 0.5f, 0.5f, 22050));
    s->Play();
    // A quarter of a second of output uses up only about 5512 of the clip's samples. Played one
    // sample per output frame, the tone would be heard at 882 Hz.
    const auto out = Render(44100 / 4);
    EXPECT_NEAR(Frequency(out, 44100), 441, 10);
    EXPECT_NEAR(s->time(), 0.25f, 0.001f);
}

TEST_F(AudioMixingTest, NegativePitchPlaysBackwardsFromTheEnd) {
    auto clip = AudioClip::Create("ramp", 100, 1, 44100);
    std::vector<float> ramp(100);
    // Each sample tells its own index, so the output shows which one was read: frame 0 must be
    // sample 99 and frame 49 sample 50.
    for (int i = 0; i < 100; ++i) ramp[i] = i / 100.f;
    clip->SetData(ramp, 0);
    auto* s = Source(clip);
    s->SetPitch(-1);
    s->Play();
    const auto out = Render(50);
    EXPECT_NEAR(out[0], 0.99f, 1e-4f);
    EXPECT_NEAR(out[2 * 49], 0.50f, 1e-4f);
}

TEST_F(AudioMixingTest, LoopingClipWrapsAndKeepsPlaying) {
    auto* looped = Source(Sine(441, 0.1f));
    looped->SetLoop(true);
    auto* once = Source(Sine(441, 0.1f));
    looped->Play();
    once->Play();
    // Ten full passes of the 0.1 s clip and half of another, which is why the looped source ends
    // at 0.05 s.
    const auto out = Render(44100 + 2205);  // 1.05 s
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_FALSE(once->isPlaying());
    EXPECT_NEAR(looped->time(), 0.05f, 0.001f);
    // The tail of the render is the looped source alone, still at full level.
    EXPECT_NEAR(Rms(out, 0, 44100), 0.5f / std::sqrt(2.f), 0.01f);
}

TEST_F(AudioMixingTest, DelayedAndScheduledStartsWaitOnTheAudioClock) {
    auto* delayed = Source(Constant(0.5f, 1));
    delayed->PlayDelayed(0.1f);
    EXPECT_TRUE(delayed->isPlaying());  // waiting counts as playing, so a pool will not hand it out
    // The 0.1 s delay is 4410 frames, so frames 0 to 4409 are silent. The checks stay just clear
    // of the exact start on the sounding side, to allow for rounding.
    auto out = Render(4410 + 10);
    EXPECT_EQ(out[2 * 4409], 0.f);
    EXPECT_NEAR(out[2 * 4411], 0.5f, 1e-4f);

    auto* scheduled = Source(Constant(0.25f, 1));
    // The start is an absolute time on the audio clock, 2205 frames from now. Frame 2200 therefore
    // has only the first source at 0.5, and frame 2210 has both, 0.5 + 0.25.
    const double at = AudioSettings::dspTime() + 0.05;
    scheduled->PlayScheduled(at);
    out = Render(2205 + 10);
    EXPECT_NEAR(out[2 * 2200], 0.5f, 1e-4f);
    EXPECT_NEAR(out[2 * 2210], 0.75f, 1e-4f);
    EXPECT_NEAR(scheduled->time(), 9.f / 44100, 2.f / 44100);
}

TEST_F(AudioMixingTest, LowPassCutoffAttenuatesHighTones) {
    auto mixer = AudioMixer::Create("mix");
    auto music = mixer->AddGroup("Music");
    music->AddLowPass(22000);
    ASSERT_TRUE(mixer->ExposeParameter("MusicMufflerGlobal", "Music", MixerProperty::LowPassCutoff));
    struct Case {
        float toneHz, cutoff;
        float minRatio, maxRatio;  // output level over input level
    };
    const Case cases[] = {
        {10000, 22000, 0.9f, 1.1f},  // open: the tone passes
        {10000, 2500, 0.f, 0.1f},    // muffled: more than 20 dB down
        {200, 2500, 0.9f, 1.1f},     // a low tone passes the muffler
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toneHz << " Hz through " << c.cutoff << " Hz");
        auto* s = Source(Sine(c.toneHz, 1));
        s->SetOutputAudioMixerGroup(music);
        mixer->SetFloat("MusicMufflerGlobal", c.cutoff);
        s->Play();
        Render(4096);  // let the cut-off glide and the filter settle
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), so a ratio of 1 means the filter
        // left the level alone.
        const float ratio = Rms(Render(8192), 0) / (0.5f / std::sqrt(2.f));
        EXPECT_GE(ratio, c.minRatio);
        EXPECT_LE(ratio, c.maxRatio);
        GameObject::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioMixingTest, SpatialSourcesFadeWithDistance) {
    GameObject::Create("ears")->AddComponent<AudioListener>();
    struct Case {
        AudioRolloffMode mode;
        float minDistance, maxDistance, distance, blend, gain;
    };
    // Linear gain is (max - distance) / (max - min), held between 0 and 1: at distance 6 it is (11
    // - 6) / 10 = 0.5. Logarithmic gain is min / distance: 1 / 4 = 0.25. Blend mixes this with the
    // flat level, so a blend of 0.5 at distance 11 gives 0.5 * 0 + 0.5 * 1 = 0.5.
    const Case cases[] = {
        {AudioRolloffMode::Linear, 1, 11, 0.5f, 1, 1},
        {AudioRolloffMode::Linear, 1, 11, 6, 1, 0.5f},
        {AudioRolloffMode::Linear, 1, 11, 11, 1, 0},
        {AudioRolloffMode::Linear, 1, 11, 30, 1, 0},
        {AudioRolloffMode::Linear, 1, 11, 11, 0.5f, 0.5f},
        {AudioRolloffMode::Logarithmic, 1, 500, 2, 1, 0.5f},
        {AudioRolloffMode::Logarithmic, 1, 500, 4, 1, 0.25f},
        {AudioRolloffMode::Logarithmic, 1, 10, 100, 1, 0.1f},  // held from the maximum distance on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << " blend " << c.blend);
        // Straight ahead of the listener, so both ears hear it alike.
        auto* s = Source(Constant(0.5f, 1), {0, 0, c.distance});
        s->SetSpatialBlend(c.blend);
        s->SetRolloffMode(c.mode);
        s->SetMinDistance(c.minDistance);
        s->SetMaxDistance(c.maxDistance);
        s->Play();
        const auto out = Render(256);
        // The very first frame is checked, so a new voice must start at its spatial level and not
        // glide to it.
        EXPECT_NEAR(out[0], 0.5f * c.gain, 1e-4f);
        EXPECT_NEAR(out[1], 0.5f * c.gain, 1e-4f);
        GameObject::DestroyImmediate(s->gameObject());
    }
}

TEST_F(AudioMixingTest, SpatialSourcesPanTowardsTheirSideAndMoveWithTheListener) {
    auto* ears = GameObject::Create("ears");
    ears->AddComponent<AudioListener>();
    auto* s = Source(Constant(0.5f, 2), {2, 0, 0});
    s->SetSpatialBlend(1);
    s->SetRolloffMode(AudioRolloffMode::Linear);
    // The source is 2 away, inside the minimum distance, so roll-off leaves the level alone and
    // only panning shows.
    s->SetMinDistance(5);
    s->SetMaxDistance(10);
    s->Play();
    auto out = Render(256);
    EXPECT_NEAR(out[1], 0.5f, 1e-4f);  // right ear, near side
    EXPECT_NEAR(out[0], 0.f, 1e-4f);   // straight to the right: the far ear hears nothing

    s->SetSpread(180);  // a wide source sits in the middle
    // The block right after a change is thrown away and the next one measured, so a level still
    // gliding does not disturb the check.
    Render(256);
    out = Render(256);
    EXPECT_NEAR(out[0], 0.5f, 1e-3f);
    EXPECT_NEAR(out[1], 0.5f, 1e-3f);

    // From x = -5.5 to 2 is 7.5, and (10 - 7.5) / (10 - 5) = 0.5, which halves the 0.5 clip.
    ears->transform()->SetPosition({-5.5f, 0, 0});  // 7.5 away: half way through the roll-off
    Render(256);
    out = Render(256);
    EXPECT_NEAR(out[0], 0.25f, 1e-3f);
}

TEST_F(AudioMixingTest, RealVoiceLimitSilencesTheLeastImportantButKeepsTheirTime) {
    AudioConfiguration config = AudioSettings::GetConfiguration();
    config.numRealVoices = 1;
    // This comes before any source plays, because applying a configuration stops them all.
    ASSERT_TRUE(AudioSettings::Reset(config));
    auto* minor = Source(Constant(0.25f, 1));
    minor->SetPriority(200);
    auto* major = Source(Constant(0.5f, 1));
    // The lower number is the more important one, so 10 takes the single voice from 200 even
    // though the other source started first.
    major->SetPriority(10);
    minor->Play();
    major->Play();
    const auto out = Render(1000);
    // With both voices audible this would be 0.75. The silenced source still moves on by the same
    // 1000 frames.
    EXPECT_NEAR(out[2 * 999], 0.5f, 1e-4f);
    EXPECT_NEAR(minor->time(), 1000.f / 44100, 1e-5f);
    major->Stop();
    // The freed voice goes to the waiting source. The last frame of the block is read, which
    // leaves room for a fade-in.
    EXPECT_NEAR(Render(1024)[2 * 1023], 0.25f, 1e-4f);
}

TEST_F(AudioMixingTest, MutedSourceIsSilentButRuns) {
    auto* s = Source(Constant(0.5f, 0.01f));
    s->SetMute(true);
    s->Play();
    EXPECT_EQ(Render(100)[0], 0.f);
    // The clip lasts about 441 frames, so 500 in all run past its end although nothing was heard.
    Render(400);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioMixingTest, OutputIsClampedToFullScale) {
    // Four sources at 0.5 add up to 2, twice full scale.
    for (int i = 0; i < 4; ++i) Source(Constant(0.5f, 1))->Play();
    EXPECT_EQ(Render(16)[0], 1.f);
}

}  // namespace
