// The studio stage and its people: the contestants' looks and reactions to
// guesses, turns, the host's moves and the stage's start and end; the stands'
// tints, dimming, scores and crown.
#include <gtest/gtest.h>

#include <string>

#include "core/GameEvents.h"
#include "core/RemoteConfig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Contester.h"
#include "match/Presenter.h"
#include "match/Stage.h"
#include "match/Stand.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

// Builds a small stage with a host and two stands, each holding one contestant, and checks how
// they respond to game events and to direct calls. SetUp leaves the stage root inactive, so a test
// can change the saved game or the remote settings before Start wakes the stage and runs one
// frame. After that the tests drive the stage, the host or the static GameEvents, and read the
// outcome from animator flags, mesh names, tints and score text. The saved game and the events are
// shared by everyone on stage, so one change or one call can reach several people.
class StageTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        auto* hostObject = engine::GameObject::Create("Presenter");
        // The host's object is active from the start, unlike the stage root, so its character is
        // built before the Presenter is added to it.
        PeopleLibrary::Get().BuildPerson(*hostObject, "data/people/host.json");
        host = hostObject->AddComponent<Presenter>();

        auto* root = engine::GameObject::Create("Stage");
        root->SetActive(false);  // fields first, then the stage wakes
        stage = root->AddComponent<Stage>();
        stage->presenter = host;
        stage->groundPlane = engine::Primitives::CreateObject(engine::PrimitiveType::Plane, root->transform())
                                 ->GetComponent<engine::MeshRenderer>();
        stage->playerStand = MakeStand(root, true);
        stage->opponentStand = MakeStand(root, false);
        // Set explicitly so that the turn test compares the opponent's score with a known colour;
        // playerColor keeps its default.
        stage->opponentColor = {0.6f, 0.2f, 1, 1};
    }

    // Hangs a complete stand under the still inactive root, so the fields filled in after each
    // AddComponent are in place before Start wakes anything. Person and Marker are siblings under
    // Spot, so switching a contestant off leaves its marker's own active flag alone. The caller
    // must store the returned stand in the stage.
    Stand* MakeStand(engine::GameObject* root, bool player) {
        auto* go = engine::GameObject::Create(player ? "PlayerStand" : "OpponentStand", root->transform());
        auto* stand = go->AddComponent<Stand>();
        auto* spot = engine::GameObject::Create("Spot", go->transform());
        auto* person = engine::GameObject::Create("Person", spot->transform());
        PeopleLibrary::Get().BuildPerson(*person, player ? "data/people/contestant_player.json"
                                                         : "data/people/contestant_opponent.json");
        auto* contester = person->AddComponent<Contester>();
        auto* marker = engine::GameObject::Create("Marker", spot->transform());
        engine::GameObject::Create("Sprite", marker->transform())->AddComponent<engine::SpriteRenderer>();
        // Hidden at first, so a marker found active later was switched on by the stage. Lookups
        // inside it must therefore include inactive objects.
        marker->SetActive(false);
        contester->turnMarker = marker;
        // Both contestants get both sprites, so the outfit test can see that each side picks its
        // own.
        contester->green = engine::Sprite::Create("green", engine::Texture::Solid("g", 2, 2, {0, 1, 0, 1}), {});
        contester->violet = engine::Sprite::Create("violet", engine::Texture::Solid("v", 2, 2, {1, 0, 1, 1}), {});
        stand->characterSpot = spot->transform();
        stand->stand = engine::Primitives::CreateObject(engine::PrimitiveType::Cylinder, go->transform())
                           ->GetComponent<engine::MeshRenderer>();
        stand->score = engine::GameObject::Create("Score", go->transform())->AddComponent<engine::WorldText>();
        stand->crown = engine::GameObject::Create("Crown", go->transform());
        // No crown shows before the first score; the 0:0 case expects both to stay at scale zero.
        stand->crown->transform()->SetLocalScale({0, 0, 0});
        return stand;
    }

    // Call it after setting up saved data and settings that must count at wake-up. The one frame
    // of 1/60 s gives the woken components an update before anything is checked.
    void Start() {
        stage->gameObject()->SetActive(true);
        Run(1.f / 60.f);
    }
    Contester* Player() const { return stage->playerStand->Contester(); }
    Contester* Opponent() const { return stage->opponentStand->Contester(); }
    // Reads the trigger's flag as it stands now. True does not tell which call set it, so a flag
    // left from an earlier step would also pass.
    static bool Fired(Participant* p, const char* trigger) { return p->Character()->Animator()->GetBool(trigger); }
    // A missing mesh gives an empty name, so the test fails with a readable mismatch instead of
    // dereferencing null.
    static std::string BodyOf(Participant* p) {
        auto mesh = p->Character()->Part(CharacterPart::Body)->sharedMesh();
        return mesh ? mesh->name() : "";
    }

    Presenter* host = nullptr;
    Stage* stage = nullptr;
};

TEST_F(StageTest, ContestantsWearThePlayersOutfitAndTheLevelsOpponentLook) {
    struct Case {
        int characterId, level, outfit;
        const char* player;
        const char* opponent;
    };
    // The opponent's look is (level - 1) modulo 6: level 1 gives 0, level 6 gives 5 and level 7
    // gives 0 again.
    const Case cases[] = {
        {-1, 1, 2, "Male_Body_2", "Opponent_Body_0"},  // no gender chosen: dressed as the male player
        {1, 6, 4, "Female_Body_4", "Opponent_Body_5"},
        {0, 7, 0, "Male_Body_0", "Opponent_Body_0"},  // six looks: level 7 meets the first again
    };
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameCore::save->characterId = c.characterId;
        GameCore::save->level = c.level;
        GameCore::save->progress.player_m_outfit = c.outfit;
        // Both outfits get the same number, so whether the body is male or female can come only
        // from characterId.
        GameCore::save->progress.player_f_outfit = c.outfit;
        // The stage wakes once, so only the first case tests dressing at the start; the later ones
        // test changing clothes on a running stage.
        if (!started)
            Start();
        else
            GameEvents::onContestantsChanged.Invoke();  // each stand dresses its contestant anew
        started = true;
        EXPECT_EQ(BodyOf(Player()), c.player);
        EXPECT_EQ(BodyOf(Opponent()), c.opponent);
    }
    auto marker = [](Contester* c) { return c->turnMarker->GetComponentInChildren<engine::SpriteRenderer>(true); };
    EXPECT_EQ(marker(Player())->sprite, Player()->green);
    EXPECT_EQ(marker(Opponent())->sprite, Opponent()->violet);
    EXPECT_EQ(BodyOf(host), "Host_Body_0");
    // The message is built only when the check fails, so front() is not called on an empty list.
    // Any logged line at all fails the test.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(StageTest, EveryPersonReactsToEveryGuessOnceAndMirrorsTheHost) {
    Start();
    GameEvents::onLetterGuessed.Invoke(false, false);
    for (Participant* p :
         {static_cast<Participant*>(host), static_cast<Participant*>(Player()), static_cast<Participant*>(Opponent())})
        EXPECT_TRUE(Fired(p, "Wrong_Letter_Enemy")) << p->gameObject()->name();

    // Only the host is called here; the contestants must pick the move up from him.
    host->GameStart();
    EXPECT_TRUE(Fired(Player(), "Game_Start"));
    EXPECT_TRUE(Fired(Opponent(), "Game_Start"));
    Player()->OnPresenterMove(true, "Step_Right");
    EXPECT_TRUE(Fired(Player(), "Step_Right"));
    // Guards against left and right being swapped on the way to the contestant.
    EXPECT_FALSE(Fired(Player(), "Step_Left"));
    host->GameEnd();
    // Stage_End is looked for only after GameEnd has been followed by NextMove.
    host->NextMove();
    EXPECT_TRUE(Fired(Opponent(), "Stage_End"));

    // A contestant switched off and on again listens once, not twice.
    const auto guessListeners = GameEvents::onLetterGuessed.Count();
    const auto moveListeners = Presenter::onPresenterMove.Count();
    Player()->gameObject()->SetActive(false);
    EXPECT_EQ(GameEvents::onLetterGuessed.Count(), guessListeners - 1);
    EXPECT_EQ(Presenter::onPresenterMove.Count(), moveListeners - 1);
    Player()->gameObject()->SetActive(true);
    EXPECT_EQ(GameEvents::onLetterGuessed.Count(), guessListeners);
    EXPECT_EQ(Presenter::onPresenterMove.Count(), moveListeners);
}

TEST_F(StageTest, TheSideOnTurnIsLitTheOtherDimmedAndEveryoneKnowsWhoseTurnItIs) {
    Start();
    stage->OnPlayerChange(false);
    engine::MaterialPropertyBlock block;
    stage->playerStand->stand->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Tint"), engine::Color(0.8f, 0.8f, 0.8f, 0.8f));
    // Includes inactive children, so a part that is hidden now does not come back undimmed later.
    for (auto* r : Player()->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        r->GetPropertyBlock(block);
        EXPECT_EQ(block.GetColor("_Tint"), engine::Color(0.8f, 0.8f, 0.8f, 0.8f)) << r->gameObject()->name();
    }
    stage->opponentStand->stand->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Tint"), engine::Color(1, 1, 1, 1));
    // The dimmed score keeps its hue at half strength and half alpha.
    EXPECT_EQ(stage->playerStand->score->color(), engine::Color(0, 0.5f, 0, 0.5f));
    EXPECT_EQ(stage->opponentStand->score->color(), stage->opponentColor);
    for (Participant* p :
         {static_cast<Participant*>(host), static_cast<Participant*>(Player()), static_cast<Participant*>(Opponent())})
        EXPECT_FALSE(p->Character()->Animator()->GetBool("Player_Turn"));
    stage->OnPlayerChange(true);
    // Player_Turn means the same for everybody, so the opponent's flag is true on the player's
    // turn, not on its own.
    EXPECT_TRUE(Opponent()->Character()->Animator()->GetBool("Player_Turn"));
    EXPECT_EQ(stage->playerStand->score->color(), stage->playerColor);
}

TEST_F(StageTest, TurnMarkersFollowTheRemoteSwitch) {
    Start();
    stage->IndicateTurn(true, false);
    EXPECT_TRUE(Player()->turnMarker->activeSelf());
    EXPECT_FALSE(Opponent()->turnMarker->activeSelf());
    // At 0 the switch makes IndicateTurn do nothing: it neither moves the marker nor hides the one
    // already showing, so the player's stays on.
    RemoteConfig::OverrideForTests().character_turn_indicator = 0;
    stage->IndicateTurn(false, true);
    EXPECT_TRUE(Player()->turnMarker->activeSelf());
    EXPECT_FALSE(Opponent()->turnMarker->activeSelf());
}

TEST_F(StageTest, TheGroundPlaneShowsOnlyWithoutTheFancyStage) {
    for (int fancy : {0, 1, 2}) {
        SCOPED_TRACE(fancy);
        RemoteConfig::OverrideForTests().fancy_stage_enabled = fancy;
        // This is the stage's own Start, called directly on the inactive stage so that the setting
        // is read afresh in each round. The value 2 shows that anything but 0 counts as fancy, not
        // just 1.
        stage->Start();
        EXPECT_EQ(stage->groundPlane->enabled(), fancy == 0);
    }
}

TEST_F(StageTest, ScoresShowOnTheStandsWithTheCrownOverTheLeaderOnly) {
    Start();
    struct Case {
        int player, opponent;
        float playerCrown, opponentCrown;
    };
    // The order matters, as the crowns carry over between cases: the player gains one at 2:1,
    // loses it to the opponent at 2:3, and a tie at 3:3 takes it from both.
    const Case cases[] = {{0, 0, 0, 0}, {2, 1, 1, 0}, {2, 3, 0, 1}, {3, 3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.player << ":" << c.opponent);
        GameCore::save->scores.player_score = c.player;
        GameCore::save->scores.opponent_score = c.opponent;
        stage->UpdateScore();
        // The crowns need time to reach their final scale before it is compared.
        Run(0.3f);
        EXPECT_EQ(stage->playerStand->score->text(), std::to_string(c.player));
        EXPECT_EQ(stage->opponentStand->score->text(), std::to_string(c.opponent));
        EXPECT_NEAR(stage->playerStand->crown->transform()->localScale().x, c.playerCrown, 1e-4f);
        EXPECT_NEAR(stage->opponentStand->crown->transform()->localScale().x, c.opponentCrown, 1e-4f);
    }
}

TEST_F(StageTest, TheEndOfAStageSetsWinAndLoseAndTheLevelsWinnerCelebrates) {
    Start();
    Player()->Character()->SetTrigger("Level_Completed");  // left over from before: reset first
    // With false as the second argument nobody celebrates the level, so the leftover
    // Level_Completed must be gone and not set again.
    stage->OnEndLevel(true, false);
    EXPECT_TRUE(Fired(Player(), "Win"));
    EXPECT_FALSE(Fired(Player(), "Level_Completed"));
    EXPECT_TRUE(Fired(Opponent(), "Lose"));

    // Now the opponent wins and the level is complete. The player's Win from the first call must
    // be cleared, or both Win and Lose would be set.
    stage->OnEndLevel(false, true);
    EXPECT_FALSE(Fired(Player(), "Win"));
    EXPECT_TRUE(Fired(Player(), "Lose"));
    EXPECT_TRUE(Fired(Opponent(), "Win"));
    EXPECT_TRUE(Fired(Opponent(), "Level_Completed"));
    EXPECT_FALSE(Fired(Player(), "Level_Completed"));
}

TEST_F(StageTest, TheStagePassesTheLetterGuessingCallsToTheHost) {
    Start();
    int began = 0;
    Presenter::onGameBegin.Add([&] { ++began; });
    stage->GameStart();
    EXPECT_EQ(began, 1);
    auto* tile = engine::GameObject::Create("Tile");
    tile->transform()->SetPosition({-1, 0, 0});
    stage->OnCorrect(SlotView{tile, nullptr});
    // The tile went in through the stage, so finding it on the host proves that the call was
    // passed on.
    EXPECT_TRUE(host->currentTile);
    EXPECT_TRUE(stage->IsPresenterDone());
    stage->GameEnd();
    EXPECT_TRUE(host->stageOver);
    stage->PlayConfetti();  // no confetti object: nothing to show, no failure
}

}  // namespace
}  // namespace match_test
