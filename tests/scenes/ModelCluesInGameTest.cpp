// The breaker and paintball clues in the loaded game scene, with the game's
// own word data, tutorial card and interface: the data sets find their
// models, the cube turns under the pointer and the first drag passes the
// tutorial.
#include <gtest/gtest.h>

#include "clue/BreakerHint.h"
#include "clue/MiningCube.h"
#include "clue/PaintballHint.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/core/Random.h"
#include "engine/render/Projector.h"
#include "tests/scenes/GameSceneFixture.h"
#include "ui/UIRotatingElement.h"
#include "ui/screens/UITutorialControl.h"

namespace scenes_test {
namespace {

class ModelCluesInGameTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGame();
        if (engine::Transform* menu = Find("Menu")) menu->gameObject()->SetActive(false);
        runner->RunSeconds(1);
        words = GameRefs::resources->wordsData.get();
        ASSERT_NE(words, nullptr);
        spot = engine::RectTransform::Create("HintSpot", canvas);
        spot->SetAnchoredPosition({0, 300});
        complaints = std::make_shared<std::vector<std::string>>();
        auto list = complaints;
        listener =
            engine::Log::MessageReceived().Add([list](const std::string& m, const std::string&, engine::LogType t) {
                if (t == engine::LogType::Warning || t == engine::LogType::Error) list->push_back(m);
            });
    }
    void TearDown() override {
        engine::Log::MessageReceived().Remove(listener);
        GameSceneTest::TearDown();
    }
    std::shared_ptr<std::vector<std::string>> complaints;
    engine::ListenerId listener = 0;
    WordsData* words = nullptr;
    engine::RectTransform* spot = nullptr;
};

TEST_F(ModelCluesInGameTest, EveryRecordOfBothSetsFindsItsModel) {
    ASSERT_GE(words->breakers.hints.size(), 40u);
    ASSERT_GE(words->paintballs.hints.size(), 40u);
    for (const auto* set : {&words->breakers, &words->paintballs})
        for (const ModelHintData& record : set->hints) {
            ASSERT_TRUE(record.mesh) << record.answer;
            EXPECT_GT(record.mesh->vertexCount(), 0u) << record.answer;
            EXPECT_NEAR(std::max({record.mesh->bounds().size().x, record.mesh->bounds().size().y,
                                  record.mesh->bounds().size().z}),
                        1, 0.01f)
                << record.answer;
        }
}

TEST_F(ModelCluesInGameTest, TheCubeTurnsUnderThePointerAndTheFirstDragPassesTheTutorial) {
    GameCore::save->progress.breaker_tutorial_passed = false;
    auto* hint = dynamic_cast<BreakerHint*>(
        Hint::Create(*words, HintMode::Breaker, spot, *words->RecordAt(HintMode::Breaker, 0)));
    ASSERT_NE(hint, nullptr);
    const int chunks = static_cast<int>(hint->miningCube->chunks.size());
    EXPECT_GE(chunks, 6);
    runner->RunSeconds(0.5f);  // the card appears, then the opening chunk falls
    EXPECT_EQ(static_cast<int>(hint->miningCube->chunks.size()), chunks - 1);
    ASSERT_TRUE(GameRefs::tutorialControl->shownTutorial);

    const engine::Quat before = hint->miningCube->transform()->localRotation();
    const engine::Vec2 centre = CentreOf(hint->cubeRotator->transform());
    runner->Drag(centre, centre + engine::Vec2(-200, 40), 8);
    EXPECT_GT(engine::math::Angle(hint->miningCube->transform()->localRotation(), before), 20);
    EXPECT_TRUE(GameCore::save->progress.breaker_tutorial_passed);
    EXPECT_FALSE(GameRefs::tutorialControl->shownTutorial);
    runner->RunSeconds(1.2f);
    EXPECT_LT(engine::math::Angle(hint->miningCube->transform()->localRotation(), before), 0.1f);  // settled back
    for (const auto& line : *complaints) ADD_FAILURE() << line;
}

TEST_F(ModelCluesInGameTest, ThePaintballClueFiresItsOpeningVolleyAndItsSetGoesWithIt) {
    auto* hint = dynamic_cast<PaintballHint*>(
        Hint::Create(*words, HintMode::Paintball, spot, *words->RecordAt(HintMode::Paintball, 3)));
    ASSERT_NE(hint, nullptr);
    runner->RunSeconds(1.2f);
    EXPECT_EQ(hint->readyProjectors.size(), 15u);
    engine::Ref<engine::Projector> splat = hint->allProjectors()[0];
    ASSERT_TRUE(splat);
    // The next stage's clue replaces it; its 3D set is gone a frame later.
    Hint::Create(*words, HintMode::Breaker, spot, *words->RecordAt(HintMode::Breaker, 0));
    runner->RunFrames(2);
    EXPECT_FALSE(splat);
    for (const auto& line : *complaints) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace scenes_test

#include "tests/scenes/GameSceneFrames.h"
#include "ui/UILayer.h"

namespace scenes_test {
namespace {

// The breaker clue over the studio, with its tutorial card, as a player first sees it.
class ModelClueGameFrameTest : public GameSceneFramesTest {
protected:
    void SetUp() override {
        GameSceneFramesTest::SetUp();
        OpenOffscreen(360, 640);
        if (HasFatalFailure()) return;
        engine::Random::InitState(3);  // the people's idle variations from the first frame on
        LoadGame();
        if (engine::Transform* menu = Find("Menu")) menu->gameObject()->SetActive(false);
        runner->RunSeconds(1);
    }
};

TEST_F(ModelClueGameFrameTest, TheBreakerClueWithItsTutorialCardOverTheStudio) {
    GameCore::save->progress.breaker_tutorial_passed = false;
    engine::Random::InitState(3);
    WordsData* words = GameRefs::resources->wordsData.get();
    auto* spot = engine::RectTransform::Create("HintSpot", canvas);
    spot->SetAnchoredPosition({0, 330});
    // Where the stage's clue spot stands: among the screens, under the HUD's cards.
    UILayer::Set(spot->gameObject(), UILayer::Order::Screen);
    UILayer::Arrange(canvas);
    ASSERT_TRUE(Hint::Create(*words, HintMode::Breaker, spot, *words->RecordAt(HintMode::Breaker, 0)));
    runner->RunSeconds(1.5f);
    testing_support::ExpectFrameMatchesReference(*backend, "match/breaker_in_game_tutorial.png");
}

}  // namespace
}  // namespace scenes_test
