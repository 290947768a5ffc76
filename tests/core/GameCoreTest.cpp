/*
 * Drives the static GameCore through first starts, saves and later starts, with its save kept in
 * PlayerPrefs. What it reads from outside is faked: device values through SystemInfo, remote
 * values through remote(), while CorePlatform records the platform calls it makes. LoadGame keeps
 * the save it has already made in memory, so a test that plays on in a new process first puts
 * something in the store, then calls Restart, then LoadGame. The later tests cover level restarts,
 * time scale, advert gates, JSON callbacks and the chest room values, several of them without
 * loading a game.
 */
#include "core/GameCore.h"
#include "core/SaveData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/GameCoreJson.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "engine/io/QualitySettings.h"
#include "engine/io/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "tests/core/CoreFixture.h"

namespace {

class GameCoreTest : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // These values lie above the four limits checked further down (2048, 768, 1600 and 4), so
        // a test that does not call Device itself gets quality level 1 whatever machine it runs
        // on.
        Device(4096, 1024, 2400, 8);
    }
    static void Device(int memory, int graphics, int mhz, int cores) {
        engine::SystemInfo::Values v;
        v.systemMemoryMB = memory;
        v.graphicsMemoryMB = graphics;
        v.processorFrequencyMHz = mhz;
        v.processorCount = cores;
        engine::SystemInfo::OverrideForTests(v);
    }
    void TearDown() override {
        // The override is static, so it is taken off here; otherwise one test's made-up device
        // would reach the next.
        engine::SystemInfo::OverrideForTests(std::nullopt);
        CoreTest::TearDown();
    }
    // A new process: the saved game is read from storage again.
    static void Restart() {
        GameCore::Reset();
        // Reset drops the game held in memory and this drops the store's own copy. The kept-aside
        // test writes the prefs file directly and depends on this step to have it read.
        engine::PlayerPrefs::Reload();
    }
};

TEST_F(GameCoreTest, FirstStartFromAnEmptyStoreSetsTheGameUp) {
    GameCore::LoadGame();
    // ASSERT rather than EXPECT, because the next line dereferences the save.
    ASSERT_TRUE(GameCore::save);
    const SaveData& s = *GameCore::save;
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.stage, 0);
    EXPECT_EQ(s.characterId, -1);
    EXPECT_FALSE(s.opponent_name.empty());
    EXPECT_TRUE(s.settings.quality_setting_checked);
    EXPECT_TRUE(s.settings.quality_enabled);
    EXPECT_TRUE(Logged("Setting quality level: 1"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(CorePlatform::record().tweenCapacity, 1000);
    // The request recorded above is exactly 1000; the engine's capacity is held to a minimum only,
    // so a larger one also passes.
    EXPECT_GE(engine::tween::Capacity(), 1000);
    EXPECT_EQ(CorePlatform::record().sequenceCapacity, 200);
    EXPECT_EQ(s.modes.unlocked_modes, (std::vector<HintMode>{HintMode::Question, HintMode::Drawing}));
    EXPECT_EQ(s.cooldowns.keys_cooldown, 2);
    EXPECT_EQ(s.cooldowns.accessory_cooldown, 4);
    EXPECT_EQ(s.cooldowns.slot_machine_cooldown, 3);
    EXPECT_TRUE(GameCore::accessoriesLocked);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameCore::kSaveKey));  // loading writes nothing
}

TEST_F(GameCoreTest, AGamePlayedAndSavedReadsBackIdentical) {
    GameCore::LoadGame();
    SaveData& s = *GameCore::save;
    // Character, cash, stage, outfits and cooldowns are changed before saving, so that the round
    // trip has more to carry than a new game's values.
    s.characterId = 1;
    s.AddCash(350);
    s.CompleteStage(HintMode::Question);
    s.progress.UnlockOutfit(false, 2, true);
    s.cooldowns.CountStageWon();
    s.cooldowns.KeysDue();
    GameCore::SaveGame();
    const std::string written = engine::PlayerPrefs::GetString(GameCore::kSaveKey);
    EXPECT_EQ(written, engine::ToJson(s));

    Restart();
    GameCore::LoadGame();
    // The text is compared rather than single fields: a value lost or reset on the way through the
    // store makes the second text differ from the first.
    EXPECT_EQ(engine::ToJson(*GameCore::save), written);
    EXPECT_FALSE(Logged("Setting quality level: 0"));
}

TEST_F(GameCoreTest, TheDeviceCheckRunsOnTheFirstStartOnly) {
    Device(1024, 512, 1200, 2);
    GameCore::LoadGame();
    EXPECT_FALSE(GameCore::save->settings.quality_enabled);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    // Loading writes nothing, so without this save the restart would find an empty store and run
    // the device check again, this time on the better device.
    GameCore::SaveGame();
    Restart();
    Device(8192, 2048, 3000, 16);  // a better device later changes nothing
    GameCore::LoadGame();
    EXPECT_FALSE(GameCore::save->settings.quality_enabled);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

// The limits are inclusive: 2048, 768, 1600 and 4 together give level 1, and each of the next four
// cases lowers one value by one and drops to 0. The result also stays below the second argument,
// so with 1 there even a strong device gets 0.
TEST_F(GameCoreTest, QualityNeedsAllFourDeviceValues) {
    struct Case {
        DeviceInfo d;
        int level;
    };
    for (const auto& c : {Case{{2048, 768, 1600, 4}, 1}, Case{{2047, 768, 1600, 4}, 0}, Case{{2048, 767, 1600, 4}, 0},
                          Case{{2048, 768, 1599, 4}, 0}, Case{{2048, 768, 1600, 3}, 0}}) {
        EXPECT_EQ(GameCore::PickQualityLevel(c.d, 2), c.level);
    }
    EXPECT_EQ(GameCore::PickQualityLevel({4096, 1024, 2000, 8}, 1), 0);
}

TEST_F(GameCoreTest, AnUnreadableSavedGameIsKeptAsideBeforeAFreshStart) {
    engine::PlayerPrefs::SetString(GameCore::kSaveKey, "level: 12, not json");
    GameCore::LoadGame();
    EXPECT_EQ(GameCore::save->level, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameCore::kUnreadableSaveKey), "level: 12, not json");
    EXPECT_TRUE(Logged("The saved game could not be read"));
    // Saving the fresh game replaces the text under the main key. The copy set aside must outlast
    // that, or the player's old data would be gone at the first save.
    GameCore::SaveGame();
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameCore::kSaveKey), engine::ToJson(*GameCore::save));
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameCore::kUnreadableSaveKey), "level: 12, not json");
}

TEST_F(GameCoreTest, ASavedGameNotUsedAsItStandsIsKeptAsideAndTheLineSaysWhatIsUsed) {
    struct Case {
        std::string stored;  // the value under "save_game", as JSON
        int level;           // the level played
        const char* said;    // in the warning
    };
    // The first case stores an object where a text is expected; the others store a text that holds
    // JSON. 37.9 is refused rather than cut to 37, and 1e12 is refused too, though it has no
    // fraction. A bad level means a new game, while a bad stage is replaced by itself: the last
    // case still plays level 7.
    for (const Case& c : {Case{R"({"level":12,"cash":40})", 1, "is not a text"},
                          Case{R"("{\"level\":37.9,\"cash\":40}")", 1, "'level' is not a whole number"},
                          Case{R"("{\"level\":\"abc\",\"cash\":40}")", 1, "'level' is not a whole number"},
                          Case{R"("{\"level\":1e12,\"cash\":40}")", 1, "'level' is not a whole number"},
                          Case{R"("{\"level\":0,\"cash\":40}")", 1, "'level' 0 is below 1"},
                          Case{R"("{\"level\":-5,\"cash\":40}")", 1, "'level' -5 is below 1"},
                          Case{R"("{\"level\":7,\"stage\":-2,\"cash\":40}")", 7, "'stage' -2 is below 0"}}) {
        SCOPED_TRACE(c.stored);
        Restart();
        // Also removes the copy set aside by the previous case, which could otherwise pass for
        // this one's.
        engine::PlayerPrefs::DeleteAll();
        // Written as a file because SetString could only store a text, and the first case needs a
        // bare object under the key. The Restart that follows makes the store read it.
        ASSERT_TRUE(engine::TextFile::Write(engine::PlayerPrefs::FilePath(), "{\"save_game\":" + c.stored + "}"));
        Restart();
        // The log grows over the whole loop, so the search below starts at the lines this case
        // adds.
        const std::size_t before = logLines().size();
        GameCore::LoadGame();
        EXPECT_EQ(GameCore::save->level, c.level);
        EXPECT_GE(GameCore::save->stage, 0);
        const nlohmann::json kept = nlohmann::json::parse(c.stored);
        const std::string aside = engine::PlayerPrefs::GetString(GameCore::kUnreadableSaveKey);
        if (kept.is_string()) {
            EXPECT_EQ(aside, kept.get<std::string>());
        } else {
            // An object may be written back with other spacing, so it is compared as parsed JSON.
            // The false makes a parse failure return a discarded value instead of throwing, which
            // then fails the comparison.
            EXPECT_EQ(nlohmann::json::parse(aside, nullptr, false), kept);
        }
        bool said = false, used = false;
        for (std::size_t i = before; i < logLines().size(); ++i) {
            said |= logLines()[i].find(c.said) != std::string::npos;
            used |= logLines()[i].find("instead") != std::string::npos ||
                    logLines()[i].find("a new game") != std::string::npos;
            EXPECT_EQ(logLines()[i].find("keeping its value"), std::string::npos) << logLines()[i];
        }
        EXPECT_TRUE(said);
        EXPECT_TRUE(used);
        // Cash is checked where the rest of the save is kept, which here is the stage case; the
        // level 1 cases begin a new game.
        if (c.level > 1) {
            EXPECT_EQ(GameCore::save->cash, 40);
        }
    }
    // A saved game that is fine is used as it stands and nothing is kept aside.
    Restart();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString(GameCore::kSaveKey, R"({"level":9,"stage":2})");
    Restart();
    GameCore::LoadGame();
    EXPECT_EQ(GameCore::save->level, 9);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameCore::kUnreadableSaveKey));
}

TEST_F(GameCoreTest, LoadingRunsOncePerProcess) {
    remote().level_extras = R"({"questions":[{"answer":"EXTRA","text":"One more"}]})";
    GameCore::LoadGame();
    SaveData* first = GameCore::save.get();
    EXPECT_EQ(resources->wordsData->questions.hints.size(), 4u);
    remote().level_extras = R"({"questions":[{"answer":"LATE","text":"Too late"}]})";
    GameCore::LoadGame();
    EXPECT_EQ(GameCore::save.get(), first);
    // Still 4: a second load that ran again would have added the LATE question on top of the first
    // extra.
    EXPECT_EQ(resources->wordsData->questions.hints.size(), 4u);
}

TEST_F(GameCoreTest, RestartKillsTweensSavesAndReloadsTheScene) {
    engine::SceneManager::Register("Level", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneNow("Level");
    GameCore::LoadGame();
    GameCore::save->cash = 77;
    float value = 0;
    // Five seconds long, so it is still running after one frame and the restart has a live tween
    // to kill.
    engine::tween::Float(0, 1, 5, [&](float v) { value = v; });
    runner->Step();
    GameCore::RestartLevel();
    EXPECT_EQ(engine::tween::ActiveCount(), 0);
    GameCore::RestartLevel();
    EXPECT_EQ(CorePlatform::record().tweenKills, 2);
    EXPECT_NE(engine::PlayerPrefs::GetString(GameCore::kSaveKey).find("\"cash\":77"), std::string::npos);
    // Taken after both restarts and still the old scene's handle, since the reload waits for the
    // next frame. That is why the Step below comes before the comparison.
    const int handle = engine::SceneManager::GetActiveScene()->handle();
    runner->Step();
    EXPECT_NE(engine::SceneManager::GetActiveScene()->handle(), handle);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Level");
}

// The fixed step is 0.02 times the scale asked for, not the clamped one: 0.5 gives 0.01, and 2
// gives 0.04 while the time scale itself stops at 1. A scale of 0 leaves the step at 0.02 instead
// of making it zero.
TEST_F(GameCoreTest, TimeScaleIsClampedAndTheFixedStepFollowsIt) {
    GameCore::SetTimeScale(0);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    GameCore::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    GameCore::SetTimeScale(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.04f);
}

TEST_F(GameCoreTest, MatchLengthAndAdvertGates) {
    EXPECT_EQ(GameCore::MaxRounds(), 9);
    remote().win_requirement = 1;
    EXPECT_EQ(GameCore::MaxRounds(), 1);

    // The interstitial gate opens between 2 and 3: the first call records nothing, the second
    // records its placement.
    GameCore::ShowInterstitial("ad_interstitial_next_stage", 2);
    EXPECT_TRUE(CorePlatform::record().interstitials.empty());
    GameCore::ShowInterstitial("ad_interstitial_next_stage", 3);
    EXPECT_EQ(CorePlatform::record().interstitials, std::vector<std::string>{"ad_interstitial_next_stage"});

    int calls = 0;
    GameCore::ShowRewarded("ad_rewarded_mode_skip_ahead", [&](bool) { ++calls; });
    EXPECT_EQ(calls, 0);  // none ready: nothing happens
    CorePlatform::record().rewardedReady = true;
    // Adding 100 for an unearned reward lets one number check two things: a total of 1 means a
    // single call, and that call said earned.
    GameCore::ShowRewarded("ad_rewarded_mode_skip_ahead", [&](bool earned) { calls += earned ? 1 : 100; });
    EXPECT_EQ(calls, 1);
}

TEST_F(GameCoreTest, ParseJsonCallsBackOnceWithAFreshRecordOnFailure) {
    // Three kinds of failure: no text, valid JSON that is not an object, and broken JSON.
    for (const char* text : {"", "[1,2]", "{broken"}) {
        int calls = 0;
        GameCore::ParseJson<Score>(text, [&](bool ok, Score s) {
            ++calls;
            EXPECT_FALSE(ok);
            EXPECT_EQ(s.player_score, 0);
        });
        EXPECT_EQ(calls, 1) << text;
    }
    GameCore::ParseJson<Score>(R"({"player_score":3})", [](bool ok, Score s) {
        EXPECT_TRUE(ok);
        EXPECT_EQ(s.player_score, 3);
    });
    // Starts as true, so the check fails if the callback is not called at all.
    bool found = true;
    GameCore::LoadObject<Score>("missing", [&](bool ok, Score) { found = ok; });
    EXPECT_FALSE(found);
}

TEST_F(GameCoreTest, ChestRoomSwitchAndOutfitOrders) {
    EXPECT_TRUE(GameCore::IsChestRoomEnabled());
    remote().chestroom_enabled = 0;
    EXPECT_FALSE(GameCore::IsChestRoomEnabled());
    EXPECT_EQ(GameCore::ChestRoomOutfitOrder(true), (std::vector<int>{1, 2, 3}));
    // The argument picks the list: false reads the f order, and the space after the comma is
    // accepted.
    remote().chestroom_player_f_unlock_order = "3, 1";
    EXPECT_EQ(GameCore::ChestRoomOutfitOrder(false), (std::vector<int>{3, 1}));
}

}  // namespace
