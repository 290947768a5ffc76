/*
 * Builds mixers from JSON text and checks the group tree, the exposed parameters, the value limits
 * and the refusal of bad descriptions. The first three tests parse the same description afresh, so
 * a value set in one is not seen in the next. Values go in by parameter name and are read back
 * through the mixer or from the group that the parameter drives.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AudioMixerTest : public testing_support::EngineTest {};

// Music needs its lowPass block: a lowPassCutoff parameter on a group without one makes the whole
// description fail, as a case further down shows.
constexpr const char* kGameMixer = R"({
  "groups": [
    {"name": "Master"},
    {"name": "Music", "parent": "Master", "lowPass": {"cutoff": 22000, "resonance": 1}},
    {"name": "SFX", "parent": "Master", "volume": -3}
  ],
  "exposed": [
    {"name": "MasterVolume", "group": "Master", "property": "volume", "value": 0},
    {"name": "MusicVol", "group": "Music", "property": "volume"},
    {"name": "MusicMufflerGlobal", "group": "Music", "property": "lowPassCutoff"}
  ]
})";

TEST_F(AudioMixerTest, JsonDescriptionBuildsGroupsAndParameters) {
    auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer");
    ASSERT_TRUE(mixer);
    EXPECT_EQ(mixer->master()->name(), "Master");
    auto music = mixer->FindGroup("Music");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->parent(), mixer->master().get());
    EXPECT_TRUE(music->hasLowPass());
    EXPECT_FLOAT_EQ(mixer->FindGroup("SFX")->volumeDecibels(), -3);

    // The parameter has no "value" in the JSON, so it reports the cutoff its group was given,
    // 22000.
    float v = 1;
    ASSERT_TRUE(mixer->GetFloat("MusicMufflerGlobal", v));
    EXPECT_FLOAT_EQ(v, 22000);
    EXPECT_TRUE(mixer->SetFloat("MusicMufflerGlobal", 2500));
    EXPECT_FLOAT_EQ(music->lowPassCutoff(), 2500);
    EXPECT_TRUE(mixer->SetFloat("MusicVol", -80));
    EXPECT_FLOAT_EQ(music->volumeDecibels(), -80);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 1));
    EXPECT_FALSE(mixer->GetFloat("Unknown", v));
}

TEST_F(AudioMixerTest, GroupHandleKeepsItsMixerAlive) {
    std::shared_ptr<AudioMixerGroup> sfx;
    {
        auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer");
        sfx = mixer->FindGroup("SFX");
    }
    // The local mixer pointer is gone by now, so the next line works only if the group shares
    // ownership of its mixer.
    ASSERT_TRUE(sfx);
    EXPECT_EQ(sfx->audioMixer()->name(), "GameMixer");
}

TEST_F(AudioMixerTest, ValuesAreKeptInRange) {
    auto mixer = AudioMixer::FromJson(kGameMixer, "GameMixer");
    // Both values lie outside their range and are stored as the nearest limit.
    mixer->SetFloat("MusicVol", 50);
    mixer->SetFloat("MusicMufflerGlobal", -5);
    float v;
    mixer->GetFloat("MusicVol", v);
    EXPECT_FLOAT_EQ(v, AudioMixerGroup::kMaxDecibels);
    mixer->GetFloat("MusicMufflerGlobal", v);
    EXPECT_FLOAT_EQ(v, LowPassFilter::kMinCutoff);
    // The plain formula would give 10^(-80/20) = 0.0001, but -80 dB is the floor and must be
    // exactly silent.
    EXPECT_EQ(AudioMixerGroup::DecibelsToGain(-80), 0.f);
    EXPECT_NEAR(AudioMixerGroup::DecibelsToGain(-6.0206f), 0.5f, 1e-5f);
}

TEST_F(AudioMixerTest, MalformedDescriptionsAreRefusedWithALogLine) {
    const char* cases[] = {
        "",
        "[1, 2]",
        R"({"groups": []})",
        R"({"groups": [{"volume": 0}]})",
        R"({"groups": [{"name": "Master"}, {"name": "A", "parent": "Nowhere"}]})",
        R"({"groups": [{"name": "Master"}, {"name": "Master"}]})",
        R"({"groups": [{"name": "Master"}], "exposed": [{"name": "X", "group": "Master", "property": "pan"}]})",
        R"({"groups": [{"name": "Master"}], "exposed": [{"name": "X", "group": "Master", "property": "lowPassCutoff"}]})",
        R"({"groups": [{"name": "Master"}], "exposed": [{"name": "X", "group": "Master", "property": 7}]})",
        R"({"groups": [{"name": "Master"}], "exposed": {"name": "X"}})",
        R"({"groups": [{"name": "Master", "lowPass": {"cutoff": "high"}}], "exposed": [{"name": 1, "group": "Master"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The mixer's name has to appear in the log line, because a refused description leaves no
        // object to ask.
        EXPECT_FALSE(AudioMixer::FromJson(text, "broken"));
        EXPECT_TRUE(Logged("mixer 'broken'"));
    }
}

}  // namespace
