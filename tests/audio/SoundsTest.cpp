// The sound table: the mixer parameter tweens and their effect on what is
// heard, the game's own content, and broken content falling back to silence.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"

#include <cmath>

#include "audio/AnimationSound.h"
#include "audio/AudioSetup.h"
#include "audio/SoundAssets.h"
#include "audio/SoundGroup.h"
#include "core/GameRefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "tests/audio/AudioFixture.h"

namespace {

// Loads the game's own sound table for each test and checks it from three sides: mixer parameters
// as tweens move them, the sound that leaves the mixer, and the content read from JSON. The
// table's calls only start tweens, so a test has to wait before it reads a final value. The
// loading tests expect one bad entry to be logged and replaced by a default or an empty slot,
// while the rest still loads. Tests that need a manager make their own.
class SoundsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        table = SoundAssets::Table();
    }
    float Parameter(const char* name) {
        // NaN fails every comparison made here, so a value that was never filled in cannot pass
        // for a real one.
        float v = NAN;
        EXPECT_TRUE(table->mixer->GetFloat(name, v)) << name;
        return v;
    }
    std::shared_ptr<Sounds> table;
};

TEST_F(SoundsTest, MufflerTweensTheCutoffDownAndBack) {
    ASSERT_TRUE(table && table->mixer);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMusicMuffler), 22000);
    table->MuffleMusic();
    // The muffle takes 0.25 s: at 0.1 s the cutoff is between its two ends, and at 0.3 s it has
    // arrived.
    Wait(0.1f);
    const float midway = Parameter(Sounds::kMusicMuffler);
    EXPECT_LT(midway, 22000);
    EXPECT_GT(midway, 2500);
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMusicMuffler), 2500);
    table->UnmuffleMusic();
    Wait(0.3f);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMusicMuffler), 22000);
}

TEST_F(SoundsTest, VolumeSwitchesTweenTheirParametersOverOneSecond) {
    table->SetMusicEnabled(false);
    Wait(0.5f);
    EXPECT_LT(Parameter(Sounds::kMusicVolume), -10);
    EXPECT_GT(Parameter(Sounds::kMusicVolume), -80);
    Wait(0.55f);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMusicVolume), -80);

    table->SetMasterEnabled(false);
    Wait(1.05f);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMasterVolume), -80);
    table->SetMasterEnabled(true);
    Wait(1.05f);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMasterVolume), 0);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMusicVolume), -80);  // each parameter on its own
}

TEST_F(SoundsTest, QuickMuffleAndUnmuffleBothRunToTheirEnds) {
    // Counts are compared with this one, so tweens already running do not disturb the test.
    const int before = engine::tween::ActiveCount();
    table->MuffleMusic();
    Wait(0.1f);
    // Muffle runs from 0 to 0.25 s and unmuffle starts at 0.1 s. Both are active at 0.2 s, one is
    // left at 0.3 s and none at 0.6 s. The unmuffle ends last, so its 22000 is the value that
    // stays.
    table->UnmuffleMusic();  // the first tween is not stopped: both write until it ends
    EXPECT_EQ(engine::tween::ActiveCount(), before + 2);
    // The tweens are registered under the mixer's address, so the lookup must use the same
    // pointer.
    EXPECT_TRUE(engine::tween::IsTweening(static_cast<const void*>(table->mixer.get())));
    Wait(0.1f);
    EXPECT_EQ(engine::tween::ActiveCount(), before + 2);  // the muffle still runs 0.05 s more
    Wait(0.1f);
    EXPECT_EQ(engine::tween::ActiveCount(), before + 1);  // it ended at its own time
    Wait(0.3f);
    EXPECT_EQ(engine::tween::ActiveCount(), before);
    EXPECT_FLOAT_EQ(Parameter(Sounds::kMusicMuffler), 22000);
}

TEST_F(SoundsTest, MuffledMusicLosesItsHighsAndMutedMasterSilencesEverything) {
    std::vector<float> heard;
    // The samples are interleaved stereo, so n frames are 2 * n floats. Each call replaces the
    // last block, and level() therefore measures only the latest sound.
    engine::AudioSystem::SetCapture([&heard](const float* s, int n) { heard.assign(s, s + 2 * n); });
    // A high tone on the music group stands in for the theme's brightness.
    auto tone = engine::AudioClip::Create("tone", 44100, 1, 44100);
    std::vector<float> data(44100);
    // 8000 Hz lies between the two cutoffs, 2500 and 22000, so it passes when open and is cut when
    // muffled. One second holds exactly 8000 cycles, so the loop has no click at its seam.
    for (int i = 0; i < 44100; ++i) data[i] = 0.5f * std::sin(2 * 3.14159265f * 8000 * i / 44100);
    tone->SetData(data, 0);
    auto* music = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
    music->SetClip(tone);
    music->SetLoop(true);
    music->SetOutputAudioMixerGroup(table->mixer->FindGroup("Music"));
    music->Play();
    auto level = [&heard] {
        // Root mean square: the loudness of the block whatever the sign of its samples.
        double sum = 0;
        for (float v : heard) sum += v * v;
        return std::sqrt(sum / heard.size());
    };
    runner->RunFrames(10);
    const double open = level();
    table->MuffleMusic();
    Wait(0.5f);
    EXPECT_LT(level(), open * 0.1);
    table->UnmuffleMusic();
    Wait(0.5f);
    EXPECT_NEAR(level(), open, open * 0.1);
    table->SetMasterEnabled(false);
    Wait(1.1f);
    // A plain gain of -80 dB would still let 1/10000 of the signal through. Exact zero means the
    // mixer treats that level as off.
    EXPECT_EQ(level(), 0);
}

TEST_F(SoundsTest, GameContentFillsEverySlotWithPlayableClips) {
    ASSERT_TRUE(table);
    // Adding or removing a slot means changing this number along with the content.
    ASSERT_EQ(Sounds::Slots().size(), 50u);
    for (const auto& [name, slot] : Sounds::Slots()) {
        SCOPED_TRACE(name);
        // Each slot is a pointer to a member of Sounds, so one loop can reach every field by name.
        const auto& effect = table.get()->*slot;
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->name(), name);
        ASSERT_FALSE(effect->clips.empty());
        for (const auto& clip : effect->clips) EXPECT_GT(clip->length(), 0.f);
        EXPECT_TRUE(effect->mixerAttach);
    }
    for (const char* name : {"coinSpawn", "coinCount", "keySpawn", "keyCount"}) EXPECT_TRUE(SoundAssets::Effect(name));
    for (const char* clip : {AudioSetup::kThemeClip, AudioSetup::kRhythmClip}) {
        auto music = SoundAssets::Clip(clip);
        ASSERT_TRUE(music);
        EXPECT_LE(music->length(), 20.f);
    }
    // Has to come after all the loads above, as it looks for a complaint from any of them.
    EXPECT_FALSE(Logged("missing"));
}

TEST_F(SoundsTest, ShippedManagerPlaysTheLayeredLoopsThroughTheMusicGroup) {
    auto* manager = AudioSetup::Create();
    runner->Step();
    EXPECT_EQ(GameRefs::sounds, manager->sfx.get());
    ASSERT_TRUE(manager->music && manager->music2);
    EXPECT_NE(manager->music->clip(), manager->music2->clip());
    // Both sources loop, so clips of different lengths would drift further apart with every round.
    EXPECT_EQ(manager->music->clip()->length(), manager->music2->clip()->length());  // they stay in step
    EXPECT_EQ(manager->music->outputAudioMixerGroup()->name(), "Music");
    Wait(0.5f);
    // The tolerance of 0.0001 s is under five samples at 44100 Hz.
    EXPECT_NEAR(manager->music->time(), manager->music2->time(), 1e-4);
    ASSERT_TRUE(GameRefs::sounds->click);
    EXPECT_NE(GameRefs::sounds->click->Play(), nullptr);
}

TEST_F(SoundsTest, BrokenEffectsAreLoggedAndStaySilent) {
    EXPECT_FALSE(SoundAssets::EffectFromJson("[1,2]", "list"));
    EXPECT_TRUE(Logged("sound effect 'list' is not a JSON object"));
    EXPECT_FALSE(SoundAssets::Effect("no_such_effect"));
    EXPECT_TRUE(Logged("missing sound effect 'no_such_effect'"));

    // Every field but the first clip is wrong in its own way. Each falls back alone: mode 9 to
    // Random, limit -1 to None, a volume that is text to 1, and unknown names to null.
    auto odd = SoundAssets::EffectFromJson(
        R"({"clips": ["click", "no_such_clip"], "mode": 9, "concurrentLimit": -1, "volume": "loud",
            "mixerAttach": "GameMixer/Nowhere", "soundSettings3D": "none3d"})",
        "odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->clips.size(), 1u);  // the missing clip is left out
    EXPECT_EQ(odd->mode, ClipOrder::Random);
    EXPECT_EQ(odd->concurrentLimit, ConcurrencyLimitMode::None);
    EXPECT_FLOAT_EQ(odd->volume, 1);
    EXPECT_FALSE(odd->mixerAttach);
    EXPECT_FALSE(odd->soundSettings3D);
    EXPECT_TRUE(Logged("cannot open clip file"));
    EXPECT_TRUE(Logged("no mixer group 'GameMixer/Nowhere'"));
}

TEST_F(SoundsTest, TableKeepsKnownSlotsAndWarnsOfTheRest) {
    auto t = SoundAssets::TableFromJson(
        R"({"mixer": "GameMixer", "slots": {"click": "click", "incrorrect": null, "incorrect": "click", "preclick": 4}})",
        "test");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->click);
    EXPECT_FALSE(t->incrorrect);
    // A number where a name belongs leaves this one slot empty and does not spoil the table: click
    // is still filled.
    EXPECT_FALSE(t->preclick);
    EXPECT_TRUE(Logged("no slot incorrect"));
    EXPECT_TRUE(Logged("slot preclick is not a name"));
    EXPECT_FALSE(SoundAssets::TableFromJson("nonsense", "bad"));
    // With no table at all the manager still runs, with every slot empty.
    EXPECT_TRUE(std::make_shared<Sounds>()->mixer == nullptr);
    // Nothing is compared here: without a mixer the call simply has to return.
    std::make_shared<Sounds>()->MuffleMusic();
}

TEST_F(SoundsTest, AnimationEventsPlayWhatTheyAreGivenAndNothingWhenEmpty) {
    auto* manager = MakeManager();
    auto* go = engine::GameObject::Create("animated");
    go->transform()->SetPosition({3, 0, 1});
    auto* anim = go->AddComponent<AnimationSound>();
    anim->PlaySoundEffect(nullptr);
    anim->PlaySoundEffect3D(nullptr);
    anim->PlaySoundGroup(nullptr);
    anim->PlaySoundGroup3D(nullptr);
    // All four null calls must return before they ask the manager for a source, so both pools are
    // still empty.
    EXPECT_TRUE(manager->sources2D.empty());
    EXPECT_TRUE(manager->sources3D.empty());

    auto effect = Effect(1);
    anim->PlaySoundEffect3D(effect.get());
    ASSERT_EQ(manager->sources3D.size(), 1u);
    // The event carries no position; the sound is placed where the animated object stands.
    EXPECT_EQ(manager->sources3D[0]->transform()->position(), engine::Vec3(3, 0, 1));
    SoundGroup group;
    group.soundEffects = {Effect(1, 0.5f, "a")};
    anim->PlaySoundGroup(&group);
    EXPECT_EQ(manager->sources2D.size(), 1u);
}

}  // namespace
