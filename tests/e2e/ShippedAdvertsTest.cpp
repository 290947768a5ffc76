// Interstitials under the configuration the game ships with, played through
// taps by a player who has accepted adverts and whose levels are as long as a
// level can be: four stages lost, then five won, five levels. The first two levels show
// none, and the ones that come are at least three minutes apart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CorePlatform.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/SaveData.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/io/PlayerPrefs.h"
#include "scenes/Scenes.h"
#include "sdk/AdsManager.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/Storage.h"
#include "sdk/UnixTime.h"
#include "sim/ScriptedPlayer.h"
#include "tests/sdk/SdkFakes.h"

namespace {

using Aim = sim::ScriptedPlayer::Aim;
using PlovikKitInternal::UnixTime;

class ShippedAdvertsTest : public sdk_test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        engine::Settings::Set("config-host", "");  // the shipped configuration, no network
        // A player who accepted adverts on an earlier run.
        PlovikKitInternal::Storage::instance().setConsetWasGranted(true);
        engine::PlayerPrefs::SetInt(PlovikKitInternal::AdsManager::kGdprTimestampKey, UnixTime::Now());
        scenes::RegisterAll();
        player = std::make_unique<sim::ScriptedPlayer>(*runner);
    }
    void TearDown() override {
        player.reset();
        GameEvents::Reset();
        SdkTest::TearDown();
    }

    std::unique_ptr<sim::ScriptedPlayer> player;
};

TEST_F(ShippedAdvertsTest, NoInterstitialBeforeTheThirdLevelAndThreeMinutesBetweenTwo) {
    InitAndRun();
    engine::SceneManager::LoadSceneNow(scenes::kStartupScene);
    ASSERT_TRUE(runner->RunUntil(
        [this] {
            return player->PanelOpen(PanelType::CharacterSelection) || player->WaitUntilReady("Menu/Bottom/Play", 1);
        },
        60 * 60));
    if (player->PanelOpen(PanelType::CharacterSelection)) {
        ASSERT_TRUE(player->ChooseGender(0));
    }
    ASSERT_TRUE(PlovikKitInternal::AdsManager::adsInitialized()) << "the adverts never started";

    constexpr int kLevels = 5;  // the second interstitial comes in the fourth or fifth level, as the levels run
    std::vector<std::int32_t> levelStarts;
    for (int level = 1; level <= kLevels; ++level) {
        ASSERT_EQ(GameCore::save->level, level);
        levelStarts.push_back(UnixTime::Now());
        ASSERT_TRUE(player->PressPlay()) << level;
        for (int lost = 0; lost < 4; ++lost) ASSERT_TRUE(player->PlayStage(Aim::Lose)) << level;
        ASSERT_TRUE(player->PlayLevel(Aim::Win)) << level;
        ASSERT_EQ(player->outcomes().back(), StageOutcome::LevelWon) << level;
        ASSERT_TRUE(player->LeaveLevelPanel()) << level;
    }
    EXPECT_EQ(GameCore::save->completions, kLevels * 9) << "every level went the whole nine stages";

    std::vector<std::int32_t> shown;
    for (const auto& impression : PlovikKitInternal::ImpressionRevenueStore::Instance().data().Data)
        if (impression.Type == "i") shown.push_back(impression.Timestamp);
    std::string seen = "levels start at";
    for (std::int32_t t : levelStarts) seen += " " + std::to_string(t - levelStarts[0]) + " s";
    seen += "; interstitials at";
    for (std::int32_t t : shown) seen += " " + std::to_string(t - levelStarts[0]) + " s";
    SCOPED_TRACE(seen);
    // At least one; whether a second comes within the five levels varies from run
    // to run (the levels' game times do), so the spacing is checked on those shown.
    ASSERT_GE(shown.size(), 1u) << "interstitials come from the third level on";
    EXPECT_GE(shown.front(), levelStarts[2]) << "an interstitial before the third level";
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i] - shown[i - 1], 180) << "interstitials " << i << " and " << i + 1;
    // More were asked for than shown: the spacing is the advert group's doing.
    EXPECT_GT(CorePlatform::record().interstitials.size(), shown.size());
}

}  // namespace
