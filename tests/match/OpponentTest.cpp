// The computer opponent: the smart logic's table and the miss rule row by row,
// then its moves in a live stage, which go through the same pick as a tap.
#include <gtest/gtest.h>

#include "core/GameTunables.h"
#include "tests/match/StageFixture.h"

namespace stage_test {
namespace {

using Pick = LetterGuessing::BotPick;
using View = LetterGuessing::BotView;

struct SmartCase {
    const char* name;
    View view;
    float r;
    Pick pick;
    float difficulty = 1;
    int alwaysLast = 0;
};

// View fields: hidden, player score, opponent score, open options, answer length, moves, streaks (right, wrong).
TEST(OpponentRules, TheSmartLogicTakesTheFirstRowThatMatches) {
    const SmartCase cases[] = {
        {"last letter, always-take-last on", {1, 0, 0, 15, 5, 0, 0, 0}, 0.99f, Pick::CorrectForced, 1, 1},
        {"last letter, always-take-last off", {1, 0, 0, 15, 5, 0, 0, 0}, 0.99f, Pick::Wrong, 1, 0},
        {"wrong streak above the limit", {3, 2, 0, 15, 5, 0, 0, 1}, 0.99f, Pick::Correct},
        {"wrong streak at the limit goes on down", {3, 0, 0, 15, 5, 0, 0, 0}, 0.99f, Pick::Wrong},
        // Player leads: chance (bonus + share) x d; 2 moves, 2 of 5 shown: 0.1 + 0.4.
        {"player leads, draw under the chance", {3, 2, 1, 15, 5, 2, 0, 0}, 0.49f, Pick::Correct},
        {"player leads, draw over the chance", {3, 2, 1, 15, 5, 2, 0, 0}, 0.51f, Pick::Random},
        {"player leads, difficulty 0", {3, 2, 1, 15, 5, 2, 0, 0}, 0.f, Pick::Random, 0},
        {"bonus stops at 0.3", {5, 1, 0, 15, 5, 20, 0, 0}, 0.31f, Pick::Random},
        // Not behind, fewer options than characters: share x d above 0.7.
        {"few options, most shown", {2, 1, 1, 8, 10, 0, 0, 0}, 0.99f, Pick::Correct},
        {"few options, share 0.7 is not above it", {3, 1, 1, 8, 10, 0, 0, 0}, 0.f, Pick::Random},
        // Not behind, options enough: only the move bonus beats the draw.
        {"enough options, bonus over the draw", {4, 0, 0, 15, 5, 4, 0, 0}, 0.19f, Pick::Correct},
        {"enough options, bonus under the draw", {4, 0, 0, 15, 5, 4, 0, 0}, 0.21f, Pick::Wrong},
        {"opponent leads, first move", {4, 0, 3, 15, 5, 0, 0, 0}, 0.f, Pick::Wrong},
    };
    for (const SmartCase& c : cases) {
        PlovikKitGameConfig config;
        config.opponent_difficulty = c.difficulty;
        config.opponent_difficulty_always_guess_last_enabled = c.alwaysLast;
        EXPECT_EQ(LetterGuessing::SmartPick(c.view, c.r, GameTunables(config)), c.pick) << c.name;
    }
}

struct MissCase {
    const char* name;
    View view;
    float r;
    bool miss;
    int lastMistake = 1;
    int maxCorrects = 2;
};

TEST(OpponentRules, TheMissRuleCapsStreaksAndSometimesSparesTheLastLetter) {
    const MissCase cases[] = {
        {"two right in a row: the third attempt misses", {4, 0, 0, 15, 5, 3, 2, 0}, 0.9f, true},
        {"one right in a row", {4, 0, 0, 15, 5, 3, 1, 0}, 0.9f, false},
        {"a limit of 3 lets a third through", {4, 0, 0, 15, 5, 3, 2, 0}, 0.9f, false, 1, 3},
        {"last letter after a right one, player leads, r > 0.5", {1, 2, 1, 15, 5, 3, 1, 0}, 0.51f, true},
        {"last letter after a right one, player leads, r = 0.5", {1, 2, 1, 15, 5, 3, 1, 0}, 0.5f, false},
        {"last letter after a right one, not behind, r < 0.2", {1, 1, 1, 15, 5, 3, 1, 0}, 0.19f, true},
        {"last letter after a right one, not behind, r = 0.2", {1, 1, 1, 15, 5, 3, 1, 0}, 0.2f, false},
        {"last letter without a right one before", {1, 2, 1, 15, 5, 3, 0, 1}, 0.9f, false},
        {"last-letter mistake switched off", {1, 2, 1, 15, 5, 3, 1, 0}, 0.9f, false, 0},
        {"two hidden letters are not the last", {2, 2, 1, 15, 5, 3, 1, 0}, 0.9f, false},
    };
    for (const MissCase& c : cases) {
        PlovikKitGameConfig config;
        config.opponent_difficulty_last_letter_mistake_enabled = c.lastMistake;
        config.opponent_difficulty_max_consecutive_corrects = c.maxCorrects;
        EXPECT_EQ(LetterGuessing::MissRule(c.view, c.r, GameTunables(config)), c.miss) << c.name;
    }
}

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

TEST_F(OpponentTest, APickWithNoFittingOptionFallsBackToAnyOpenOne) {
    SetQuestions({"SUNSET"});
    events.Attach();
    HandOver();
    auto keepOnly = [this](bool hiddenLetters) {
        std::erase_if(stage->openOptions, [&](const LetterGuessing::Entry& e) {
            bool hidden = false;
            for (const auto& s : stage->hiddenSlots) hidden = hidden || s.letter == e->letter;
            return hidden != hiddenLetters;
        });
    };
    // No option holds a hidden letter: a right attempt picks any, and misses.
    auto saved = stage->openOptions;
    keepOnly(false);
    const std::size_t wrongOnes = stage->openOptions.size();
    stage->GuessCorrect(true);
    EXPECT_EQ(stage->openOptions.size(), wrongOnes - 1);
    EXPECT_EQ(events.names.back(), "Guess opponent wrong");

    // No wrong option left: a wrong attempt picks any, and finds a letter.
    ASSERT_TRUE(UntilPlayerMayTap());
    stage->openOptions = saved;
    std::erase_if(stage->openOptions, [](const LetterGuessing::Entry& e) { return !e->button->IsInteractable(); });
    Tap(WrongOption());  // back to the opponent
    ASSERT_FALSE(stage->IsPlayerTurn());
    keepOnly(true);
    stage->GuessWrong();
    EXPECT_EQ(events.names.back(), "Guess opponent right");
}

}  // namespace
}  // namespace stage_test
