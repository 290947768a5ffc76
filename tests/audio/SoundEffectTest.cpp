// Sound effects: clip orders, spacing, instance limits, pitch and groups.
#include <gtest/gtest.h>

#include "audio/SoundGroup.h"
#include "audio/SoundSettings3D.h"
#include "tests/audio/AudioFixture.h"

using engine::AudioSource;

namespace {

// Plays effects with different settings and checks which clip, source and values come out, or that
// the play is refused with null. A play passes several gates: the effect needs clips, a clip is
// chosen, and the spacing and the instance limit must allow it. Refused plays can still leave
// traces in the effect's state, and several tests pin down which ones. Each test starts with a
// fresh manager that has already run one step, so its pools are empty and a source's index shows
// the order of plays.
class SoundEffectTest : public AudioTest {
protected:
    void SetUp() override {
        // The base setup comes first because it loads the empty scene that the manager is then
        // created in.
        AudioTest::SetUp();
        manager = MakeManager();
        runner->Step();
    }
    // Not owned here: the component belongs to the game object that MakeManager creates.
    Ostrel::AudioManager* manager = nullptr;
};

TEST_F(SoundEffectTest, SequentialOrderStaysOnTheLastClipUntilIdle) {
    auto effect = Effect(3, 0.1f);
    effect->mode = ClipOrder::SequentialAutoReset;
    effect->sequentialResetTime = 1;
    std::vector<int> heard;
    for (int i = 0; i < 5; ++i) {
        heard.push_back(ClipIndex(*effect, effect->Play()));
        Wait(0.3f);
    }
    // The order does not wrap: after clip 2 it stays there, as the 0.3 s gaps never reach the
    // reset time of 1 s. The longer wait below leaves the effect idle for about 1.3 s, so it
    // begins again at clip 0.
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 2, 2}));
    Wait(1.0f);
    EXPECT_EQ(ClipIndex(*effect, effect->Play()), 0);
}

TEST_F(SoundEffectTest, RefusedPlayStillPushesTheSequentialResetBack) {
    auto effect = Effect(3, 0.1f);
    effect->mode = ClipOrder::SequentialAutoReset;
    effect->sequentialResetTime = 1;
    effect->minDelay = 10;
    // Puts the last play far in the past. The default of 0 would count as a recent play, and the
    // 10 s spacing could refuse the first one.
    effect->lastPlayTime = -100;
    EXPECT_EQ(ClipIndex(*effect, effect->Play()), 0);
    // The refused calls span 3.2 s, well over the reset time, but no gap is longer than 0.8 s.
    // Each call moves the reset forward without moving the clip index, so the next accepted play
    // takes clip 1.
    for (int i = 0; i < 4; ++i) {
        Wait(0.8f);
        EXPECT_EQ(effect->Play(), nullptr);  // within minDelay, but the clip choice ran
    }
    effect->minDelay = 0;
    // Never idle for a whole second: the order goes on after the last accepted clip.
    EXPECT_EQ(ClipIndex(*effect, effect->Play()), 1);
}

TEST_F(SoundEffectTest, RandomWithoutRepeatAlternatesTwoClipsAndKeepsASingleOne) {
    auto two = Effect(2, 0.05f);
    // With two clips, never repeating the last one means strict alternation, so this loop does not
    // depend on luck. With a single clip the rule cannot hold, and that clip is repeated.
    two->mode = ClipOrder::RandomNonLast;
    int last = ClipIndex(*two, two->Play());
    for (int i = 0; i < 30; ++i) {
        const int now = ClipIndex(*two, two->Play());
        ASSERT_NE(now, last);
        last = now;
    }
    auto one = Effect(1, 0.05f);
    one->mode = ClipOrder::RandomNonLast;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ClipIndex(*one, one->Play()), 0);
}

TEST_F(SoundEffectTest, RandomOrderReachesEveryClip) {
    auto effect = Effect(3, 0.05f);
    std::vector<int> seen(3, 0);
    // If the three clips are equally likely, the chance that 60 draws miss a given one is
    // (2/3)^60, about 3 in 100 billion, so a failure here points at the choice itself.
    for (int i = 0; i < 60; ++i) ++seen[ClipIndex(*effect, effect->Play())];
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(SoundEffectTest, PlayClipPastTheEndTakesTheLastClip) {
    auto effect = Effect(3);
    EXPECT_EQ(ClipIndex(*effect, effect->PlayClip(7)), 2);
    // The index is stored after it is limited, so 7 is remembered as 2 and stays valid for orders
    // that look at the last clip.
    EXPECT_EQ(effect->lastIndex, 2);
}

TEST_F(SoundEffectTest, MinimumDelaySpacesAcceptedPlays) {
    auto effect = Effect(1, 0.05f);
    effect->minDelay = 0.2f;
    effect->lastPlayTime = -1;
    EXPECT_NE(effect->Play(), nullptr);
    Wait(0.1f);
    EXPECT_EQ(effect->Play(), nullptr);
    Wait(0.15f);
    // Only 0.15 s after the refused call but 0.25 s after the accepted one: the refusal did not
    // restart the 0.2 s window.
    EXPECT_NE(effect->Play(), nullptr);
}

TEST_F(SoundEffectTest, DontPlayLimitsInstancesAndARefusedTwoDPlayStillCountsForSpacing) {
    auto effect = Effect(1, 5);
    effect->concurrentLimit = ConcurrencyLimitMode::DontPlay;
    effect->maxConcurrentSounds = 2;
    EXPECT_NE(effect->Play(), nullptr);
    EXPECT_NE(effect->Play(), nullptr);
    EXPECT_EQ(effect->Play(), nullptr);
    EXPECT_EQ(manager->sources2D.size(), 2u);

    // At the limit with 1 s spacing: the refused 2D play opens a new window...
    effect->minDelay = 1;
    effect->lastPlayTime = -10;
    EXPECT_EQ(effect->Play(), nullptr);
    // Stopping the sources lifts the instance limit, so the next refusal can come only from the
    // spacing.
    manager->StopAllSourcesOfEffect(*effect);
    EXPECT_EQ(effect->Play(), nullptr);  // ...so a play right after is refused by the spacing

    // ...while a refused 3D play does not.
    auto spatial = Effect(1, 5);
    spatial->concurrentLimit = ConcurrencyLimitMode::DontPlay;
    spatial->maxConcurrentSounds = 1;
    spatial->minDelay = 1;
    spatial->lastPlayTime = -10;
    spatial->Play3D({0, 0, 0});
    const float accepted = spatial->lastPlayTime;
    Wait(0.5f);
    spatial->Play3D({0, 0, 0});  // refused by the limit
    EXPECT_EQ(spatial->lastPlayTime, accepted);
}

TEST_F(SoundEffectTest, PitchIsClampedUnlessDrawnFromTheRange) {
    auto effect = Effect(1);
    effect->pitch = 5;
    EXPECT_FLOAT_EQ(effect->Play()->pitch(), 3);
    effect->pitch = -7;
    EXPECT_FLOAT_EQ(effect->Play()->pitch(), -3);
    effect->pitchRange = true;
    effect->pitchSlider = {0.5f, 5};
    float highest = 0;
    // The range reaches from 0.5 to 5, and an even draw lands at or below 3 with a chance of
    // 2.5/4.5. Forty such draws in a row are practically impossible, so the highest must pass 3.
    for (int i = 0; i < 40; ++i) {
        const float p = effect->Play()->pitch();
        EXPECT_GE(p, 0.5f);
        EXPECT_LE(p, 5);
        highest = std::max(highest, p);
    }
    EXPECT_GT(highest, 3);  // the drawn pitch is not clamped
}

TEST_F(SoundEffectTest, SourceGetsTheEffectsSettings) {
    auto effect = Effect(1);
    effect->volume = 0.5f;
    effect->priority = 7;
    effect->looping = true;
    AudioSource* s = effect->Play(0.5f);
    ASSERT_NE(s, nullptr);
    // The effect's volume times the volume of the call: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    EXPECT_EQ(s->priority(), 7);
    EXPECT_TRUE(s->loop());
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(SoundEffectTest, DelayedPlayWaitsWithinItsRange) {
    auto effect = Effect(1, 1);
    effect->playDelayed = true;
    // Equal ends make the random delay exactly 0.2 s. At 0.15 s the source is scheduled but still
    // at time 0; at 0.30 s it is about 0.1 s into the clip.
    effect->playDelayedSlider = {0.2f, 0.2f};
    AudioSource* s = effect->Play();
    Wait(0.15f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
    Wait(0.15f);
    EXPECT_GT(s->time(), 0.05f);
}

TEST_F(SoundEffectTest, SoundsOffStillPlaysSilentlyAndCountsTowardTheLimit) {
    manager->OnSoundStateChanged(false);
    auto effect = Effect(1, 5);
    effect->concurrentLimit = ConcurrencyLimitMode::DontPlay;
    effect->maxConcurrentSounds = 1;
    AudioSource* s = effect->Play();
    // Muting gives a volume of 0 and not a null source, so the silent play holds its place and the
    // second one meets the limit of 1.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->volume(), 0.f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(effect->Play(), nullptr);
}

TEST_F(SoundEffectTest, EffectWithoutClipsWarnsAndKeepsItsState) {
    auto effect = Effect(0);
    effect->mode = ClipOrder::SequentialAutoReset;
    EXPECT_EQ(effect->Play(), nullptr);
    effect->Play3D({1, 2, 3});
    // The word is doubled because the effect's own name is "effect".
    EXPECT_TRUE(Logged("Trying to play sound effect effect, but no clips are assigned"));
    // The check for clips comes before any state is written, so time, reset and index keep their
    // defaults and the first real play is not affected.
    EXPECT_EQ(effect->lastPlayTime, 0.f);
    EXPECT_EQ(effect->nextResetTime, 0.f);
    EXPECT_EQ(effect->lastIndex, -1);
}

TEST_F(SoundEffectTest, ThreeDPlayUsesItsSettingsOrTheDefaults) {
    auto effect = Effect(1);
    effect->Play3D({4, 0, 0});
    ASSERT_EQ(manager->sources3D.size(), 1u);
    AudioSource* s = manager->sources3D[0];
    EXPECT_EQ(s->gameObject()->name(), "Source");
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1);
    EXPECT_EQ(s->transform()->position(), engine::Vec3(4, 0, 0));
    EXPECT_EQ(s->rolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(s->maxDistance(), 500);
    EXPECT_FALSE(s->loop());

    effect->soundSettings3D =
        std::make_shared<SoundSettings3D>(SoundSettings3D{0.5f, 90, engine::AudioRolloffMode::Logarithmic, 2, 40});
    // The first play is still running, so this one gets a new source at the end of the pool.
    effect->Play3D({0, 0, 9});
    s = manager->sources3D.back();
    EXPECT_EQ(s->rolloffMode(), engine::AudioRolloffMode::Logarithmic);  // kept for the whole play
    EXPECT_FLOAT_EQ(s->minDistance(), 2);
    EXPECT_FLOAT_EQ(s->maxDistance(), 40);
    EXPECT_FLOAT_EQ(s->spread(), 90);
    EXPECT_FLOAT_EQ(s->dopplerLevel(), 0.5f);
}

TEST_F(SoundEffectTest, CallersOwnSourceIsUsedAndNotPooled) {
    auto* own = engine::GameObject::Create("own")->AddComponent<AudioSource>();
    own->transform()->SetLocalPosition({3, 0, 0});
    auto effect = Effect(1);
    EXPECT_EQ(effect->Play(1, own), own);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_EQ(own->transform()->localPosition(), engine::Vec3(3, 0, 0));  // only pooled ones are re-centred
    EXPECT_TRUE(manager->sources2D.empty());
    // The owner record covers pooled sources only, so a play on the caller's own source has no
    // owner.
    EXPECT_EQ(manager->OwnerOf(own), nullptr);
}

TEST_F(SoundEffectTest, GroupSkipsEmptyEntriesAndPlaysTheRestAtItsVolume) {
    SoundGroup group;
    auto first = Effect(1, 1, "first");
    auto third = Effect(1, 1, "third");
    group.soundEffects = {first, nullptr, third};
    group.volume = 0.5f;
    group.Play();
    // The null entry takes no source, so the third effect sits at index 1 of the pool. The 3D play
    // below fills a pool of its own.
    ASSERT_EQ(manager->sources2D.size(), 2u);
    EXPECT_EQ(manager->OwnerOf(manager->sources2D[0]), first.get());
    EXPECT_EQ(manager->OwnerOf(manager->sources2D[1]), third.get());
    EXPECT_FLOAT_EQ(manager->sources2D[0]->volume(), 0.5f);
    group.Play3D({0, 1, 0});
    EXPECT_EQ(manager->sources3D.size(), 2u);
}

}  // namespace
