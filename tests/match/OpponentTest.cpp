// The computer opponent's moves in a live stage, which go through the same
// pick as a tap (its rules' tables are in StageRulesTest.cpp).
#include <gtest/gtest.h>

#include "core/GameTunables.h"
#include "core/SaveData.h"
#include "tests/match/StageFixture.h"

namespace stage_test {
namespace {

class OpponentTest : public LetterGuessingTest {
protected:
    // The player misses, so that the opponent is to move.
    void HandOver() {
        Open();
        Tap(WrongOption());
        ASSERT_FALSE(stage->IsPlayerTurn());
    }
    void UntilOpponentMoved(int moves) {
        ASSERT_TRUE(runner->RunUntil([&] { return stage->BotMoves() >= moves; }, 60 * 10));
    }
};

TEST_F(OpponentTest, BasicLogicMissesFirstThenFindsALetterAndMissesAgain) {
    engine::Random::InitState(3);
    SetQuestions({"SUNSET"});
    events.Attach();
    HandOver();
    const float handedOver = engine::Time::time();
    UntilOpponentMoved(1);
    // The first move of a turn comes 2 to 3.5 s after the change.
    EXPECT_GE(engine::Time::time() - handedOver, 2.f - 0.05f);
    EXPECT_LE(engine::Time::time() - handedOver, 3.5f + 0.05f);
    EXPECT_EQ(events.names.back(), "Guess opponent wrong");
    ASSERT_TRUE(UntilPlayerMayTap());
    Tap(WrongOption());
    UntilOpponentMoved(3);
    EXPECT_EQ(events.Count("Guess opponent right"), 1);
    EXPECT_EQ(events.Count("Guess opponent wrong"), 2);
    EXPECT_EQ(stage->hiddenSlots.size(), 5u);  // the right one revealed a tile
    EXPECT_EQ(stage->BotCorrectStreak(), 0);
    EXPECT_EQ(stage->BotWrongStreak(), 1);
}

TEST_F(OpponentTest, ACorrectAttemptAfterTwoRightOnesTurnsIntoAMiss) {
    SetQuestions({"SUNSET"});
    events.Attach();
    HandOver();
    for (int streak : {1, 2}) {
        SCOPED_TRACE(streak);
        const std::size_t hidden = stage->hiddenSlots.size();
        stage->SetBotMoves(1);  // the basic logic's next move attempts a right letter
        stage->SetStreaks(streak, 0);
        stage->GuessCorrect(false);
        if (streak == 1) {
            EXPECT_EQ(stage->hiddenSlots.size(), hidden - 1);
            EXPECT_FALSE(stage->IsPlayerTurn());
        } else {
            EXPECT_EQ(stage->hiddenSlots.size(), hidden);
            EXPECT_TRUE(stage->IsPlayerTurn());  // the miss handed the turn back
        }
    }
    EXPECT_EQ(events.Count("Guess opponent right"), 1);
    EXPECT_EQ(events.Count("Guess opponent wrong"), 1);
}

}  // namespace
}  // namespace stage_test
