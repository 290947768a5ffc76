// The host's walks: revealed tiles queue on their side of the host, the left
// ones are served first, and the walk clips' events turn the tiles and take
// the next step. The walks run on the host's own animator controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "match/Presenter.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

class PresenterTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // The interface and main cameras see alike, so a tile's x maps onto itself.
        for (const char* name : {"UICamera", "Main Camera"}) {
            auto* go = engine::GameObject::Create(name);
            go->transform()->SetPosition({0, 1, -10});
            auto* camera = go->AddComponent<engine::Camera>();
            if (std::string(name) == "UICamera")
                GameRefs::uiCamera = camera;
            else
                go->SetTag(engine::Camera::kMainCameraTag);
        }
        auto* go = engine::GameObject::Create("Presenter");
        PeopleLibrary::Get().BuildPerson(*go, "data/people/host.json");
        host = go->AddComponent<Presenter>();
        Presenter::onPresenterMove.Add(
            [this](bool right, std::string trigger) { moves.push_back(trigger + (right ? " right" : " left")); });
        Presenter::onGameEnd.Add([this] { ++stands; });
        Run(1.f / 60.f);
    }

    SlotView Tile(const char* name, float x) {
        auto* tile = engine::GameObject::Create(name);
        tile->transform()->SetPosition({x, 2.7f, 2.6f});
        tile->transform()->SetLocalEulerAngles({0, 180, 0});  // face down
        std::string label = name;
        return SlotView{tile, [this, label] { turns.push_back({label, engine::Time::time()}); }};
    }
    std::vector<std::string> Turned() const {
        std::vector<std::string> out;
        for (const auto& t : turns) out.push_back(t.first);
        return out;
    }
    float TurnedAt(const std::string& name) const {
        for (const auto& t : turns)
            if (t.first == name) return t.second;
        return -1;
    }

    Presenter* host = nullptr;
    std::vector<std::string> moves;
    std::vector<std::pair<std::string, float>> turns;
    int stands = 0;
};

using Names = std::vector<std::string>;

TEST_F(PresenterTest, OneWalkLeftTurnsEveryWaitingLeftTileTheExtraOnesStaggered) {
    SlotView a = Tile("A", -1.5f), b = Tile("B", -1.f), c = Tile("C", -0.5f);
    engine::GameObject* tileA = a.tile.get();
    host->GoTo(a);
    host->GoTo(b);
    host->GoTo(c);
    EXPECT_EQ(moves, (Names{"Step_Left left"}));
    EXPECT_EQ(host->walkSide, WalkSide::Left);
    EXPECT_FALSE(host->PresenterDone());
    Run(1.5f);  // the walk's clip reaches the board and calls RevealLetter
    EXPECT_EQ(Turned(), (Names{"A", "B", "C"}));
    EXPECT_FLOAT_EQ(TurnedAt("A"), TurnedAt("B"));
    EXPECT_NEAR(TurnedAt("C") - TurnedAt("B"), 0.1f, 1.f / 60.f + 1e-4f);
    EXPECT_TRUE(host->PresenterDone());
    EXPECT_FALSE(host->currentTile);
    Run(1.2f);  // face up after the one-second turn
    EXPECT_NEAR(std::abs(tileA->transform()->localRotation().w), 1.f, 1e-4f);
    EXPECT_EQ(moves.size(), 1u);  // NextMove found nothing more to do
}

TEST_F(PresenterTest, LeftTilesAreServedBeforeRightOnesOneWalkEach) {
    host->GoTo(Tile("R1", 1.f));   // the first walk goes right
    host->GoTo(Tile("L1", -1.f));  // queued while walking
    host->GoTo(Tile("R2", 1.5f));  // on the walk's side: turned on this arrival
    EXPECT_EQ(moves, (Names{"Step_Right right"}));
    Run(1.4f);
    EXPECT_EQ(Turned(), (Names{"R1", "R2"}));
    Run(1.f);  // the walk's end calls NextMove: the left tile's walk
    EXPECT_EQ(moves, (Names{"Step_Right right", "Step_Left left"}));
    Run(1.4f);
    EXPECT_EQ(Turned(), (Names{"R1", "R2", "L1"}));
    // After an arrival a new tile starts the next walk at once.
    host->GoTo(Tile("R3", 2.f));
    EXPECT_EQ(moves, (Names{"Step_Right right", "Step_Left left", "Step_Right right"}));
    Run(1.4f);
    EXPECT_EQ(Turned(), (Names{"R1", "R2", "L1", "R3"}));
}

TEST_F(PresenterTest, ATileLevelWithTheHostCountsAsLeft) {
    host->GoTo(Tile("Level", host->transform()->position().x));
    EXPECT_EQ(moves, (Names{"Step_Left left"}));
}

TEST_F(PresenterTest, TheHostStandsAtTheNextStepAfterTheStageIsOver) {
    host->GameStart();
    host->GameEnd();
    EXPECT_EQ(stands, 0);  // idle with nothing waiting: no stand by itself
    host->NextMove();
    EXPECT_EQ(stands, 1);
    EXPECT_TRUE(host->Character()->Animator()->GetBool("Stage_End"));

    // Stage over during the last walk: the walk's NextMove stands.
    host->GameStart();
    EXPECT_FALSE(host->stageOver);
    host->GoTo(Tile("Last", -1.f));
    EXPECT_TRUE(host->PresenterDone());  // nothing waits: the closing sequence may go on
    host->GameEnd();
    Run(2.5f);
    EXPECT_EQ(Turned(), (Names{"Last"}));
    EXPECT_EQ(stands, 2);
}

TEST_F(PresenterTest, RevealWithoutAWalkTurnsOnlyTheRightQueue) {
    host->leftQueue.push_back(Tile("L", -1.f));
    host->rightQueue.push_back(Tile("R1", 1.f));
    host->rightQueue.push_back(Tile("R2", 2.f));
    host->RevealLetter();
    Run(0.2f);
    EXPECT_EQ(Turned(), (Names{"R1", "R2"}));
    EXPECT_EQ(host->leftQueue.size(), 1u);
    EXPECT_TRUE(host->rightQueue.empty());
}

TEST_F(PresenterTest, TheGuessAndTheStageStartReachTheHostAndTheSuitcaseSceneCallsBack) {
    int began = 0;
    Presenter::onGameBegin.Add([&] { ++began; });
    host->GameStart();
    EXPECT_EQ(began, 1);
    GameEvents::onLetterGuessed.Invoke(false, true);
    EXPECT_TRUE(host->Character()->Animator()->GetBool("Correct_Letter_Enemy"));

    host->OnSuitcaseRevealed();  // nothing given yet: nothing happens
    std::vector<std::string> calls;
    host->RevealSuitcase([&] { calls.push_back("reveal"); }, [&] { calls.push_back("release"); });
    Run(3.5f);
    EXPECT_EQ(calls, (Names{"reveal", "release"}));
}

TEST_F(PresenterTest, TheHostReloadsItsOutfitWhenThePlayerChangesIt) {
    EXPECT_EQ(host->Character()->Part(CharacterPart::Body)->sharedMesh()->name(), "Host_Body_0");
    GameCore::save->progress.presenter_outfit = 3;
    GameEvents::onPresenterOutfitChanged.Invoke();
    EXPECT_EQ(host->Character()->Part(CharacterPart::Body)->sharedMesh()->name(), "Host_Body_3");
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

}  // namespace
}  // namespace match_test
