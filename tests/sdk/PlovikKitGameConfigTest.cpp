#include "sdk/PlovikKitGameConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/EngineFixture.h"

namespace {

class PlovikKitGameConfigTest : public testing_support::EngineTest {};

TEST_F(PlovikKitGameConfigTest, NewRecordHoldsTheBuiltInDefaults) {
    const PlovikKitGameConfig c;
    EXPECT_EQ(c.win_requirement, 5);
    EXPECT_EQ(c.interstitial_min_level, 3);
    EXPECT_FLOAT_EQ(c.player_turn, 20.0f);
    EXPECT_FLOAT_EQ(c.drawing_width, 0.03f);
    EXPECT_FLOAT_EQ(c.bot_turn_max, 2.5f);
    EXPECT_EQ(c.game_mode_requirements, "[[1,0],[2,0],[3,1],[5,2],[4,3],[8,3]]");
    EXPECT_EQ(c.game_mode_sequence, "[[1,2,1,2,1],[3,2,1,3,2],[1,3,2,3,2],[5,3,2,5,3],[1,2,3,5,2],[3,5,1,2,5]]");
    EXPECT_EQ(c.whats_missing_tv_text, "WHAT'S MISSING?");
    EXPECT_EQ(c.slot_machine_spin_price_order, "2500, 3000, 3500, 4000, 4500, 5000");
    EXPECT_EQ(c.chestroom_presenter_unlock_order, "3,4,1,2");
    EXPECT_EQ(c.accessory_cooldown_max, 10);
    EXPECT_EQ(c.slot_machine_video_button_amount, 500);
    EXPECT_FLOAT_EQ(c.slot_machine_spin_time_one_mask_left, 1.0f);
}

TEST_F(PlovikKitGameConfigTest, OnlyThePresentKeysOverwriteTheDefaults) {
    const auto c = PlovikKitGameConfig::FromJson(R"({"win_requirement": 2, "unknown_key": 7})");
    PlovikKitGameConfig expected;
    expected.win_requirement = 2;
    EXPECT_EQ(c.ToJson(), expected.ToJson());
}

TEST_F(PlovikKitGameConfigTest, KeysAreMatchedByExactName) {
    const auto c = PlovikKitGameConfig::FromJson(R"({"Win_Requirement": 9, "player_turn": 12.5})");
    EXPECT_EQ(c.win_requirement, 5);
    EXPECT_FLOAT_EQ(c.player_turn, 12.5f);
}

TEST_F(PlovikKitGameConfigTest, ValueOfTheWrongKindKeepsTheDefaultAndIsLogged) {
    const auto c = PlovikKitGameConfig::FromJson(
        R"({"win_requirement": "2", "chestroom_rewards": 5, "player_turn": true, "rate_popup_level": 3.0,
            "taptic_enabled": 1e12})");
    EXPECT_EQ(c.win_requirement, 5);
    EXPECT_EQ(c.chestroom_rewards, "25,50,75,100,125,150,200,250,500");
    EXPECT_FLOAT_EQ(c.player_turn, 20.0f);
    EXPECT_EQ(c.rate_popup_level, 3);  // a whole number written as a float still reads
    EXPECT_EQ(c.taptic_enabled, 1);    // out of the 32-bit range
    EXPECT_TRUE(Logged("'win_requirement' is not"));
}

TEST_F(PlovikKitGameConfigTest, TextThatIsNotAnObjectGivesTheDefaults) {
    for (const char* text : {"", "not json", "[1,2]", "{\"win_requirement\": 3", "null"}) {
        const auto c = PlovikKitGameConfig::FromJson(text);
        EXPECT_EQ(c.ToJson(), PlovikKitGameConfig{}.ToJson()) << text;
    }
}

TEST_F(PlovikKitGameConfigTest, WrittenRecordReadsBackTheSameAndKeepsFieldOrder) {
    PlovikKitGameConfig c;
    c.drawing_width = 0.07f;
    c.level_overrides = R"({"3":{"answer":"x"}})";
    c.default_gender = 1;
    const std::string text = c.ToJson();
    EXPECT_EQ(PlovikKitGameConfig::FromJson(text).ToJson(), text);
    const auto j = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(j.size(), 78u);
    EXPECT_EQ(j.begin().key(), "taptic_enabled");
    EXPECT_EQ(j.back(), 1.0);  // slot_machine_spin_time_one_mask_left comes last
    EXPECT_NE(text.find("\"drawing_width\":0.07,"), std::string::npos);  // floats written short
}

}  // namespace
