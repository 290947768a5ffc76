/*
 * Checks the saved game record: its JSON form, its defaults, and the counting of stages, levels
 * and cash. A freshly constructed record and one read from an empty object are compared with the
 * same literal text, so a renamed, moved or re-defaulted member shows up as a text difference. The
 * other tests drive a local record through its methods and read its members directly, so a step
 * often depends on the values left by the step before it.
 */
#include "core/SaveData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/io/Json.h"
#include "tests/core/CoreFixture.h"

namespace {

class SaveDataTest : public core_test::CoreTest {};

// The comparison is on the whole text, so the order of members counts as much as their values. A
// new member or a changed default in the record needs the same change here.
constexpr const char* kNewRecordJson =
    R"({"level":1,"stage":0,"keys":0,"cash":0,"completions":0,"characterId":-1,"slotMachineSpins":0,)"
    R"("opponent_name":"","settings":{"music_enabled":true,"sounds_enabled":true,"taptic_enabled":true,)"
    R"("quality_setting_checked":false,"quality_enabled":true},"modes":{"skips":0,"cooldown":-1,"next_unlock":0,)"
    R"("current_modes":[],"played_modes":[],"unlocked_modes":[],"completion_order":[],)"
    R"("map":{"m_keys":[],"m_values":[]}},"scores":{"player_score":0,"opponent_score":0},)"
    R"("progress":{"player_m_outfit":0,"player_m_accessory_hat":0,"player_m_accessory_glasses":0,)"
    R"("player_m_accessory_mask":0,"player_f_outfit":0,"player_f_accessory_hat":0,"player_f_accessory_glasses":0,)"
    R"("player_f_accessory_mask":0,"presenter_outfit":0,"chest_room_offset":0,"presenter_chestroom":0,)"
    R"("player_chestroom":0,"breaker_tutorial_passed":false,"unlocked_presenter_cloths":[0],)"
    R"("unlocked_male_cloths":[0],"unlocked_female_cloths":[0],"unlocked_male_accessories":[0],)"
    R"("unlocked_female_accessories":[0],"unlocked_male_masks":[0],"unlocked_female_masks":[0]},)"
    R"("cooldowns":{"keys_cooldown":-1,"keys_index":0,"accessory_cooldown":-1,"slot_machine_cooldown":-1},)"
    R"("debug":{"debugLevels":false,"mode":1,"bgOffset":0}})";

TEST_F(SaveDataTest, ANewRecordWritesEveryMemberInOrder) { EXPECT_EQ(engine::ToJson(SaveData{}), kNewRecordJson); }

TEST_F(SaveDataTest, AnEmptyObjectReadsAsEveryDefault) {
    SaveData loaded;
    ASSERT_TRUE(engine::FromJson("{}", loaded));
    EXPECT_EQ(engine::ToJson(loaded), kNewRecordJson);
    // An older saved game without cooldowns gets fresh ones; unknown members are ignored.
    SaveData old;
    // The input names just two known members, so the rest must come from the defaults, cooldowns
    // included.
    ASSERT_TRUE(engine::FromJson(R"({"level":7,"cash":40,"future_member":[1,2]})", old));
    EXPECT_EQ(old.level, 7);
    EXPECT_EQ(old.cash, 40);
    EXPECT_EQ(old.cooldowns.keys_cooldown, -1);
}

TEST_F(SaveDataTest, OpponentNameIsDrawnOnceFromTheFixedList) {
    SaveData save;
    const std::string name = save.OpponentName();
    // Which name is drawn is left open; it just has to be in the list. The second call must repeat
    // the first answer, which shows that the draw is kept in the record.
    EXPECT_NE(std::find(SaveData::names.begin(), SaveData::names.end(), name), SaveData::names.end());
    EXPECT_EQ(save.OpponentName(), name);
    SaveData blank;
    // A stored empty name counts as not drawn yet, so a name is still produced after loading.
    ASSERT_TRUE(engine::FromJson(R"({"opponent_name":""})", blank));
    EXPECT_FALSE(blank.OpponentName().empty());
}

TEST_F(SaveDataTest, StageCycleCountsCompletionsAndTakesAFailedLevelBack) {
    SaveData save;
    save.completions = 8;
    save.CompleteStage(HintMode::Question);
    save.CompleteStage(HintMode::Drawing);
    EXPECT_EQ(save.completions, 10);
    EXPECT_EQ(save.stage, 2);
    EXPECT_EQ(save.modes.completion_order, (std::vector<HintMode>{HintMode::Question, HintMode::Drawing}));
    save.scores.player_score = 2;
    save.modes.current_modes = {HintMode::Puzzle};
    // Passing true marks the level as failed: its two stages come off the total, 10 - 2 = 8. The
    // subtraction needs the old stage number, so it has to happen before stage goes back to 0.
    save.ResetStage(true);
    EXPECT_EQ(save.completions, 8);
    EXPECT_EQ(save.stage, 0);
    EXPECT_EQ(save.scores.player_score, 0);
    EXPECT_TRUE(save.modes.current_modes.empty());
    EXPECT_EQ(save.modes.PlayCount(HintMode::Question), 1);  // play counts stay

    save.CompleteStage(HintMode::Question);
    save.NextLevel();
    EXPECT_EQ(save.level, 2);
    EXPECT_EQ(save.stage, 0);
    EXPECT_EQ(save.completions, 9);  // a won level keeps its stages
}

TEST_F(SaveDataTest, StageBackUndoesTheLastCompletionOnlyWithinTheLevel) {
    SaveData save;
    // At stage 0 there is nothing to take back. Comparing the full text shows that no counter
    // slipped below its starting value.
    save.StageBack();
    EXPECT_EQ(engine::ToJson(save), kNewRecordJson);
    save.CompleteStage(HintMode::Drawing);
    save.StageBack();
    EXPECT_EQ(save.stage, 0);
    EXPECT_EQ(save.modes.PlayCount(HintMode::Drawing), 0);
    EXPECT_TRUE(save.modes.completion_order.empty());
    // The play count and the completion order are undone, but the mode stays listed as played.
    EXPECT_EQ(save.modes.played_modes, std::vector<HintMode>{HintMode::Drawing});
}

TEST_F(SaveDataTest, CashNeverFallsBelowZero) {
    SaveData save;
    save.cash = 200;
    EXPECT_TRUE(save.HasEnoughCash(200));
    EXPECT_FALSE(save.HasEnoughCash(201));
    // 200 - 500 would be -300, and the balance stops at 0 instead.
    save.AddCash(-500);
    EXPECT_EQ(save.cash, 0);
    // The balance is 0 here, so this lands exactly on the largest int and the next 10 have no room
    // left.
    save.AddCash(2147483647);
    save.AddCash(10);
    EXPECT_EQ(save.cash, 2147483647);
}

TEST_F(SaveDataTest, OnlyCharacterOneIsFemale) {
    SaveData save;
    // A new record holds -1, so it reads as not female until an id is set.
    for (int id : {-1, 0, 2}) {
        save.characterId = id;
        EXPECT_FALSE(save.IsFemale()) << id;
    }
    save.characterId = 1;
    EXPECT_TRUE(save.IsFemale());
}

}  // namespace
