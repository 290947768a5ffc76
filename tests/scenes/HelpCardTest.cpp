// The help card in the game scene as the game composes it: it opens over the
// menu, draws above it, takes every tap meant for what is under it, and the
// back key closes it.
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineFixture.h"
#include "ui/screens/UIMenu.h"

namespace {

using engine::Transform;

class HelpCardTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::DataFolder::UseForTests("");
        scenes::RegisterAll();
        engine::SceneManager::LoadSceneNow(scenes::kGameplayScene);
        runner->RunSeconds(1.5f);  // the menu slides in
        for (engine::Canvas* c : engine::Canvas::ActiveCanvases())
            if (c->gameObject()->name() == "Canvas") canvas = c->transform();
        ASSERT_NE(canvas, nullptr);
    }

    Transform* Find(const char* path) const { return canvas->Find(path); }

    engine::Vec2 CentreOf(Transform* t) const {
        auto* rect = dynamic_cast<engine::RectTransform*>(t);
        return engine::RectTransformUtility::WorldToScreenPoint(rect, engine::RectTransformUtility::WorldCenter(rect));
    }

    // The element's index in the canvas's drawing order (later is on top).
    static int DrawIndex(Transform* t, Transform* canvas) {
        while (t->parent() != canvas) t = t->parent();
        return t->GetSiblingIndex();
    }

    Transform* canvas = nullptr;
};

TEST_F(HelpCardTest, TheCardDrawsAboveTheMenuTakesItsTapsAndClosesWithTheBackKey) {
    Transform* menu = Find("Menu");
    Transform* card = Find("HowToPlay");
    Transform* play = Find("Menu/Bottom/Play");
    ASSERT_TRUE(menu && card && play);
    ASSERT_TRUE(menu->gameObject()->activeInHierarchy());

    int playClicks = 0;
    play->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([&] { ++playClicks; });

    runner->Tap(CentreOf(Find("HowToPlayButton")));
    runner->RunSeconds(0.8f);
    ASSERT_TRUE(card->gameObject()->activeSelf());
    EXPECT_GT(DrawIndex(card, canvas), DrawIndex(menu, canvas));
    EXPECT_GT(DrawIndex(card, canvas), DrawIndex(Find("StandInHud"), canvas)) << "over the corner buttons too";

    // PLAY is under the card: its tap lands on the card.
    runner->Tap(CentreOf(play));
    runner->RunSeconds(0.3f);
    EXPECT_EQ(playClicks, 0);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_TRUE(menu->gameObject()->activeSelf());

    runner->PressKey(engine::KeyCode::Escape);
    runner->RunSeconds(0.6f);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_TRUE(menu->gameObject()->activeSelf()) << "the back key closes only the card";

    // With the card closed, PLAY takes its tap again.
    runner->Tap(CentreOf(play));
    runner->RunSeconds(0.3f);
    EXPECT_EQ(playClicks, 1);
}

TEST_F(HelpCardTest, DrawingOrderFollowsTheLayersNotTheBuildOrder) {
    const char* bottomToTop[] = {"Background", "Menu", "StandInHud", "Pause", "Settings", "HowToPlay"};
    int last = -1;
    for (const char* name : bottomToTop) {
        Transform* t = Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(DrawIndex(t, canvas), last) << name;
        last = DrawIndex(t, canvas);
    }
}

}  // namespace
