// The letter-guessing stage as the game scene composes it: the menu's button
// starts a stage, a tap on the board plays, and a stage mid-play looks as kept
// in tests/data/match (QS_UPDATE_REFERENCES=1 writes a new picture after a
// deliberate change).
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "core/GameEvents.h"
#include "core/SaveData.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "match/LetterGuessing.h"
#include "people/Character.h"
#include "match/LetterOption.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "engine/render/Animator.h"
#include "match/UIProgress.h"
#include "ui/screens/UITutorial.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/UISlicedProgress.h"
#include "engine/ui/Text.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/LocalAdNetwork.h"
#include "sdk/LocalAdPanel.h"
#include "tests/scenes/GameSceneFixture.h"
#include "tests/support/ReferenceFrame.h"

namespace {

// Drives the scene through the runner's pointer and key input and reads the outcome from the
// stage's own lists, from GameEvents and from the log. A picked letter, the host's walk and the
// stage's closing take frames to play out, so the tests step or wait on a condition with a limit
// before they check.
class StageSceneTest : public scenes_test::GameSceneTest {
protected:
    // Looks the stage up afresh on every call, so nothing is kept from one LoadGame to the next. A
    // missing stage is recorded as a failure and null is still returned, because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    LetterGuessing* Stage() const {
        auto* found = canvas->gameObject()->GetComponentInChildren<LetterGuessing>(true);
        EXPECT_NE(found, nullptr);
        return found;
    }
    // Play: the menu's button, then the opening until the turns run.
    void StartFromMenu() {
        TapOn("Menu/Bottom/Play");
        ASSERT_TRUE(runner->RunUntil([this] { return Stage()->Started(); }, 60 * 10));
        runner->RunSeconds(1.5f);
    }
    // Taps the middle of the letter's button on the screen, so the pick goes through pointer input
    // as a player's would. A null entry, which Option gives when no letter fits, fails here before
    // it is dereferenced.
    void TapOption(const LetterGuessing::Entry& entry) {
        ASSERT_TRUE(entry);
        runner->Tap(CentreOf(entry->button->transform()));
    }
    struct Outcomes {
        std::vector<std::string> seen;
        void Attach() {
            // Every call of Attach adds another handler, so a test either calls it itself or
            // leaves it to PlayToAWonStagesEnd, not both. The handler keeps a pointer to this
            // fixture's member.
            GameEvents::onStageOutcome.Add([this](StageOutcome o) { seen.push_back("Outcome " + ToText(o)); });
        }
        bool Has(const std::string& name) const { return std::find(seen.begin(), seen.end(), name) != seen.end(); }
    } events;
    void TearDown() override {
        // The outcome handler points into this fixture, so the events are reset first, while the
        // fixture still exists.
        GameEvents::Reset();
        GameSceneTest::TearDown();
    }
    // The player takes a letter of the answer on each of his turns, the
    // opponent plays his, until the stage is won and its closing has run.
    void PlayToAWonStagesEnd() {
        LetterGuessing* stage = Stage();
        events.Attach();
        ASSERT_TRUE(runner->RunUntil(
            [&] {
                // Checked before the tap: with no slot hidden, Option(true) has nothing to return
                // and TapOption would fail the test.
                if (stage->hiddenSlots.empty()) return true;
                // The condition does the playing as well as the waiting. It picks a letter when
                // the player is on turn and the block object is inactive, and otherwise lets the
                // frames run on, which gives the opponent his turns.
                if (stage->IsPlayerTurn() && !stage->block->activeSelf()) TapOption(Option(true));
                return false;
            },
            60 * 120));
        // The last slot opens well before the stage reports its outcome, so the closing needs a
        // wait of its own.
        ASSERT_TRUE(runner->RunUntil([this] { return events.Has("Outcome StageWon"); }, 60 * 30));
    }
    // Takes the first open option, in list order, whose letter is (true) or is not (false) in a
    // hidden slot. With P and R hidden and Q, R, P open, Option(true) gives R and Option(false)
    // gives Q.
    LetterGuessing::Entry Option(bool hiddenLetter) const {
        for (const auto& e : Stage()->openOptions) {
            bool hidden = false;
            for (const auto& s : Stage()->hiddenSlots) hidden = hidden || s.letter == e->letter;
            if (hidden == hiddenLetter) return e;
        }
        // No open letter fits, for instance when true is asked for after the last slot was opened.
        return nullptr;
    }
};

TEST_F(StageSceneTest, TheMenusButtonStartsAStageWhoseBoardTakesTaps) {
    std::vector<std::string> complaints;
    // Added before LoadGame, so complaints from loading the scene count as well as those from
    // play.
    const auto listener = engine::Log::MessageReceived().Add(
        [&complaints](const std::string& m, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning || type == engine::LogType::Error) complaints.push_back(m);
        });
    LoadGame();
    LetterGuessing* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->top->gameObject()->activeSelf());  // nothing of a stage behind the menu
    StartFromMenu();
    EXPECT_EQ(stage->GameType(), HintMode::Question);
    EXPECT_TRUE(stage->hint);
    EXPECT_FALSE(stage->hiddenSlots.empty());
    EXPECT_EQ(stage->openOptions.size(), 15u);
    EXPECT_TRUE(stage->pause->activeSelf());

    // Read before the tap, so the check holds for any answer length: the right letter opens one
    // slot and leaves the turn with the player, while the wrong one below hands the turn over.
    const std::size_t hidden = stage->hiddenSlots.size();
    TapOption(Option(true));
    runner->Step();
    EXPECT_EQ(stage->hiddenSlots.size(), hidden - 1);
    EXPECT_TRUE(stage->IsPlayerTurn());
    TapOption(Option(false));
    runner->Step();
    EXPECT_FALSE(stage->IsPlayerTurn());

    // Played to the end against the opponent, with the host turning every tile.
    ASSERT_NO_FATAL_FAILURE(PlayToAWonStagesEnd());
    // The stage logs this line when it stops waiting for the host, so its absence shows that he
    // finished the tiles himself.
    EXPECT_FALSE(Logged("the stage ends without him"));
    // For a rotation quaternion w is the cosine of half the angle: 1 for an unturned tile, 0 for
    // one turned by 180 degrees. The absolute value is taken because q and -q are the same
    // rotation; the tolerance of 0.001 allows about 5 degrees.
    for (int i = 0; i < stage->answers->childCount(); ++i)
        EXPECT_NEAR(std::abs(stage->answers->GetChild(i)->localRotation().w), 1.f, 1e-3f) << i;
    EXPECT_EQ(GameCore::save->stage, 1);
    // The listener writes into a local vector, so it has to go before the vector does.
    engine::Log::MessageReceived().Remove(listener);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front();  // a stage played through logs no complaint
}

TEST_F(StageSceneTest, AFirstPuzzleStageOpensWithItsCardAndPlaysThePuzzle) {
    LoadGame();
    // Set after LoadGame, which brings up the save, and before the tap on Play, which starts the
    // stage from it.
    GameCore::save->level = 2;  // the built-in sequence opens level 2 with a puzzle
    LetterGuessing* stage = Stage();
    TapOn("Menu/Bottom/Play");
    UITutorial* card = canvas->gameObject()->GetComponentInChildren<UITutorial>(true);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(runner->RunUntil([&] { return card->gameObject()->activeSelf(); }, 60 * 5));
    // Time for the opening to run on if the card did not hold it, which gives the next check its
    // meaning.
    runner->RunSeconds(2);
    EXPECT_FALSE(stage->Started());  // the card holds the opening
    card->OnConfirm();
    ASSERT_TRUE(runner->RunUntil([&] { return stage->Started(); }, 60 * 5));
    EXPECT_EQ(stage->GameType(), HintMode::Puzzle);
    ASSERT_TRUE(stage->hint);
    EXPECT_FALSE(Logged("not built yet"));
}

TEST_F(StageSceneTest, AHostStuckInHisWalkHoldsTheStagesEndForTenSecondsAtMost) {
    LoadGame();
    LetterGuessing* stage = Stage();
    StartFromMenu();
    ASSERT_TRUE(stage->stageRef && stage->stageRef->Presenter());
    // His walks end through his animation's events: without them he never takes the next tile.
    stage->stageRef->Presenter()->Character()->Animator()->SetEnabled(false);
    events.Attach();
    // A right letter keeps the turn with the player, so the loop needs no wait for the opponent.
    // It opens the slots far faster than the host could turn their tiles.
    while (!stage->hiddenSlots.empty()) {
        TapOption(Option(true));
        runner->Step();
    }
    const float ended = engine::Time::time();
    // The host must still have tiles to turn here, or the wait measured below would not come
    // about.
    ASSERT_FALSE(stage->stageRef->IsPresenterDone());
    ASSERT_TRUE(runner->RunUntil([this] { return Logged("the stage ends without him"); }, 60 * 15));
    EXPECT_NEAR(engine::Time::time() - ended, 10.25f, 0.3f);  // the banners' shrink, then ten seconds
    ASSERT_TRUE(runner->RunUntil([this] { return events.Has("Outcome StageWon"); }, 60 * 20));
    // The tiles the host never reached must face the front too by the time the stage is won.
    for (int i = 0; i < stage->answers->childCount(); ++i)
        EXPECT_NEAR(std::abs(stage->answers->GetChild(i)->localRotation().w), 1.f, 1e-3f) << i;
}

// What a covering panel must leave as it found it.
struct TurnState {
    bool playerTurn = false;
    float timeLeft = 0, playerBar = 0, opponentBar = 0, botTimer = 0;
    int opponentScore = 0, botMoves = 0, turnChanges = 0;
    std::size_t hidden = 0;
};

TEST_F(StageSceneTest, TheGamesClockStandsUnderAFullScreenAdvertAndUnderTheHelpCard) {
    // Both covers are tried on both turns, because the player's time and the opponent's pending
    // move are separate clocks and each has to stand still.
    const struct {
        const char* what;
        bool advert;  // else the help card
        bool onOpponentsTurn;
    } cases[] = {
        {"an interstitial on the player's turn", true, false},
        {"an interstitial on the opponent's turn", true, true},
        {"the help card on the player's turn", false, false},
        {"the help card on the opponent's turn", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, so the turn and the timers of the last one do not carry
        // over.
        LoadGame();
        LetterGuessing* stage = Stage();
        StartFromMenu();
        // A wrong letter is the way to the opponent's turn. The wait then catches him with more
        // than half a second left before his move, so a clock that kept running under the cover
        // would show as a move made.
        if (c.onOpponentsTurn) {
            TapOption(Option(false));
            ASSERT_TRUE(
                runner->RunUntil([&] { return !stage->IsPlayerTurn() && stage->BotMoveTimer() > 0.5f; }, 60 * 5));
        }
        // Captures by reference and reads the live values when called, so one reader serves for
        // both before and after.
        auto now = [&] {
            TurnState t;
            t.playerTurn = stage->IsPlayerTurn();
            t.timeLeft = stage->TimeLeft();
            t.playerBar = stage->playerTimeFill->GetFill();
            t.opponentBar = stage->opponentTimeFill->GetFill();
            t.botTimer = stage->BotMoveTimer();
            t.opponentScore = GameCore::save->scores.opponent_score;
            t.botMoves = stage->BotMoves();
            t.turnChanges = stage->TurnChanges();
            t.hidden = stage->hiddenSlots.size();
            return t;
        };
        const TurnState before = now();
        std::vector<bool> closed;
        if (c.advert) {
            LocalAdPanel::Open(false, PlovikKitInternal::LocalAdNetwork::kInterstitialSeconds,
                               [&closed](bool watched) { closed.push_back(watched); }, {});
        } else {
            TapOn("HowToPlayButton");
        }
        // Far longer than the 0.1 tolerances below, so a clock left running cannot pass unseen. It
        // also has to outlast the advert's countdown, which is expected to be at zero by then.
        runner->RunSeconds(90);
        if (c.advert) {
            ASSERT_TRUE(LocalAdPanel::isOpen());
            EXPECT_LE(LocalAdPanel::instance()->remaining(), 0.f) << "the advert's countdown ran on real time";
            LocalAdPanel::instance()->Close();
            // The callback must have come exactly once, with true for an advert watched to its
            // end.
            EXPECT_EQ(closed, std::vector<bool>{true});
        } else {
            ASSERT_TRUE(Find("HowToPlay")->gameObject()->activeSelf());
            runner->PressKey(engine::KeyCode::Escape);
            ASSERT_TRUE(runner->RunUntil([this] { return !Find("HowToPlay")->gameObject()->activeSelf(); }, 60));
        }
        const TurnState after = now();
        EXPECT_EQ(after.playerTurn, before.playerTurn);
        EXPECT_EQ(after.opponentScore, before.opponentScore);
        EXPECT_EQ(after.botMoves, before.botMoves);
        EXPECT_EQ(after.turnChanges, before.turnChanges);
        EXPECT_EQ(after.hidden, before.hidden);
        // A frame or two of turn time at each edge of the covering.
        EXPECT_NEAR(after.timeLeft, before.timeLeft, 0.1f);
        EXPECT_NEAR(after.playerBar, before.playerBar, 0.01f);
        EXPECT_NEAR(after.opponentBar, before.opponentBar, 0.01f);
        EXPECT_NEAR(after.botTimer, before.botTimer, 0.1f);
        EXPECT_FALSE(engine::Time::held()) << "closed, it lets the clock go";
        runner->RunSeconds(1);
        // The sum serves both turns: whichever of the two timers is counting down, a second of
        // play makes it smaller.
        EXPECT_LT(stage->TimeLeft() + stage->BotMoveTimer(), after.timeLeft + after.botTimer) << "and the turn runs on";
    }
}

TEST_F(StageSceneTest, TheWrongMarkPopsOverItsTileWhileTheBoardShowsAndLeavesWithTheBoard) {
    LoadGame();
    StartFromMenu();
    const LetterGuessing::Entry wrong = Option(false);
    ASSERT_TRUE(wrong);
    // Fetched before the tap, since a picked letter leaves openOptions and could not be looked up
    // there afterwards.
    LetterOption* option = wrong->button->GetComponent<LetterOption>();
    TapOption(wrong);
    runner->RunSeconds(0.5f);
    engine::GameObject* mark = option->feedbackObject.get();
    ASSERT_NE(mark, nullptr) << "the option keeps its mark";
    EXPECT_EQ(mark, GameRefs::resources->wrongs.objects()[0].get());
    EXPECT_TRUE(mark->activeInHierarchy());
    EXPECT_NEAR(mark->transform()->localScale().x, 1, 1e-3f) << "popped in";
    const engine::Vec3 at = option->marker->transform()->position();
    EXPECT_NEAR(glm::length(mark->transform()->position() - at), 0, 1e-3f) << "on its tile";
    // A higher draw index means drawn later and so on top. The mark has to sort between the board
    // and the pause panel.
    EXPECT_GT(DrawIndex(mark->transform()), DrawIndex(Find("LetterGuessing"))) << "drawn over the board";
    EXPECT_LT(DrawIndex(mark->transform()), DrawIndex(Find("Pause"))) << "and under the panels";

    // A failed ASSERT inside the helper returns from the helper alone; this wrapper ends the test
    // as well, so the pools are not checked on a stage that never finished.
    ASSERT_NO_FATAL_FAILURE(PlayToAWonStagesEnd());
    for (const LetterPool* pool : {&GameRefs::resources->wrongs, &GameRefs::resources->corrects})
        for (const auto& object : pool->objects()) EXPECT_FALSE(object->activeSelf()) << object->name() << " stayed";
}

TEST_F(StageSceneTest, TheKeyOfAWonStageIsSavedWithItsScore) {
    LoadGame();
    GameCore::save->keys = 0;
    GameCore::save->cooldowns.keys_cooldown = 1;  // this stage's win earns a key
    LetterGuessing* stage = Stage();
    StartFromMenu();
    while (!stage->hiddenSlots.empty()) {
        // Ends the test if the turn is ever lost, since the loop has no other way out than an
        // empty list of hidden slots.
        ASSERT_TRUE(stage->IsPlayerTurn());
        TapOption(Option(true));
        runner->Step();
    }
    // The player leaves the moment the last letter shows: the app is sent away and saves.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    SaveData saved;
    // Reads the stored text back instead of GameCore::save, because that is what the next start
    // would load. The checks that follow rely on the callback having run by the time ParseJson
    // returns.
    GameCore::ParseJson<SaveData>(engine::PlayerPrefs::GetString(GameCore::kSaveKey), [&saved](bool ok, SaveData data) {
        EXPECT_TRUE(ok);
        saved = std::move(data);
    });
    EXPECT_EQ(saved.scores.player_score, 1);
    EXPECT_EQ(saved.keys, 1) << "the key is saved with the score";

    events.Attach();
    ASSERT_TRUE(runner->RunUntil([this] { return events.Has("Outcome StageWon"); }, 60 * 30));
    EXPECT_EQ(GameCore::save->keys, 1) << "the closing shows the key, it gives no second one";
    engine::Transform* slot = stage->progress->keys->transform()->GetChild(0);
    EXPECT_TRUE(slot->GetChild(0)->gameObject()->activeSelf()) << "the key landed in the first slot";
}

TEST_F(StageSceneTest, NoLetterIsPickedByAPointerThatWasDownOrRestingWhenTheBoardCame) {
    LoadGame();
    LetterGuessing* stage = Stage();
    // Where the middle letter of the board stands once it has slid in.
    engine::RectTransform* bottom = stage->bottom.get();
    const engine::Vec2 out = bottom->anchoredPosition();
    // The board is moved to its resting height for a moment to measure the spot, then put back
    // before Play, so the stage still opens from where it expects the board to be.
    bottom->SetAnchoredPosition({out.x, 0});
    const engine::Vec2 spot = CentreOf(stage->options.get());
    bottom->SetAnchoredPosition(out);

    TapOn("Menu/Bottom/Play");
    runner->PointerDown(spot);  // held from before the board exists...
    ASSERT_TRUE(runner->RunUntil([&] { return stage->Started(); }, 60 * 10));
    runner->RunSeconds(1.5f);
    ASSERT_EQ(stage->options->childCount(), 15);
    // Of the 15 letters, index 7 is the middle one, with seven on either side. Without this check
    // the test would also pass with the pointer over empty space.
    EXPECT_LT(glm::length(CentreOf(stage->options->GetChild(7)) - spot), 1.f) << "a letter stands under the pointer";
    runner->PointerUp(spot);  // ...and let go over a letter of the new board
    runner->RunSeconds(3);    // then resting there
    EXPECT_EQ(stage->openOptions.size(), 15u);
    EXPECT_TRUE(stage->usedOptions.empty());
    EXPECT_TRUE(stage->IsPlayerTurn());

    // Shows that the spot does take a tap, so the untouched board above is owed to how the pointer
    // got there.
    runner->Tap(spot);  // a tap of its own picks it
    runner->Step();
    EXPECT_EQ(stage->openOptions.size(), 14u);
}

TEST_F(StageSceneTest, AStageMidPlay) {
    auto backend = testing_support::OpenOffscreenBackend(270, 480);
    ASSERT_TRUE(backend);
    LoadGame();
    GameCore::save->opponent_name = "ALEX";
    StartFromMenu();
    // The board's letters are drawn at random; the picture wants the same ones every time.
    const std::string letters = "PARISQWETYUOLMN";
    LetterGuessing* stage = Stage();
    ASSERT_EQ(stage->openOptions.size(), letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto& entry = stage->openOptions[i];
        // Fifteen different letters, the answer's five first, so a lookup by letter has one match.
        // The sibling index puts entry i at place i on the board, whatever order the stage laid
        // them out in.
        stage->SetOptionLetter(entry, letters[i]);
        entry->button->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    runner->Step();
    // Two letters found, then a miss: the opponent is on turn, the board dimmed.
    ASSERT_EQ(stage->answer->answer, "PARIS");
    // Finds an open option by its letter, where the fixture's Option goes by whether the letter is
    // hidden; an empty entry makes TapOption fail.
    auto option = [stage](char c) {
        for (const auto& e : stage->openOptions)
            if (e->letter == c) return e;
        return LetterGuessing::Entry{};
    };
    TapOption(option('A'));
    runner->RunSeconds(0.3f);
    TapOption(option('S'));
    runner->RunSeconds(0.3f);
    TapOption(option('Q'));
    runner->RunSeconds(1.6f);
    ASSERT_FALSE(Stage()->IsPlayerTurn());
    // The picture shows the moment before the opponent's first move; a letter picked by him would
    // change the board.
    ASSERT_EQ(Stage()->BotMoves(), 0);
    const auto d = testing_support::CompareFrameWithReference(
        *backend, [this] { runner->Step(); }, "match/stage_mid_play.png");
    if (d) {
        EXPECT_LT(d->shareOff, 0.01);
    }
    // The backend is a local of this test, so the engine has to let go of it before it is
    // destroyed at the closing brace.
    engine::Engine::SetBackend(nullptr);
}

}  // namespace
