// Whole levels played headless by the scripted player, through taps: the first
// run's gender choice, won and lost levels with their panels and saved level,
// a restart that goes on from the saved game, the analytics and adverts in
// their order with the clue kind and record each stage reports, and the
// clue-kind unlock counted down over several levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CorePlatform.h"
#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "core/WordsData.h"
#include "core/RemoteConfig.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "match/LetterGuessing.h"
#include "match/UIGenderButton.h"
#include "match/UIGenderSelection.h"
#include "engine/render/Animator.h"
#include "scenes/Scenes.h"
#include "sim/ScriptedPlayer.h"
#include "engine/core/Settings.h"
#include "sdk/RuntimeInfoManager.h"
#include "sdk/PlovikKitNative.h"
#include "tests/sdk/SdkFakes.h"
#include "tests/support/EngineFixture.h"
#include "ui/Fader.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/screens/UILevelCompleted.h"
#include "engine/ui/Button.h"

namespace {

using Aim = sim::ScriptedPlayer::Aim;
using sdk_test::FakeNative;

class LevelFlowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::UseForTests("");
        engine::Settings::Set("config-host", "");  // the built-in tunables, no network
        native = std::make_shared<FakeNative>();
        PlovikKitNative::SetCurrent(native);
        SdkIdentity id;  // the device answered: events reach the native side
        id.appVersion = "1.0.0";
        PlovikKitInternal::RuntimeInfoManager::SetReadyForTests(id);
        RemoteConfig::OverrideForTests().win_requirement = 2;  // short levels: two stages won
        // The chest room opens on the third key; these levels are about the flow around a level.
        RemoteConfig::OverrideForTests().chestroom_enabled = 0;
        RemoteConfig::OverrideForTests().slot_machine_cooldown_min = 100;  // nor the slot machine after a won level
        RemoteConfig::OverrideForTests().slot_machine_cooldown_max = 100;
        scenes::RegisterAll();
        player = std::make_unique<sim::ScriptedPlayer>(*runner);
    }
    void TearDown() override {
        player.reset();
        GameEvents::Reset();
        PlovikKitNative::SetCurrent(nullptr);
        PlovikKitInternal::RuntimeInfoManager::ResetForTests();
        EngineTest::TearDown();
    }
    void Load(bool genderChosen = true) {
        engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
        if (genderChosen && GameCore::save->characterId < 0) GameCore::save->characterId = 0;
        runner->Step();
    }
    // The level reports in order: "started 1", "completed 1", ...
    std::vector<std::string> LevelReports() const {
        std::vector<std::string> out;
        for (const auto& e : native->events) {
            const std::string& n = e.eventName;
            if (n == "level_started" || n == "level_completed" || n == "level_failed" || n == "chunk_started")
                out.push_back(n + " " + std::to_string(e.level));
        }
        return out;
    }

    std::shared_ptr<FakeNative> native;
    std::unique_ptr<sim::ScriptedPlayer> player;
};

TEST_F(LevelFlowTest, AFirstRunChoosesTheContestantAndAWonLevelMovesTheSavedLevelOn) {
    Load(false);
    ASSERT_TRUE(runner->RunUntil([this] { return player->PanelOpen(PanelType::CharacterSelection); }, 10));
    EXPECT_EQ(GameCore::save->characterId, RemoteConfig::Get().default_gender);  // saved from the first moment
    EXPECT_FALSE(player->Find("Menu")->gameObject()->activeSelf()) << "the start-up waits for the choice";
    ASSERT_TRUE(player->ChooseGender(1));
    EXPECT_EQ(GameCore::save->characterId, 1);

    ASSERT_TRUE(player->PressPlay());
    ASSERT_TRUE(player->PlayLevel(Aim::Win));
    EXPECT_TRUE(player->PanelOpen(PanelType::LevelCompleted));
    EXPECT_EQ(player->outcomes(), (std::vector<StageOutcome>{StageOutcome::StageWon, StageOutcome::LevelWon}));
    EXPECT_EQ(GameCore::save->level, 2);
    EXPECT_EQ(GameCore::save->stage, 0);
    EXPECT_EQ(GameCore::save->completions, 2);
    // One advert asked for between the stages only once enough stages were played.
    EXPECT_TRUE(CorePlatform::record().interstitials.empty());
    EXPECT_EQ(LevelReports(), (std::vector<std::string>{"level_started 1", "chunk_started 1", "level_completed 1",
                                                        "level_started 2", "chunk_started 2", "level_completed 2"}));

    ASSERT_TRUE(player->LeaveLevelPanel());
    EXPECT_EQ(GameCore::save->characterId, 1) << "no second choice";
    EXPECT_FALSE(player->PanelOpen(PanelType::CharacterSelection));
}

TEST_F(LevelFlowTest, ALostLevelShowsTheFailedPanelAndKeepsTheLevel) {
    Load();
    ASSERT_TRUE(player->PressPlay());
    ASSERT_TRUE(player->PlayLevel(Aim::Lose));
    EXPECT_TRUE(player->PanelOpen(PanelType::LevelFailed));
    EXPECT_EQ(player->outcomes().back(), StageOutcome::LevelFail);
    EXPECT_EQ(GameCore::save->level, 1);
    EXPECT_EQ(GameCore::save->stage, 0);
    EXPECT_EQ(GameCore::save->completions, 0) << "the level's stages are taken back";
    ASSERT_TRUE(player->LeaveLevelPanel());
    EXPECT_EQ(GameCore::save->level, 1);
}

TEST_F(LevelFlowTest, ARestartGoesOnFromTheSavedGame) {
    Load();
    ASSERT_TRUE(player->PressPlay());
    ASSERT_TRUE(player->PlayStage(Aim::Win));
    ASSERT_EQ(GameCore::save->stage, 1);
    GameCore::SaveGame();
    // A new process: nothing in memory, the saved game read back.
    GameCore::save.reset();
    GameEvents::Reset();
    player = std::make_unique<sim::ScriptedPlayer>(*runner);
    Load();
    EXPECT_EQ(GameCore::save->stage, 1);
    // The level under way starts by itself, without PLAY.
    ASSERT_TRUE(runner->RunUntil([this] { return player->Stage() && player->Stage()->Started(); }, 60 * 5));
    ASSERT_TRUE(player->PlayLevel(Aim::Win));
    EXPECT_EQ(GameCore::save->level, 2);
}

TEST_F(LevelFlowTest, AdvertsBetweenStagesOnceEnoughStagesWerePlayed) {
    RemoteConfig::OverrideForTests().interstitial_min_level = 1;
    RemoteConfig::OverrideForTests().win_requirement = 3;
    Load();
    ASSERT_TRUE(player->PressPlay());
    ASSERT_TRUE(player->PlayLevel(Aim::Win));
    // Two stages went on to a next one; the level's last ended in its panel.
    EXPECT_EQ(CorePlatform::record().interstitials,
              (std::vector<std::string>{"ad_interstitial_next_stage", "ad_interstitial_next_stage"}));
}

TEST_F(LevelFlowTest, TheNextClueKindUnlocksAfterItsCountOfWonLevels) {
    RemoteConfig::OverrideForTests().win_requirement = 1;
    Load();
    std::vector<std::string> shown;
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(player->PressPlay()) << level;
        const bool played = player->PlayLevel(Aim::Win);
        for (int k = 0; k < 12 && !played; ++k)
            if (player->PanelOpen(static_cast<PanelType>(k))) ADD_FAILURE() << "open panel " << k;
        ASSERT_TRUE(played) << level;
        auto* panel = GameRefs::uiController->GetPanel<UILevelCompleted>(PanelType::LevelCompleted);
        ASSERT_NE(panel, nullptr);
        shown.push_back(ToText(panel->unlockMode) + " " + std::to_string(panel->unlockProgress) + "/" +
                        std::to_string(panel->unlockRequired));
        ASSERT_TRUE(player->LeaveLevelPanel()) << level;
    }
    // Kind 3 needs one won level, kind 5 two; each shows its count on the panel and then unlocks.
    EXPECT_EQ(shown, (std::vector<std::string>{"Puzzle 1/1", "Unmask 1/2", "Unmask 2/2"}));
    EXPECT_TRUE(GameCore::save->modes.IsUnlocked(HintMode::Puzzle));
    EXPECT_TRUE(GameCore::save->modes.IsUnlocked(HintMode::Unmask));
    EXPECT_EQ(GameCore::save->modes.next_unlock, HintMode::Description);
    EXPECT_EQ(GameCore::save->level, 4);
}

// A person taps the level-completed panel's button as soon as it shows: that
// one tap leaves the level.
TEST_F(LevelFlowTest, TheFirstTapOnTheLevelCompletedPanelLeavesTheLevel) {
    RemoteConfig::OverrideForTests().win_requirement = 1;
    Load();
    ASSERT_TRUE(player->PressPlay());
    ASSERT_TRUE(player->PlayLevel(Aim::Win));
    ASSERT_TRUE(player->LeaveLevelPanel());
    ASSERT_TRUE(player->PressPlay());
    ASSERT_TRUE(player->PlayLevel(Aim::Win));
    engine::Button* next = nullptr;
    ASSERT_TRUE(runner->RunUntil(
        [&] {
            engine::Transform* root = player->Find("LevelCompleted");
            if (!root || !root->gameObject()->activeInHierarchy()) return false;
            for (engine::Button* b : root->gameObject()->GetComponentsInChildren<engine::Button>())
                if ((b->gameObject()->name() == "Next" || b->gameObject()->name() == "NextPassive") &&
                    b->IsInteractable())
                    next = b;
            return next != nullptr;
        },
        600));
    player->Tap(next->transform());
    runner->RunFrames(120);
    EXPECT_FALSE(player->PanelOpen(PanelType::LevelCompleted)) << "the first tap was missed";
}

// With the remote rate_popup_level 2 the prompt can first come once level 2
// is won (the saved level is then 3), only once per installation, and the
// level-completed panel opens when it closes.
TEST_F(LevelFlowTest, TheRatePromptComesOnceAboveItsLevelAndTheCompletedPanelAfterIt) {
    RemoteConfig::OverrideForTests().win_requirement = 1;
    RemoteConfig::OverrideForTests().rate_popup_level = 2;
    Load();
    std::vector<std::string> seen;
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(player->PressPlay()) << level;
        ASSERT_TRUE(player->PlayStage(Aim::Win)) << level;
        runner->RunFrames(30);
        std::string panels = std::to_string(level) + ":";
        if (player->PanelOpen(PanelType::Rate)) {
            panels += " rate";
            EXPECT_FALSE(player->PanelOpen(PanelType::LevelCompleted)) << "the level's panel waits for the prompt";
            GameRefs::uiController->GetPanel<UIPanel>(PanelType::Rate)->Hide();
            runner->RunFrames(30);
        }
        if (player->PanelOpen(PanelType::LevelCompleted)) panels += " completed";
        seen.push_back(panels);
        ASSERT_TRUE(player->LeaveLevelPanel()) << level;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1: completed", "2: rate completed", "3: completed"}));
}

// With the remote character_selection_enabled 0 a first run shows no gender
// choice: the cover fades and the menu comes up.
TEST_F(LevelFlowTest, WithTheCharacterSelectionOffAFirstRunGoesStraightToTheMenu) {
    RemoteConfig::OverrideForTests().character_selection_enabled = 0;
    Load(false);
    bool choiceShown = false;
    ASSERT_TRUE(runner->RunUntil(
        [&] {
            choiceShown = choiceShown || player->PanelOpen(PanelType::CharacterSelection);
            return player->Find("Menu")->gameObject()->activeInHierarchy();
        },
        60 * 2));
    runner->RunSeconds(1);
    EXPECT_FALSE(choiceShown || player->PanelOpen(PanelType::CharacterSelection));
    ASSERT_TRUE(Fader::Instance);
    EXPECT_FLOAT_EQ(Fader::Instance->canvasGroup->alpha(), 0) << "the cover has faded";
    ASSERT_TRUE(player->PressPlay());
    EXPECT_TRUE(player->PlayStage(Aim::Win));
}

// Each new choice saves the gender, shows its button as chosen, asks the
// contestant's "Select" and has the stands re-dress; the choice already made
// does nothing.
TEST_F(LevelFlowTest, TheGenderChoiceAppliesEachChangeAndIgnoresTheSameOne) {
    RemoteConfig::OverrideForTests().default_gender = 0;
    Load(false);
    ASSERT_TRUE(runner->RunUntil([this] { return player->PanelOpen(PanelType::CharacterSelection); }, 10));
    auto* panel = GameRefs::uiController->GetPanel<UIGenderSelection>(PanelType::CharacterSelection);
    ASSERT_TRUE(panel && panel->maleButton && panel->femaleButton && panel->animator);
    runner->RunSeconds(3.5f);  // the intro has played
    int redressed = 0;
    GameEvents::onContestantsChanged.Add([&] { ++redressed; });
    auto chosen = [](const UIGenderButton* b) { return b->activeIcon->activeSelf() && !b->inactiveIcon->activeSelf(); };
    struct Press {
        int gender;
        int redressedAfter;
    };
    const Press presses[] = {{0, 0}, {1, 1}, {0, 2}, {1, 3}, {1, 3}};
    for (const Press& p : presses) {
        SCOPED_TRACE(testing::Message() << "press " << p.gender << " after " << redressed);
        const int before = redressed;
        panel->animator->ResetTrigger("Select");
        p.gender == 0 ? panel->OnMale() : panel->OnFemale();
        EXPECT_EQ(redressed, p.redressedAfter);
        EXPECT_EQ(panel->animator->GetBool("Select"), redressed != before);
        EXPECT_EQ(GameCore::save->characterId, p.gender);
        EXPECT_EQ(chosen(panel->maleButton.get()), p.gender == 0);
        EXPECT_EQ(chosen(panel->femaleButton.get()), p.gender == 1);
        runner->RunFrames(5);
    }
}

// The chunk report of each stage names its clue kind and the record of the
// kind it plays: a record passed over is counted, so the next stage of the
// kind reports (and plays) the one after.
TEST_F(LevelFlowTest, EachStageReportsItsClueKindAndTheRecordItPlays) {
    RemoteConfig::OverrideForTests().win_requirement = 3;
    RemoteConfig::OverrideForTests().game_mode_sequence = "[[1,2,1]]";
    Load();
    auto& questions = GameRefs::resources->wordsData->questions.hints;
    questions.resize(3);
    const char* answers[] = {"ABCDEFGHIJKLMNOP", "CAT", "DOG"};  // the first is too long for the board
    for (int i = 0; i < 3; ++i) questions[static_cast<std::size_t>(i)].answer = answers[i];
    ASSERT_TRUE(player->PressPlay());
    std::vector<std::string> played;
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(runner->RunUntil([this] { return player->Stage() && player->Stage()->Started(); }, 60 * 10));
        played.push_back(player->Stage()->answer->answer);
        ASSERT_TRUE(player->PlayStage(Aim::Win)) << n;
    }
    std::vector<std::string> chunks;
    for (const auto& e : native->events)
        if (e.eventName == "chunk_started") chunks.push_back(e.extra + " " + e.extra2);
    EXPECT_EQ(played[0], "CAT");
    EXPECT_EQ(played[2], "DOG");
    EXPECT_EQ(chunks,
              (std::vector<std::string>{R"(1_1 {"mode":"Question","played":1})", R"(1_2 {"mode":"Drawing","played":0})",
                                        R"(1_3 {"mode":"Question","played":2})"}));
}

}  // namespace
