// Numbers read from a saved game or a remote configuration can sit at the
// limit of their type; counting on from there saturates instead of
// overflowing (the sanitizer build also catches the undefined behaviour).
#include <gtest/gtest.h>

#include <climits>

#include "core/Cooldowns.h"
#include "core/GameCore.h"
#include "core/Modes.h"
#include "core/SaveData.h"
#include "core/SerializableMapExtensions.h"
#include "engine/core/Saturating.h"
#include "engine/io/Json.h"
#include "tests/core/CoreFixture.h"

namespace {

// The shared fixture also supplies remote(), through which the win requirement below is set.
class StoredNumberLimitsTest : public core_test::CoreTest {};

TEST_F(StoredNumberLimitsTest, SaturatingArithmeticStopsAtTheLimits) {
    EXPECT_EQ(engine::SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(engine::SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(engine::SaturatingAdd(41, 1), 42);
    EXPECT_EQ(engine::SaturatingSub(INT_MIN, 1), INT_MIN);
    // Subtracting a negative number is how a subtraction reaches the upper limit, so both
    // directions need a check.
    EXPECT_EQ(engine::SaturatingSub(INT_MAX, -1), INT_MAX);
    EXPECT_EQ(engine::SaturatingMul(2, INT_MAX), INT_MAX);
    EXPECT_EQ(engine::SaturatingMul(2, INT_MIN), INT_MIN);
    EXPECT_EQ(engine::SaturatingMul(-3, 4), -12);
}

TEST_F(StoredNumberLimitsTest, ASavedGameAtTheLimitsPlaysOnWithoutWrapping) {
    SaveData save;
    // Map key 2 is the drawing mode, so the stage completed next counts on from a play count that
    // is already at its limit, along with the stage and completion totals.
    ASSERT_TRUE(engine::FromJson(R"({"level":2147483647,"stage":2147483647,"completions":2147483647,)"
                                 R"("modes":{"map":{"m_keys":[2],"m_values":[2147483647]}},)"
                                 R"("cooldowns":{"keys_cooldown":-1,"keys_index":2147483647}})",
                                 save));
    save.CompleteStage(HintMode::Drawing);
    EXPECT_EQ(SerializableMapExtensions::GetValueOrZero(save.modes.map, HintMode::Drawing), INT_MAX);
    EXPECT_EQ(save.completions, INT_MAX);
    EXPECT_EQ(save.stage, INT_MAX);
    save.NextLevel();
    EXPECT_EQ(save.level, INT_MAX);

    SaveData low;
    // Taking the failed stages off would be INT_MIN - INT_MAX, far below the range, so the total
    // stays at INT_MIN.
    ASSERT_TRUE(engine::FromJson(R"({"stage":2147483647,"completions":-2147483648})", low));
    low.ResetStage(true);  // the failed level's stages leave completions
    EXPECT_EQ(low.completions, INT_MIN);

    // The index cannot move past the limit, yet a cooldown must still be drawn from it:
    // keys_cooldown starts at -1 and has to end up at 0 or more.
    save.cooldowns.InitCooldowns();  // draws the keys cooldown from the saved index
    EXPECT_EQ(save.cooldowns.keys_index, INT_MAX);
    EXPECT_GE(save.cooldowns.keys_cooldown, 0);
}

TEST_F(StoredNumberLimitsTest, ACompletionCountAtTheLimitStaysThere) {
    std::map<int, int> counts{{3, INT_MAX}, {4, INT_MIN}};
    SerializableMapExtensions::AddToValue(counts, 3, 1);
    SerializableMapExtensions::AddToValue(counts, 4, -1);
    EXPECT_EQ(counts[3], INT_MAX);
    EXPECT_EQ(counts[4], INT_MIN);
    // The sum saturates before the remainder is taken, so the result is 2147483647 % 10 = 7. A
    // wrapped sum would be negative, and a wider type would give 8.
    SerializableMapExtensions::AddToValueWrapped(counts, 3, 1, 10);
    EXPECT_EQ(counts[3], INT_MAX % 10);
}

TEST_F(StoredNumberLimitsTest, AHugeRemoteWinRequirementGivesTheMostRounds) {
    // The results fit twice the requirement minus one, with both steps saturating: INT_MAX doubled
    // stays INT_MAX and then loses 1, while INT_MIN stays put through both.
    remote().win_requirement = INT_MAX;
    EXPECT_EQ(GameCore::MaxRounds(), INT_MAX - 1);
    remote().win_requirement = INT_MIN;
    EXPECT_EQ(GameCore::MaxRounds(), INT_MIN);
}

TEST_F(StoredNumberLimitsTest, CashScoresAndKeysAtTheLimitsNeitherWrapNorOverflow) {
    SaveData save;
    struct CashCase {
        std::int32_t cash, price;
        bool enough;
    };
    // In the first three cases cash - price does not fit into an int, so a test on the sign of the
    // difference would give the wrong answer. The last two pin the boundary: equal cash is enough,
    // one less is not.
    for (const CashCase& c : {CashCase{INT_MIN, 1, false}, CashCase{INT_MAX, -1, true}, CashCase{0, INT_MIN, true},
                              CashCase{-1, INT_MAX, false}, CashCase{2500, 2500, true}, CashCase{2499, 2500, false}}) {
        save.cash = c.cash;
        EXPECT_EQ(save.HasEnoughCash(c.price), c.enough) << c.cash << " - " << c.price;
    }
    save.scores.player_score = INT_MAX;
    save.scores.opponent_score = INT_MAX;
    // True credits the player and false the opponent, so both counters are pushed once from the
    // limit.
    save.scores.AddStage(true);
    save.scores.AddStage(false);
    EXPECT_EQ(save.scores.player_score, INT_MAX);
    EXPECT_EQ(save.scores.opponent_score, INT_MAX);
    save.scores.player_score = 2;
    save.scores.AddStage(true);
    EXPECT_EQ(save.scores.player_score, 3);
    // A key count goes up by one but ends at 3 at most, so a stored INT_MAX is pulled down to 3.
    // There is no lower bound: INT_MIN just becomes one larger.
    for (auto [stored, after] :
         {std::pair{INT_MAX, 3}, std::pair{2, 3}, std::pair{0, 1}, std::pair{INT_MIN, INT_MIN + 1}}) {
        save.keys = stored;
        save.AddKey();
        EXPECT_EQ(save.keys, after) << stored;
    }
}

}  // namespace
