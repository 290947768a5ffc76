/*
 * Steps the start-up scene frame by frame and checks when it gives way to the game scene and how
 * far the bar is filled. The fixture's fields feed the controller through callbacks, so a test
 * sets them, calls Start() and then counts or runs frames. Expected frame numbers come from adding
 * up the runner's frame time in the way the controller does. The last test leaves the controller
 * out and drives the bar alone.
 */
#include "core/LoadingController.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

// The start-up scene with a bar and a consent popup, and a game scene to go to.
class LoadingControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The lambda runs when the scene is loaded, so popupOpen must be set before Start(). The
        // SDK fields are read through callbacks instead and can still change while the scene runs.
        engine::SceneManager::Register("Startup", [this](engine::Scene&) {
            auto* frame = engine::RectTransform::Create("Bar");
            frame->SetSizeDelta({800, 40});
            auto* fill = engine::RectTransform::Create("Fill", frame);
            popup = engine::GameObject::Create("Consent");
            popup->SetActive(popupOpen);
            auto* go = engine::GameObject::Create("Loading");
            controller = go->AddComponent<LoadingController>();
            controller->sceneName = "__Gameplay";
            controller->fill_image = fill->gameObject()->AddComponent<UISlicedProgress>();
            controller->plovikkit_gdpr_ui = popup;
            controller->sdkProgress = [this] { return sdkProgress; };
            controller->sdkInitialized = [this] { return sdkReady; };
            controller->sdkWaitSeconds = [this] { return sdkWait; };
            controller->sdkGivenUp = [this] { ++givenUp; };
            bar = controller->fill_image;
        });
        engine::SceneManager::Register("__Gameplay", [](engine::Scene&) {});
    }

    void Start() { engine::SceneManager::LoadSceneNow("Startup"); }
    bool InGame() const { return engine::SceneManager::GetActiveScene()->name() == "__Gameplay"; }
    // Frames until the game scene is active.
    int FramesToSwitch(int limit = 2000) {
        // Counting starts at 1, so 1 means the very next frame switched. The result is -1 when the
        // limit passes without a switch.
        for (int frame = 1; frame <= limit; ++frame) {
            runner->Step();
            if (InGame()) return frame;
        }
        return -1;
    }

    // The first frame whose summed frame times (in float, as the controller
    // adds them) reach the limit.
    int FrameReaching(float limit, bool strictly) const {
        float sum = 0;
        // Sixtieths of a second added in float can land just below or above a whole second.
        // Repeating the sum gives the exact frame, where seconds times 60 could be one off.
        for (int frame = 1;; ++frame) {
            sum += runner->delta();
            if (strictly ? sum > limit : sum >= limit) return frame;
        }
    }

    engine::Ref<LoadingController> controller;
    engine::Ref<UISlicedProgress> bar;
    engine::GameObject* popup = nullptr;
    bool popupOpen = false;
    float sdkProgress = 1;
    // The defaults describe a ready SDK with full progress, so a test changes only the condition
    // it is about.
    bool sdkReady = true;
    float sdkWait = 5;
    int givenUp = 0;
};

TEST_F(LoadingControllerTest, WithEverythingReadyItSwitchesOnceTwoSecondsHavePassed) {
    Start();
    // The switch is allowed in the first frame with 2 s elapsed; the scene is swapped in that frame.
    const int expected = FrameReaching(2.f, false);
    EXPECT_NEAR(expected, 120, 1);
    EXPECT_EQ(FramesToSwitch(), expected);
    EXPECT_EQ(engine::FrameRate::target(), 60);
}

TEST_F(LoadingControllerTest, TheBarFillsFromSceneSdkAndTimeAndIsFullEarly) {
    sdkProgress = 0.4f;
    Start();
    runner->Step();
    // First frame: scene 0 (read before the load advanced), SDK 0.4, no time yet.
    EXPECT_NEAR(bar->GetFill(), 0.4f * 0.34f, 1e-5f);
    EXPECT_NEAR(bar->barRect->sizeDelta().x, 800 * 0.4f * 0.34f, 1e-2f);
    sdkProgress = 1;
    runner->RunSeconds(1.2f);
    // The bar is full after about 1.2 s, while the switch still waits for the two seconds to pass.
    EXPECT_FLOAT_EQ(bar->GetFill(), 1.f);
    EXPECT_FLOAT_EQ(bar->barRect->sizeDelta().x, 800.f);
    EXPECT_FALSE(InGame());
}

TEST_F(LoadingControllerTest, AnSdkThatNeverStartsIsWaitedForFiveSeconds) {
    sdkReady = false;
    sdkProgress = 0.6f;
    Start();
    const int frames = FramesToSwitch();
    // The wait must exceed 5 s.
    EXPECT_NEAR(frames, 300, 1);
    EXPECT_EQ(frames, FrameReaching(5.f, true));
}

TEST_F(LoadingControllerTest, ALongerConfigurationTimeOutLengthensTheWaitAndTheSdkIsToldWhenItEnds) {
    // Waits of 3 and 5 both end at the five-second minimum, while 12 and 61 run to their own
    // length. The callback adds to the same counter in each pass, so it is reset before each
    // start.
    for (float wait : {3.f, 5.f, 12.f, 61.f}) {
        SCOPED_TRACE(wait);
        sdkReady = false;
        sdkWait = wait;
        givenUp = 0;
        Start();
        // A wait of 61 s takes about 3660 frames, more than the default limit of 2000.
        const int frames = FramesToSwitch(10000);
        // Never shorter than the scene's own five seconds.
        EXPECT_EQ(frames, FrameReaching(std::max(wait, 5.f), true));
        EXPECT_EQ(givenUp, 1);
    }
    sdkReady = true;
    givenUp = 0;
    Start();
    FramesToSwitch();
    EXPECT_EQ(givenUp, 0) << "a ready SDK is not given up on";
}

TEST_F(LoadingControllerTest, AnOpenConsentPopupHoldsTheSwitchUntilItCloses) {
    popupOpen = true;
    Start();
    // Ten seconds is well past the two-second minimum and the SDK is ready, so only the popup can
    // be holding the switch.
    runner->RunSeconds(10);
    EXPECT_FALSE(InGame());
    EXPECT_TRUE(controller->loading());
    popup->SetActive(false);
    EXPECT_EQ(FramesToSwitch(5), 1);
}

TEST_F(LoadingControllerTest, SliceBarKeepsTheValueButClampsTheWidth) {
    LoadEmptyScene();
    auto* parent = engine::RectTransform::Create("Parent");
    parent->SetSizeDelta({500, 30});
    auto* fill = engine::RectTransform::Create("Fill", parent);
    auto* slice = fill->gameObject()->AddComponent<UISlicedProgress>();
    slice->SetFill(1.5f);
    EXPECT_FLOAT_EQ(slice->GetFill(), 1.5f);
    // The width stops at the parent's 500 although the stored value stays 1.5. A negative value
    // gives width 0, not a negative size.
    EXPECT_EQ(fill->sizeDelta(), engine::Vec2(500, 30));
    slice->SetFill(-0.2f);
    EXPECT_EQ(fill->sizeDelta(), engine::Vec2(0, 30));
}

}  // namespace
