/*
 * Checks how the game settings record is read from JSON, written back and held within its ranges.
 * FromJson starts from the built-in defaults, takes over the values whose key and kind match, and
 * corrects numbers outside their range. Several tests compare records through ToJson, which covers
 * all written fields in one check. The range tests walk both the range table and the record's own
 * field list, so a numeric field added without a range fails here.
 */
#include "sdk/PlovikKitGameConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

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
    // The lists are kept as text, so spacing is part of the default: this one has no spaces, the
    // spin prices below do.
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
    // An unknown key is passed over, not treated as an error. Comparing the whole text shows that
    // win_requirement is the one field that changed.
    const auto c = PlovikKitGameConfig::FromJson(R"({"win_requirement": 2, "unknown_key": 7})");
    PlovikKitGameConfig expected;
    expected.win_requirement = 2;
    EXPECT_EQ(c.ToJson(), expected.ToJson());
}

TEST_F(PlovikKitGameConfigTest, KeysAreMatchedByExactName) {
    // Matching is case-sensitive: "Win_Requirement" counts as unknown, and the valid player_turn
    // beside it is still read.
    const auto c = PlovikKitGameConfig::FromJson(R"({"Win_Requirement": 9, "player_turn": 12.5})");
    EXPECT_EQ(c.win_requirement, 5);
    EXPECT_FLOAT_EQ(c.player_turn, 12.5f);
}

TEST_F(PlovikKitGameConfigTest, ValueOfTheWrongKindKeepsTheDefaultAndIsLogged) {
    // Each value is judged alone, so one bad entry does not spoil the rest. There is no conversion
    // between kinds: the text "2" is not read as a number, 5 does not become text and true does
    // not become 1.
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
    // The cut-off object holds a readable win_requirement of 3 before it breaks, yet the default
    // must stay: a text that fails to parse is not used in part.
    for (const char* text : {"", "not json", "[1,2]", "{\"win_requirement\": 3", "null"}) {
        const auto c = PlovikKitGameConfig::FromJson(text);
        EXPECT_EQ(c.ToJson(), PlovikKitGameConfig{}.ToJson()) << text;
    }
}

TEST_F(PlovikKitGameConfigTest, WrittenRecordReadsBackTheSameAndKeepsFieldOrder) {
    PlovikKitGameConfig c;
    c.drawing_width = 0.07f;
    // JSON inside a text field: its quotes must be escaped on writing and restored on reading.
    c.level_overrides = R"({"3":{"answer":"x"}})";
    c.default_gender = 1;
    const std::string text = c.ToJson();
    EXPECT_EQ(PlovikKitGameConfig::FromJson(text).ToJson(), text);
    // The ordered type keeps the keys as written; plain nlohmann::json sorts them by name, which
    // would make the first and last key meaningless here.
    const auto j = nlohmann::ordered_json::parse(text);
    // Adding or removing a field changes this count.
    EXPECT_EQ(j.size(), 78u);
    EXPECT_EQ(j.begin().key(), "taptic_enabled");
    EXPECT_EQ(j.back(), 1.0);  // slot_machine_spin_time_one_mask_left comes last
    EXPECT_NE(text.find("\"drawing_width\":0.07,"), std::string::npos);  // floats written short
}

TEST_F(PlovikKitGameConfigTest, EveryNumericTunableHasARangeThatHoldsItsDefault) {
    std::set<std::string> ranged;
    const PlovikKitGameConfig defaults;
    for (const auto& r : PlovikKitGameConfig::Ranges()) {
        EXPECT_TRUE(ranged.insert(r.field).second) << r.field << " has two ranges";
        EXPECT_LE(r.min, r.max) << r.field;
        // The member pointer is a variant because fields differ in type. Widening the default to
        // double lets one comparison serve them all.
        std::visit(
            [&](auto member) {
                const double v = static_cast<double>(defaults.*member);
                EXPECT_TRUE(v >= r.min && v <= r.max) << r.field << " default " << v;
            },
            r.member);
    }
    PlovikKitGameConfig c;
    QsRecordFields(c, [&](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        // Text fields are skipped at compile time, as a minimum and maximum mean nothing for them.
        if constexpr (std::is_arithmetic_v<F>) {
            EXPECT_TRUE(ranged.count(name)) << name << " has no range";
        }
    });
}

TEST_F(PlovikKitGameConfigTest, ValuesOutsideTheirRangeAreClampedOrReplacedByTheDefaultNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
        double used;
    };
    // Numbers outside the range move to its nearest end: 1000 becomes 20, 0 becomes 1 and 1e30
    // becomes 600. The value 2147483647 still fits a 32-bit int, so it passes the check on kind
    // and has to be stopped by the range.
    for (const Case& c :
         {Case{R"({"win_requirement":1000})", "win_requirement", 20},
          Case{R"({"win_requirement":2147483647})", "win_requirement", 20},
          Case{R"({"win_requirement":0})", "win_requirement", 1},
          Case{R"({"win_requirement":-5})", "win_requirement", 1}, Case{R"({"player_turn":0})", "player_turn", 1},
          Case{R"({"player_turn":1e30})", "player_turn", 600},
          Case{R"({"puzzle_mode_resolution":100000})", "puzzle_mode_resolution", 32},
          Case{R"({"paintball_mode_shots_per_step":-1})", "paintball_mode_shots_per_step", 1},
          Case{R"({"bot_turn_max":-3.5})", "bot_turn_max", 0},
          Case{R"({"chestroom_enabled":7})", "chestroom_enabled", 1},  // a switch: the default
          Case{R"({"default_gender":-1})", "default_gender", 0}}) {
        SCOPED_TRACE(c.json);
        // Remembering the count proves that the last line read below was logged by this case and
        // not by the one before.
        const std::size_t before = logLines().size();
        auto record = PlovikKitGameConfig::FromJson(c.json);
        // Going through JSON lets the loop look a field up by its name, whatever its type.
        const nlohmann::json written = nlohmann::json::parse(record.ToJson());
        EXPECT_DOUBLE_EQ(written[c.field].get<double>(), c.used);
        ASSERT_GT(logLines().size(), before);
        EXPECT_NE(logLines().back().find(std::string("game setting ") + c.field + " "), std::string::npos)
            << logLines().back();
        // FromJson has already corrected the record, so a second pass finds nothing to report.
        EXPECT_TRUE(record.KeepInRange().empty());
    }
    // Values inside their ranges, the ends included, are kept as they are.
    auto edges = PlovikKitGameConfig::FromJson(R"({"win_requirement":20,"player_turn":1,"puzzle_mode_resolution":1})");
    EXPECT_EQ(edges.win_requirement, 20);
    EXPECT_FLOAT_EQ(edges.player_turn, 1.f);
    EXPECT_TRUE(edges.KeepInRange().empty());
}

}  // namespace
