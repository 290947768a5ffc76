// The studio in the game scene with its crowd at the foot of the backdrop, the
// twinkling lights and the scrolling light curtain, mid-cheer after a won
// stage; kept as a reference picture under tests/data/screens
// (QS_UPDATE_REFERENCES=1 writes a new one; look at it before keeping it).
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/SaveData.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "tests/scenes/GameSceneFrames.h"
#include "ui/FPSDisplay.h"

namespace {

class StudioAudienceFrameTest : public scenes_test::GameSceneFramesTest {
protected:
    void SetUp() override {
        GameSceneFramesTest::SetUp();
        engine::Random::InitState(29);
        OpenOffscreen(360, 640);
        if (HasFatalFailure()) return;
        LoadGame();
    }
};

TEST_F(StudioAudienceFrameTest, TheCrowdCheersAfterAWonStage) {
    EXPECT_FALSE(FPSDisplay::IsShown());
    engine::Transform* audience = Find("Background/Audience");
    ASSERT_NE(audience, nullptr);
    EXPECT_EQ(audience->childCount(), 18);
    GameEvents::onStageCompleted.Invoke(true);
    runner->RunSeconds(0.4f);
    ExpectFramePathMatches("screens/studio_audience.png");
}

TEST_F(StudioAudienceFrameTest, TheFrameRateLabelShowsWhenSwitchedOn) {
    engine::Transform* label = Find("FPS");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->gameObject()->activeSelf());
    FPSDisplay::SetShown(true);
    runner->RunSeconds(0.5f);
    EXPECT_TRUE(FPSDisplay::IsShown());
    const std::string text = label->gameObject()->GetComponent<engine::Text>()->text();
    EXPECT_NE(text.find(" ms ("), std::string::npos) << text;
    EXPECT_NE(text.find(" fps)"), std::string::npos) << text;
    FPSDisplay::SetShown(false);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

}  // namespace
