// The audio manager: one instance across scenes, the source pools and the
// owner record, the sound and music switches (saved ones from launch), and
// the music cross-fade.
#include <gtest/gtest.h>

#include "audio/SavedSwitches.h"
#include "core/GameRefs.h"
#include "engine/audio/AudioSettings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "tests/audio/AudioFixture.h"

using engine::AudioSource;

namespace {

// Builds a manager in an empty scene, plays effects through it and reads the results back from its
// sources: volume, clip time, pool size and owner. Effects are not handed the manager, yet their
// plays land in its pools, so a test makes the manager before the first Play. Plays with no wait
// between them overlap and take separate sources, while a wait longer than the clip frees them for
// reuse. The music tests follow one product, the base volume times musicFadeVolume, which the
// music switch and ChangeMusic both act on.
class AudioManagerTest : public AudioTest {};

TEST_F(AudioManagerTest, SetsItselfUpAndPublishesItsTable) {
    auto table = std::make_shared<Sounds>();
    auto* manager = MakeManager(Clip("theme", 2), table);
    // No step has run yet, so all of this has to be in place when MakeManager returns. The fixture
    // sets sfx only after AddComponent, inside its BuildScope, so the manager's setup must run
    // late enough to see that field or GameRefs would not get this table.
    EXPECT_EQ(Ostrel::AudioManager::Instance.get(), manager);
    EXPECT_EQ(GameRefs::sounds, table.get());
    ASSERT_TRUE(manager->sourcesHolder);
    EXPECT_EQ(manager->sourcesHolder->name(), "AUDIO_SOURCES");
    EXPECT_EQ(manager->sourcesHolder->transform()->parent(), manager->transform());
    EXPECT_EQ(engine::AudioSettings::GetConfiguration().dspBufferSize, 512);
}

TEST_F(AudioManagerTest, MusicStartsOnTheAudioClockAtTheAuthoredVolume) {
    auto* manager = MakeManager(Clip("theme", 2));
    runner->Step();
    AudioSource* music = manager->music.get();
    // A scheduled source already reports that it is playing while its time is still 0. Only the
    // wait below shows that the clip really moves.
    EXPECT_TRUE(music->isPlaying());  // scheduled
    EXPECT_EQ(music->time(), 0.f);
    EXPECT_FLOAT_EQ(manager->musicBaseVolume, 0.5f);
    EXPECT_FLOAT_EQ(manager->musicVolume, 0.5f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
    Wait(0.3f);
    EXPECT_GT(music->time(), 0.1f);
    EXPECT_TRUE(manager->music2->isPlaying());
}

TEST_F(AudioManagerTest, SecondManagerRemovesItselfAndTheMusicPlaysOnAcrossALoad) {
    auto table = std::make_shared<Sounds>();
    auto* first = MakeManager(Clip("theme", 2), table);
    Wait(0.5f);
    const float before = first->music->time();

    // Held as a Ref because the second manager is destroyed during the test: the Ref then tests
    // false, where a raw pointer would dangle.
    engine::Ref<Ostrel::AudioManager> copy;
    engine::SceneManager::Register("Next", [this, &copy](engine::Scene&) { copy = MakeManager(Clip("other", 2)); });
    engine::SceneManager::LoadSceneNow("Next");
    runner->Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Ostrel::AudioManager::Instance.get(), first);
    EXPECT_EQ(GameRefs::sounds, table.get());
    EXPECT_TRUE(first->music->isPlaying());
    // The clip lasts 2 s and only about half a second has passed, so it has not looped. A later
    // time therefore means that the music was not restarted by the load.
    EXPECT_GT(first->music->time(), before);
}

TEST_F(AudioManagerTest, PoolGrowsOnlyWhenEverySourcePlaysAndReusesInOrder) {
    auto* manager = MakeManager();
    auto effect = Effect(1, 0.2f);
    std::vector<AudioSource*> started;
    // Twelve 0.2 s clips start with no wait between them, so no source is free for the next one
    // and the pool grows to 12. After 0.3 s all have ended, and the search for a free source
    // begins again at the first.
    for (int i = 0; i < 12; ++i) started.push_back(effect->Play());
    EXPECT_EQ(manager->sources2D.size(), 12u);
    Wait(0.3f);
    EXPECT_EQ(effect->Play(), started[0]);
    EXPECT_EQ(manager->sources2D.size(), 12u);
}

TEST_F(AudioManagerTest, RestartOldestTakesOverTheInstanceFurthestIntoItsClip) {
    auto* manager = MakeManager();
    auto effect = Effect(1, 5);
    effect->concurrentLimit = ConcurrencyLimitMode::RestartOldest;
    effect->maxConcurrentSounds = 2;
    AudioSource* older = effect->Play();
    Wait(0.5f);
    AudioSource* newer = effect->Play();
    Wait(0.2f);
    // The limit of 2 is reached, with the older source about 0.7 s into its clip and the newer
    // about 0.2 s. The third play gets the older one back, rewound, and the pool stays at 2.
    EXPECT_EQ(effect->Play(), older);
    EXPECT_LT(older->time(), 0.05f);  // started again
    EXPECT_GT(newer->time(), 0.1f);
    EXPECT_EQ(manager->sources2D.size(), 2u);
}

TEST_F(AudioManagerTest, OldestSourceIsAStoppedOneFirstAndTheEarlierOnATie) {
    auto* manager = MakeManager();
    auto effect = Effect(1, 5);
    AudioSource* a = effect->Play();
    AudioSource* b = effect->Play();
    EXPECT_EQ(manager->GetOldestSource(*effect), a);  // both at 0: the first entered stays
    b->Stop();
    EXPECT_EQ(manager->GetOldestSource(*effect), b);
    // A new effect owns no source, so there is nothing to restart and the result is null.
    EXPECT_EQ(manager->GetOldestSource(*Effect(1)), nullptr);
}

TEST_F(AudioManagerTest, ConcurrencyCountsOnlyTheEffectsPlayingSources) {
    auto* manager = MakeManager();
    auto effect = Effect(1, 0.2f);
    effect->maxConcurrentSounds = 2;
    AudioSource* first = effect->Play();
    effect->Play();
    EXPECT_FALSE(manager->IsBelowConcurrentLimit(*effect));
    Wait(0.3f);
    EXPECT_TRUE(manager->IsBelowConcurrentLimit(*effect));
    // A source another effect took over plays for that one, not for the first.
    effect->maxConcurrentSounds = 1;
    auto other = Effect(1, 5, "other");
    // Both sources have finished, so the other effect is given the first one in the pool. The
    // owner record moves with it, and the first effect's count stays at 0, below its limit of 1.
    EXPECT_EQ(other->Play(), first);
    EXPECT_EQ(manager->OwnerOf(first), other.get());
    EXPECT_TRUE(manager->IsBelowConcurrentLimit(*effect));
    // A limit of 0 means no limit: five overlapping plays are all accepted.
    effect->maxConcurrentSounds = 0;
    for (int i = 0; i < 5; ++i) EXPECT_NE(effect->Play(), nullptr);
    EXPECT_TRUE(manager->IsBelowConcurrentLimit(*effect));
}

TEST_F(AudioManagerTest, SoundSwitchChangesOnlyLaterPlays) {
    auto* manager = MakeManager();
    auto effect = Effect(1, 5);
    AudioSource* playing = effect->Play();
    manager->OnSoundStateChanged(false);
    // The switch is applied when a play starts, so a source already sounding keeps its volume of
    // 1.
    EXPECT_FLOAT_EQ(playing->volume(), 1);
    EXPECT_FLOAT_EQ(effect->Play()->volume(), 0);
    manager->OnSoundStateChanged(true);
    EXPECT_FLOAT_EQ(effect->Play()->volume(), 1);
}

TEST_F(AudioManagerTest, MusicSwitchFadesBothSourcesWithinAHundredthOfASecond) {
    auto* manager = MakeManager(Clip("theme", 2));
    runner->Step();
    manager->OnMusicStateChanged(false);
    EXPECT_TRUE(manager->IsMusicMuted());
    runner->RunFrames(2);
    EXPECT_FLOAT_EQ(manager->music->volume(), 0);
    EXPECT_FLOAT_EQ(manager->music2->volume(), 0);
    // The fade level is kept apart from the switch: turning music on gives base 0.5 times fade
    // 0.5, which is 0.25, and not the full base volume.
    manager->musicFadeVolume = 0.5f;
    manager->OnMusicStateChanged(true);
    runner->RunFrames(2);
    EXPECT_FLOAT_EQ(manager->music->volume(), 0.25f);
    EXPECT_FLOAT_EQ(manager->music2->volume(), 0.25f);
    EXPECT_FALSE(manager->IsMusicMuted());
}

TEST_F(AudioManagerTest, SavedSwitchesHoldFromLaunch) {
    // The save has to be written before the manager is made, since the switches are read as it
    // starts.
    engine::PlayerPrefs::SetString("save_game",
                                   R"({"level":3,"settings":{"music_enabled":false,"sounds_enabled":false}})");
    auto* manager = MakeManager(Clip("theme", 2));
    runner->Step();
    EXPECT_FLOAT_EQ(manager->soundVolume, 0);
    EXPECT_TRUE(manager->IsMusicMuted());
    EXPECT_FLOAT_EQ(manager->music->volume(), 0);
    EXPECT_FLOAT_EQ(Effect(1)->Play()->volume(), 0);
    // Switching music on later brings the authored level back.
    manager->OnMusicStateChanged(true);
    runner->RunFrames(2);
    EXPECT_FLOAT_EQ(manager->music->volume(), 0.5f);
}

TEST_F(AudioManagerTest, UnreadableSaveMeansTheSwitchesOfANewGame) {
    // Text that does not parse must not throw or mute the game: every switch comes back on.
    engine::PlayerPrefs::SetString("save_game", "{not json");
    const Settings s = SavedSwitches::Read();
    EXPECT_TRUE(s.music_enabled);
    EXPECT_TRUE(s.sounds_enabled);
    EXPECT_TRUE(s.taptic_enabled);
    auto* manager = MakeManager(Clip("theme", 2));
    EXPECT_FLOAT_EQ(manager->soundVolume, 1);
}

TEST_F(AudioManagerTest, ChangeMusicFadesOutSwitchesAfterTheDelayAndFadesIn) {
    auto theme = Clip("theme", 4);
    auto* manager = MakeManager(theme);
    runner->Step();
    auto next = Clip("next", 4);
    // Delay 1.0 s, fade 0.5 s. At 0.25 s the fade out is about halfway; at 0.65 s it is at 0 with
    // the old clip still set; at 1.10 s both sources hold the new clip; at 1.70 s the fade in is
    // over and the volume is back at 0.5.
    manager->ChangeMusic(1.0f, 0.5f, next);
    Wait(0.25f);
    EXPECT_GT(manager->musicFadeVolume, 0.05f);
    EXPECT_LT(manager->musicFadeVolume, 0.95f);
    EXPECT_FLOAT_EQ(manager->music->volume(), manager->musicVolume * manager->musicFadeVolume);
    Wait(0.4f);
    EXPECT_FLOAT_EQ(manager->musicFadeVolume, 0);
    EXPECT_EQ(manager->music->clip(), theme);  // the switch waits for its delay
    Wait(0.45f);
    EXPECT_EQ(manager->music->clip(), next);
    EXPECT_EQ(manager->music2->clip(), next);
    EXPECT_TRUE(manager->music->isPlaying());
    Wait(0.6f);
    EXPECT_FLOAT_EQ(manager->musicFadeVolume, 1);
    EXPECT_FLOAT_EQ(manager->music->volume(), 0.5f);
}

TEST_F(AudioManagerTest, ChangeMusicSwitchRunsWhileTheGameIsPaused) {
    auto* manager = MakeManager(Clip("theme", 4));
    runner->Step();
    auto next = Clip("next", 4);
    // With a time scale of 0, scaled time stands still. The 0.2 s delay must run on unscaled time,
    // or the clip would never change here.
    engine::Time::SetTimeScale(0);
    manager->ChangeMusic(0.2f, 0.1f, next);
    Wait(0.3f);
    EXPECT_EQ(manager->music->clip(), next);
}

TEST_F(AudioManagerTest, ChangeMusicToTheClipAlreadyPlayingDoesNothing) {
    auto theme = Clip("theme", 4);
    auto* manager = MakeManager(theme);
    runner->Step();
    manager->ChangeMusic(1, 0.5f, theme);
    // The request is dropped before any tween starts, so the music does not dip and come back as
    // the same clip.
    EXPECT_EQ(engine::tween::ActiveCount(), 0);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(manager->musicFadeVolume, 1);
}

TEST_F(AudioManagerTest, FollowsTheMainCameraSoThreeDSourcesMoveWithIt) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->SetPosition({0, 5, -10});
    auto* manager = MakeManager();
    runner->Step();
    EXPECT_EQ(manager->transform()->position(), engine::Vec3(0, 5, -10));
    Effect(1)->Play3D({1, 1, 1});
    cameraObject->transform()->SetPosition({2, 5, -10});
    runner->Step();
    // The manager takes the camera's position at each step, and pooled 3D sources are its
    // children, so they are carried along when the camera moves.
    EXPECT_EQ(manager->sources3D[0]->transform()->parent(), manager->transform());
    EXPECT_EQ(manager->transform()->position(), engine::Vec3(2, 5, -10));
}

}  // namespace
