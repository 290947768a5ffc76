// The help card in the game scene as the game composes it: it opens over the
// menu, draws above it, takes every tap meant for what is under it, and the
// back key closes it.
#include <gtest/gtest.h>

#include "core/SaveData.h"
#include "tests/scenes/GameSceneFixture.h"

namespace {

using engine::Transform;

class HelpCardTest : public scenes_test::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        LoadGame();
    }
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
    EXPECT_GT(DrawIndex(card), DrawIndex(menu));
    EXPECT_GT(DrawIndex(card), DrawIndex(Find("Hud"))) << "over the corner buttons too";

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
    const char* bottomToTop[] = {"Background", "Menu", "Hud", "Pause", "Settings", "HowToPlay"};
    int last = -1;
    for (const char* name : bottomToTop) {
        Transform* t = Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(DrawIndex(t), last) << name;
        last = DrawIndex(t);
    }
}

}  // namespace
