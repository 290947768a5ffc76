#include "match/GameMode.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/RemoteConfig.h"
#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

namespace {

// A game mode that only records what the base asks of it. Its opponent
// plays the guess the test gives it (none by default).
class RecordingMode : public GameMode {
public:
    using GameMode::botCorrectStreak;
    using GameMode::botMoveTimer;
    using GameMode::botWrongStreak;
    using GameMode::isPlayerTurn;
    using GameMode::turnTime;

    void LoadWords(const WordsData&) override {}
    void Clear() override {}
    void OnPlayerChange() override { ++playerChanges; }
    void StartBlinking() override {
        GameMode::StartBlinking();
        ++blinks;
    }
    void BotMove() override {
        GameMode::BotMove();
        botMoveTimes.push_back(engine::Time::time());
        if (botGuess) botGuess();
    }

    int playerChanges = 0;
    int blinks = 0;
    std::vector<float> botMoveTimes;
    std::function<void()> botGuess;
};

class GameModeTest : public testing_support::EngineTest {
protected:
    static constexpr float kFrame = 0.25f;  // exact in binary, so sums of frames are exact

    void SetUp() override {
        EngineTest::SetUp();
        runner = std::make_unique<engine::HeadlessRunner>(kFrame);
        LoadEmptyScene();
        mode = engine::GameObject::Create("Stage")->AddComponent<RecordingMode>();
        runner->Step();  // the mode is live
    }

    PlovikKitGameConfig& remote() { return RemoteConfig::OverrideForTests(); }
    void Seconds(float s) { runner->RunFrames(static_cast<int>(s / kFrame)); }
    // The opponent is on turn: the player guessed wrong.
    void PassToOpponent() {
        mode->Guess(false);
        ASSERT_FALSE(mode->isPlayerTurn);
    }

    RecordingMode* mode = nullptr;
};

TEST_F(GameModeTest, AStageOpensOnTheLongPlayerTurnAndLaterTurnsAreShort) {
    mode->StartMode();
    EXPECT_TRUE(mode->Started());
    EXPECT_TRUE(mode->isPlayerTurn);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 60);
    EXPECT_FLOAT_EQ(mode->GetTurnTime(), 60);

    mode->Guess(true);  // a correct guess restarts the turn with the short time
    EXPECT_TRUE(mode->isPlayerTurn);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 20);
    EXPECT_EQ(mode->playerChanges, 0);

    mode->Guess(false);
    EXPECT_FALSE(mode->isPlayerTurn);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 20);
    EXPECT_EQ(mode->playerChanges, 1);

    // The tunables are read at every use.
    remote().player_turn = 7;
    remote().initial_turn_time = 30;
    mode->Guess(false);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 7);
    mode->StartMode();
    EXPECT_TRUE(mode->isPlayerTurn);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 30);
}

TEST_F(GameModeTest, EveryGuessIsAnnouncedBeforeTheTurnChanges) {
    std::vector<std::pair<bool, bool>> heard;
    GameEvents::onLetterGuessed.Add([&](bool playerTurn, bool correct) {
        heard.emplace_back(playerTurn, correct);
        EXPECT_EQ(playerTurn, mode->isPlayerTurn);  // nothing has changed yet
    });
    mode->StartMode();
    mode->Guess(false);
    mode->Guess(true);
    mode->Guess(false);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

TEST_F(GameModeTest, ATurnRunningOutPassesTheTurnAtExactlyZero) {
    mode->StartMode();
    Seconds(60 - kFrame);
    EXPECT_TRUE(mode->isPlayerTurn);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), kFrame);
    runner->Step();  // 0 left: time-out
    EXPECT_FALSE(mode->isPlayerTurn);
    EXPECT_EQ(mode->playerChanges, 1);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 20);

    // The opponent, who does not move here, times out after the short turn.
    mode->botGuess = nullptr;
    Seconds(20);
    EXPECT_TRUE(mode->isPlayerTurn);
    EXPECT_EQ(mode->playerChanges, 2);
}

TEST_F(GameModeTest, TheWarningBlinksOncePerTurnBelowItsThreshold) {
    mode->StartMode();
    Seconds(55);  // exactly 5 left: not below
    EXPECT_EQ(mode->blinks, 0);
    runner->Step();
    EXPECT_EQ(mode->blinks, 1);
    Seconds(4);
    EXPECT_EQ(mode->blinks, 1);

    // A guess resets the timer and the warning; the next turn warns once again.
    mode->Guess(true);
    Seconds(14);
    EXPECT_EQ(mode->blinks, 1);
    Seconds(2);
    EXPECT_EQ(mode->blinks, 2);
    Seconds(4);  // to the time-out and into the opponent's turn
    EXPECT_FALSE(mode->isPlayerTurn);
    EXPECT_EQ(mode->blinks, 2);
    Seconds(16);
    EXPECT_EQ(mode->blinks, 3);
}

TEST_F(GameModeTest, NoTimerMovesWhileTheTimeScaleIsZero) {
    mode->StartMode();
    PassToOpponent();
    const float left = mode->TimeLeft();
    const float botTimer = mode->botMoveTimer;
    GameCore::SetTimeScale(0);
    Seconds(100);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), left);
    EXPECT_FLOAT_EQ(mode->botMoveTimer, botTimer);
    EXPECT_TRUE(mode->botMoveTimes.empty());
    EXPECT_FALSE(mode->isPlayerTurn);
    GameCore::SetTimeScale(1);
    Seconds(1);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), left - 1);
}

TEST_F(GameModeTest, TheOpponentsTimerRunsOnlyOnItsTurnAndIsReArmedAtEveryChange) {
    remote().bot_turn_min = remote().bot_turn_max = 1;
    mode->StartMode();
    Seconds(30);
    EXPECT_TRUE(mode->botMoveTimes.empty());
    PassToOpponent();
    EXPECT_FLOAT_EQ(mode->botMoveTimer, 2);  // 1 s plus the turn delay
    Seconds(1);
    mode->Guess(false);  // back to the player
    mode->Guess(false);  // and to the opponent: a fresh 2 s
    EXPECT_FLOAT_EQ(mode->botMoveTimer, 2);
    Seconds(1.75f);
    EXPECT_TRUE(mode->botMoveTimes.empty());
    runner->Step();
    EXPECT_EQ(mode->botMoveTimes.size(), 1u);
}

// The opponent's moves after its delays, with the draw pinned (min = max).
struct BotDelayCase {
    const char* name;
    float min, max, delay;
    bool guessesRight;  // the opponent's first move is a correct guess
    float firstMove;    // seconds after its turn began
    float secondMove;   // seconds after the first move
};

class BotDelayTest : public GameModeTest, public testing::WithParamInterface<BotDelayCase> {};

TEST_P(BotDelayTest, TheOpponentMovesAfterItsDrawPlusTheTurnDelayUnlessItJustGuessedRight) {
    const BotDelayCase& c = GetParam();
    remote().bot_turn_min = c.min;
    remote().bot_turn_max = c.max;
    remote().turn_delay = c.delay;
    mode->botGuess = [&] {
        if (c.guessesRight) mode->Guess(true);
    };
    mode->StartMode();
    PassToOpponent();
    const float turnStart = engine::Time::time();
    runner->RunUntil([&] { return mode->botMoveTimes.size() >= 2; }, 400);
    ASSERT_EQ(mode->botMoveTimes.size(), 2u);
    EXPECT_FLOAT_EQ(mode->botMoveTimes[0] - turnStart, c.firstMove);
    EXPECT_FLOAT_EQ(mode->botMoveTimes[1] - mode->botMoveTimes[0], c.secondMove);
}

INSTANTIATE_TEST_SUITE_P(Delays, BotDelayTest,
                         testing::Values(BotDelayCase{"ShortestDefault", 1, 1, 1, false, 2, 2},
                                         BotDelayCase{"LongestDefault", 2.5f, 2.5f, 1, false, 3.5f, 3.5f},
                                         BotDelayCase{"AfterItsCorrectGuess", 1, 1, 1, true, 2, 1},
                                         BotDelayCase{"LongAfterItsCorrectGuess", 2.5f, 2.5f, 1, true, 3.5f, 2.5f},
                                         BotDelayCase{"NoTurnDelay", 1.5f, 1.5f, 0, true, 1.5f, 1.5f},
                                         BotDelayCase{"LongTurnDelay", 1, 1, 3, false, 4, 4}),
                         [](const testing::TestParamInfo<BotDelayCase>& info) { return info.param.name; });

TEST_F(GameModeTest, TheDrawnDelaysStayInsideTheirRangeWithTheDefaults) {
    engine::Random::InitState(7);
    float lowest = 100, highest = 0, lowestAfterCorrect = 100, highestAfterCorrect = 0;
    for (int i = 0; i < 2000; ++i) {
        const float d = mode->GetBotMoveTime(false);
        const float c = mode->GetBotMoveTime(true);
        lowest = std::min(lowest, d), highest = std::max(highest, d);
        lowestAfterCorrect = std::min(lowestAfterCorrect, c), highestAfterCorrect = std::max(highestAfterCorrect, c);
    }
    EXPECT_GE(lowest, 2.0f);
    EXPECT_LE(highest, 3.5f);
    EXPECT_LT(lowest, 2.05f);  // the whole range is used
    EXPECT_GT(highest, 3.45f);
    EXPECT_GE(lowestAfterCorrect, 1.0f);
    EXPECT_LE(highestAfterCorrect, 2.5f);
}

TEST_F(GameModeTest, OnlyTheOpponentsGuessesMoveItsStreaksWhichOutliveTheStage) {
    mode->StartMode();
    mode->Guess(true);  // the player's guesses never touch the streaks
    EXPECT_EQ(mode->botCorrectStreak, 0);
    PassToOpponent();
    mode->Guess(true);
    mode->Guess(true);
    EXPECT_EQ(mode->botCorrectStreak, 2);
    mode->Guess(false);
    EXPECT_EQ(mode->botCorrectStreak, 0);
    EXPECT_EQ(mode->botWrongStreak, 1);
    EXPECT_TRUE(mode->isPlayerTurn);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), 20);
    mode->Guess(true);
    EXPECT_EQ(mode->botWrongStreak, 1);

    mode->EndMode();
    mode->StartMode();
    EXPECT_EQ(mode->botWrongStreak, 1);
}

TEST_F(GameModeTest, EndingTheStageStopsBothTimers) {
    mode->botGuess = [&] { mode->EndMode(); };  // the opponent finds the last letter
    mode->StartMode();
    PassToOpponent();
    Seconds(5);
    EXPECT_EQ(mode->botMoveTimes.size(), 1u);
    EXPECT_FALSE(mode->Started());
    const float left = mode->TimeLeft();
    Seconds(30);
    EXPECT_FLOAT_EQ(mode->TimeLeft(), left);
    EXPECT_EQ(mode->playerChanges, 1);

    mode->StartMode();
    mode->DebugNext();
    EXPECT_FALSE(mode->Started());
}

}  // namespace
