// Whole stages played headless: a scripted player tapping options through the
// event system against the seeded opponent, from the opening to the outcome.
#include <gtest/gtest.h>

#include "core/SaveData.h"
#include "match/AnswerTile.h"
#include "core/DebugGameState.h"
#include "tests/match/StageFixture.h"
#include "ui/UIController.h"
#include "ui/UIPanel.h"
#include "ui/screens/UITutorial.h"

namespace stage_test {
namespace {

bool FaceUp(const engine::Transform* t) {
    const engine::Quat q = t->localRotation();
    return std::abs(std::abs(q.w) - 1.f) < 1e-3f;
}

TEST_F(LetterGuessingTest, AWholeStagePlaysFromOpeningToOutcome) {
    engine::Random::InitState(7);
    events.Attach();
    Open();

    // Tiles: one per character; the hyphen turns by itself and needs no guess.
    runner->RunSeconds(0.5f);
    ASSERT_EQ(stage->answers->childCount(), 6);
    ASSERT_EQ(stage->hiddenSlots.size(), 5u);
    EXPECT_TRUE(FaceUp(stage->answers->GetChild(3)));
    EXPECT_FALSE(FaceUp(stage->answers->GetChild(0)));
    // Options: 15 of a 26-letter alphabet, one per answer letter (two U's).
    ASSERT_EQ(stage->openOptions.size(), 15u);
    int us = 0;
    for (const auto& e : stage->openOptions) us += e->letter == 'U';
    EXPECT_GE(us, 2);
    for (char c : std::string("SNP")) EXPECT_TRUE(OpenOption(c)) << c;

    // The player opens on the long turn; the bar shows what is left of it.
    EXPECT_TRUE(stage->IsPlayerTurn());
    EXPECT_NEAR(stage->TimeLeft(), 60 - 2.f, 0.1f);
    EXPECT_NEAR(stage->playerTimeFill->GetFill(), stage->TimeLeft() / 60, 0.01f);
    EXPECT_TRUE(stage->pause->activeSelf());
    EXPECT_TRUE(stage->playerTurnObj->activeSelf());
    EXPECT_FALSE(stage->opponentTurnObj->activeSelf());
    EXPECT_EQ(stage->opponentTurnObj->GetComponentInChildren<engine::Text>(true)->text(),
              GameCore::save->opponent_name + "'S TURN");

    // A wrong tap hands the turn over and locks the board.
    Tap(WrongOption());
    EXPECT_FALSE(stage->IsPlayerTurn());
    EXPECT_TRUE(stage->block->activeSelf());

    // Level 1 plays the basic logic: the opponent's first move of a stage misses.
    ASSERT_TRUE(UntilPlayerMayTap());
    EXPECT_EQ(stage->BotMoves(), 1);
    EXPECT_EQ(stage->TurnChanges(), 2);
    ASSERT_TRUE(clue());
    EXPECT_EQ(clue()->steps, 1);  // every second change of turn steps the clue

    // The player finds every letter; each right one keeps the turn.
    for (char c : std::string("SUNUP")) {
        ASSERT_TRUE(stage->Started());
        Tap(c);
        EXPECT_TRUE(stage->IsPlayerTurn());
    }
    EXPECT_FALSE(stage->Started());
    EXPECT_TRUE(stage->hiddenSlots.empty());
    EXPECT_EQ(stage->outcome, StageOutcome::StageWon);
    EXPECT_EQ(GameCore::save->scores.player_score, 1);
    EXPECT_EQ(GameCore::save->scores.opponent_score, 0);
    EXPECT_EQ(GameCore::save->stage, 1);
    EXPECT_EQ(GameCore::save->completions, 1);
    EXPECT_EQ(GameCore::save->modes.PlayCount(HintMode::Question), 1);
    EXPECT_EQ(clue()->steps, 1);  // right guesses never step it

    ASSERT_TRUE(UntilOutcome());
    for (int i = 0; i < stage->answers->childCount(); ++i) EXPECT_TRUE(FaceUp(stage->answers->GetChild(i))) << i;
    EXPECT_EQ(clue()->finalReveals, 1);
    EXPECT_TRUE(stage->correctText->gameObject()->activeSelf());
    EXPECT_FALSE(stage->pause->activeSelf());

    const std::vector<std::string> expected = {"ModeStarted",          "Guess player wrong",    "FirstGuess",
                                               "Guess opponent wrong", "Guess player right",    "Guess player right",
                                               "Guess player right",   "Guess player right",    "Guess player right",
                                               "StageEnded",           "StageCompleted player", "Outcome StageWon"};
    EXPECT_EQ(events.names, expected);
    EXPECT_EQ(Plays("correct"), 5);
    EXPECT_EQ(Plays("correctTonal"), 5);
    EXPECT_EQ(Plays("incrorrect"), 2);
    // 15 options, 7 picked: the 8 left and the one that found the last letter blow away.
    EXPECT_EQ(Plays("lettersExplosion"), 9);
}

TEST_F(LetterGuessingTest, ASpaceInTheAnswerLeavesAGapWithoutATileBody) {
    // A tile as the game builds it: the body it names, and the letter above it.
    engine::Templates::Register("StageTest_Tile", [](GameObject& root) {
        root.AddComponent<RectTransform>()->SetSizeDelta({100, 120});
        auto* letter = RectTransform::Create("Letter", root.transform());
        auto* body = RectTransform::Create("Body", root.transform());  // after the letter: no place is assumed
        body->gameObject()->AddComponent<engine::Image>();
        auto* tile = root.AddComponent<AnswerTile>();
        tile->letter = letter->gameObject()->AddComponent<engine::Text>();
        tile->body = body->gameObject();
    });
    SetQuestions({"SUN UP"});
    Open();
    ASSERT_EQ(stage->answers->childCount(), 6);
    for (int i = 0; i < stage->answers->childCount(); ++i) {
        const auto* tile = stage->answers->GetChild(i)->gameObject()->GetComponent<AnswerTile>();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->body->activeSelf(), i != 3) << "tile " << i;
        EXPECT_TRUE(tile->letter->gameObject()->activeSelf()) << "tile " << i;
    }
}

TEST_F(LetterGuessingTest, TheOpponentTakesTheLevelWhileThePlayerSleeps) {
    engine::Random::InitState(11);
    SetQuestions({"OX"});
    GameCore::save->scores.opponent_score = 4;
    GameCore::save->keys = 1;
    events.Attach();
    Open();
    ASSERT_TRUE(UntilOutcome(60 * 400));
    EXPECT_EQ(stage->outcome, StageOutcome::LevelFail);
    EXPECT_EQ(GameCore::save->scores.opponent_score, 5);
    EXPECT_EQ(GameCore::save->keys, 1);  // a stage the opponent wins gives no key
    EXPECT_TRUE(events.Has("LevelFailed"));
    EXPECT_FALSE(events.Has("StageCompleted opponent"));
    EXPECT_EQ(events.names.back(), "Outcome LevelFail");
    // Every guess of the stage came in through the same path as a tap.
    EXPECT_EQ(events.Count("Guess opponent right"), 2);
}

TEST_F(LetterGuessingTest, ThePlayerWinsTheLevelAndEarnsAKeyWithoutAChestRoomInTheBuild) {
    SetQuestions({"OX"});
    GameCore::save->scores.player_score = 4;
    GameCore::save->keys = 2;
    GameCore::save->cooldowns.keys_cooldown = 1;
    GameCore::save->cooldowns.slot_machine_cooldown = 5;
    events.Attach();
    Open();
    Tap('O');
    Tap('X');
    EXPECT_EQ(stage->outcome, StageOutcome::LevelWon);
    // Granted and saved with the score, before the closing shows them: a game
    // left during the closing keeps them.
    EXPECT_EQ(GameCore::save->keys, 3);
    EXPECT_EQ(GameCore::save->cooldowns.slot_machine_cooldown, 4);
    ASSERT_TRUE(UntilOutcome());
    EXPECT_EQ(GameCore::save->keys, 3);
    EXPECT_EQ(GameCore::save->cooldowns.slot_machine_cooldown, 4);  // counted once per won level
    EXPECT_TRUE(Logged("No chest room panel is registered; the stage goes on without it"));
    const std::vector<std::string> tail(events.names.end() - 3, events.names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"StageEnded", "LevelCompleted", "Outcome LevelWon"}));
}

TEST_F(LetterGuessingTest, ARegisteredChestRoomHoldsTheOutcomeUntilItCloses) {
    UIPanel* room = RegisterPanels({PanelType::ChestRoom})[0];
    SetQuestions({"OX"});
    GameCore::save->keys = 3;
    events.Attach();
    Open();
    Tap('O');
    Tap('X');
    ASSERT_TRUE(runner->RunUntil([&] { return room->IsOpen(); }, 60 * 30));
    runner->RunSeconds(5);
    EXPECT_FALSE(outcomeSeen());  // the player is in the chest room
    room->Hide();
    ASSERT_TRUE(UntilOutcome());
    EXPECT_EQ(events.names.back(), "Outcome StageWon");
}

// The slot machine comes in the closing sequence of a won level, after the
// chest room and before the outcome; not when every mask is owned (its
// cooldown still counts), and never after a lost level.
TEST_F(LetterGuessingTest, TheSlotMachineFollowsTheChestRoomOfAWonLevelOnly) {
    const std::vector<UIPanel*> panels = RegisterPanels({PanelType::ChestRoom, PanelType::SlotMachine});
    UIPanel* room = panels[0];
    UIPanel* slots = panels[1];
    for (bool male : {true, false}) {
        auto data = std::make_shared<AccessoryData>();
        data->masks.resize(2);
        (male ? GameRefs::resources->accessoryMale : GameRefs::resources->accessoryFemale) = data;
    }
    struct Case {
        const char* name;
        bool playerWins;
        bool everyMaskOwned;
        std::vector<std::string> order;
        int cooldownAfter;  // -1: drawn anew
    };
    const Case cases[] = {
        {"a won level", true, false, {"chest room", "slot machine", "outcome"}, -1},
        {"every mask owned", true, true, {"chest room", "outcome"}, -1},
        {"a lost level", false, false, {"chest room", "outcome"}, 1},  // three keys open the room all the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCore::save = std::make_unique<SaveData>();
        GameCore::save->ResetSave();
        engine::Random::InitState(11);
        SetQuestions({"OX"});
        (c.playerWins ? GameCore::save->scores.player_score : GameCore::save->scores.opponent_score) = 4;
        GameCore::save->keys = 3;
        GameCore::save->cooldowns.slot_machine_cooldown = 1;
        if (c.everyMaskOwned)
            GameCore::save->progress.unlocked_male_masks = GameCore::save->progress.unlocked_female_masks = {0, 1};
        events.names.clear();
        events.Attach();
        Open();
        if (c.playerWins) {
            Tap('O');
            Tap('X');
        }
        std::vector<std::string> order;
        ASSERT_TRUE(runner->RunUntil(
            [&] {
                for (UIPanel* panel : {room, slots})
                    if (panel->IsOpen()) {
                        order.push_back(panel == room ? "chest room" : "slot machine");
                        panel->Hide();
                    }
                if (outcomeSeen()) order.push_back("outcome");
                return outcomeSeen();
            },
            60 * 400));
        EXPECT_EQ(order, c.order);
        if (c.cooldownAfter >= 0) {
            EXPECT_EQ(GameCore::save->cooldowns.slot_machine_cooldown, c.cooldownAfter);
        } else {
            EXPECT_NE(GameCore::save->cooldowns.slot_machine_cooldown, 0) << "counted down and drawn again";
        }
        GameEvents::Reset();
    }
}

TEST_F(LetterGuessingTest, TheAccessoryOfferHoldsTheOpeningAndFreezesRunningTurns) {
    UIPanel* unlock = RegisterPanels({PanelType::AccessoryUnlock})[0];
    GameCore::accessoriesLocked = true;
    GameCore::save->cooldowns.accessory_cooldown = 0;  // due at this stage's start
    stage->Initialise();
    runner->RunSeconds(3);
    ASSERT_TRUE(unlock->IsOpen());
    EXPECT_FALSE(stage->Started());
    EXPECT_TRUE(stage->openOptions.empty());                     // the stage is built after the offer
    EXPECT_GT(GameCore::save->cooldowns.accessory_cooldown, 0);  // the next one is drawn
    unlock->Hide();
    ASSERT_TRUE(runner->RunUntil([this] { return stage->Started(); }, 120));

    // From the debug menu while the turns run: the clock stops until the panel closes.
    stage->DebugCheckAccessory();
    ASSERT_TRUE(unlock->IsOpen());
    EXPECT_FALSE(stage->Started());
    const float left = stage->TimeLeft();
    runner->RunSeconds(5);
    EXPECT_FLOAT_EQ(stage->TimeLeft(), left);
    unlock->Hide();
    runner->Step();
    EXPECT_TRUE(stage->Started());
}

// The offer opened in the second between a turn change and the new turn's
// banner: the turn still comes up, and once the offer closes the player's
// board takes taps.
TEST_F(LetterGuessingTest, AnOfferOpenedDuringTheTurnDelayStillHandsTheTurnOver) {
    UIPanel* unlock = RegisterPanels({PanelType::AccessoryUnlock})[0];
    Open();
    GameCore::accessoriesLocked = true;
    Tap(WrongOption());                                                                // the opponent is on turn
    ASSERT_TRUE(runner->RunUntil([this] { return stage->IsPlayerTurn(); }, 60 * 10));  // its move missed
    ASSERT_TRUE(stage->block->activeSelf()) << "the board waits for the turn delay";
    stage->DebugCheckAccessory();
    ASSERT_TRUE(unlock->IsOpen());
    runner->RunSeconds(2);  // the turn delay runs out under the offer
    EXPECT_TRUE(stage->playerTurnObj->activeSelf());
    unlock->Hide();
    runner->RunSeconds(0.6f);
    ASSERT_TRUE(stage->Started());
    EXPECT_FALSE(stage->block->activeSelf());
    const std::size_t hidden = stage->hiddenSlots.size();
    Tap(stage->hiddenSlots.front().letter);
    EXPECT_EQ(stage->hiddenSlots.size(), hidden - 1) << "the player's tap counted";
}

// The debug "next" ends the stage wherever it stands: the side on turn (the
// player, before any turn) scores, the stage is recorded and closed with its
// outcome, and an opening cut short never starts the turns.
TEST_F(LetterGuessingTest, TheDebugNextEndsAStageNotSetUpOrInItsOpeningOnce) {
    events.Attach();
    stage->DebugNext();  // stage 0, before the HUD set the stage up
    EXPECT_EQ(GameCore::save->scores.player_score, 1);
    EXPECT_EQ(GameCore::save->stage, 1);
    EXPECT_EQ(GameCore::save->modes.PlayCount(HintMode::Question), 1) << "the kind the stage would have played";
    EXPECT_EQ(stage->outcome, StageOutcome::StageWon);
    ASSERT_TRUE(UntilOutcome());
    stage->DebugNext();  // ended already: nothing more
    EXPECT_EQ(GameCore::save->scores.player_score, 1);

    events.names.clear();
    stage->Initialise();
    runner->Step();  // the opening's first frame: the stage is not built yet
    ASSERT_TRUE(stage->InOpening());
    stage->DebugNext();
    EXPECT_EQ(GameCore::save->scores.player_score, 2);
    EXPECT_EQ(GameCore::save->stage, 2);
    EXPECT_EQ(GameCore::save->completions, 2);
    ASSERT_TRUE(UntilOutcome());
    runner->RunSeconds(3);
    EXPECT_FALSE(stage->Started()) << "the turns of an ended stage never start";
    EXPECT_EQ(events.names, (std::vector<std::string>{"StageEnded", "StageCompleted player", "Outcome StageWon"}));
}

TEST_F(LetterGuessingTest, TapsDuringTheOpeningDoNothing) {
    // The first Puzzle stage opens with its tutorial card, which holds the opening.
    GameCore::save->debug.debugLevels = true;
    GameCore::save->debug.mode = HintMode::Puzzle;
    words->hintMap[HintMode::Puzzle] = {"Puzzle", nullptr, engine::Template{"Clue_StageTest"}, "Pieces turn."};
    TextureHintData owl;
    owl.answer = "OWL";
    words->puzzles.hints = {owl};
    UITutorial* card = nullptr;
    {
        engine::BuildScope scope;
        auto* rect = RectTransform::Create("Tutorial", canvas->transform());
        rect->SetSizeDelta({800, 400});
        card = rect->gameObject()->AddComponent<UITutorial>();
        rect->gameObject()->SetActive(false);
    }
    stage->tutorial = card;
    events.Attach();
    stage->Initialise();
    runner->RunSeconds(2);
    ASSERT_TRUE(stage->InOpening());
    ASSERT_TRUE(card->gameObject()->activeSelf());
    ASSERT_EQ(stage->openOptions.size(), 15u);

    Tap('O');
    EXPECT_EQ(stage->hiddenSlots.size(), 3u);
    EXPECT_TRUE(OpenOption('O'));
    EXPECT_TRUE(events.names.empty());
    EXPECT_FALSE(stage->Started());

    card->OnConfirm();
    const float confirmed = engine::Time::time();
    ASSERT_TRUE(runner->RunUntil([this] { return stage->Started(); }, 120));
    EXPECT_GE(engine::Time::time() - confirmed, 0.25f);
    EXPECT_EQ(stage->GameType(), HintMode::Puzzle);
    runner->RunSeconds(0.5f);  // the card has slid away
    Tap('O');
    EXPECT_EQ(stage->hiddenSlots.size(), 2u);
    EXPECT_FALSE(stage->CheckFirstPlay());  // the card shows on the first play only
}

TEST_F(LetterGuessingTest, TheLockedBoardShakesTheOpponentsBannerOnce) {
    Open();
    Tap(WrongOption());
    runner->RunSeconds(1.2f);  // the opponent's banner is up
    ASSERT_TRUE(stage->opponentTurnObj->activeSelf());
    stage->OnBlock();
    stage->OnBlock();  // ignored while the banner shakes
    runner->Step();
    EXPECT_EQ(Plays("blockedByOpponentsTurn"), 1);
}

TEST_F(LetterGuessingTest, TheMovingSidesBarBlinksNearTheEndOfItsTurn) {
    Open();
    auto* blinker = stage->playerTimeFill->gameObject()->GetComponentInChildren<UIBlinker>(true);
    ASSERT_NE(blinker, nullptr);
    runner->RunSeconds(54);
    EXPECT_TRUE(stage->IsBlinking());
    EXPECT_TRUE(blinker->IsActive());
    runner->RunSeconds(5);  // time-out: the turn passes and the blink stops
    EXPECT_FALSE(stage->IsPlayerTurn());
    EXPECT_FALSE(stage->IsBlinking());
    EXPECT_FALSE(blinker->IsActive());
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

// The debug controller's list as the stage sees it.
class ListedLevels : public DebugLevelSource {};

TEST_F(LetterGuessingTest, TheLevelDebuggingListPicksEachStagesKindAndAnswer) {
    SetQuestions({"SUN-UP", "MOON", "STAR"});
    auto* list = engine::GameObject::Create("Debugger")->AddComponent<ListedLevels>();
    list->levelDebugging = true;
    list->debugLevels = {{HintMode::Question, 2}, {HintMode::Question, -1}};
    GameCore::save->stage = 0;
    Open();
    EXPECT_EQ(stage->answer->answer, "STAR") << "stage 0 plays entry 2";
    GameCore::save->stage = 1;
    GameCore::save->modes.map[HintMode::Question] = 1;
    Open();
    EXPECT_EQ(stage->answer->answer, "MOON") << "-1: the kind's current entry";
    GameCore::save->stage = 2;
    Open();
    EXPECT_EQ(stage->answer->answer, "STAR") << "the list wraps";
    list->levelDebugging = false;
    GameCore::save->stage = 0;
    GameCore::save->modes.map[HintMode::Question] = 0;
    Open();
    EXPECT_EQ(stage->answer->answer, "SUN-UP") << "off: the normal choice";
}

}  // namespace
}  // namespace stage_test
