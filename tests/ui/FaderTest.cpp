// Screen faders and the studio backdrop: the level-start fade, the restart
// transition, the endless fade loop, single instances across scene loads and
// the flashes that follow the match.
#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "core/RemoteConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/UIFixture.h"
#include "ui/Fader.h"
#include "ui/UIBackground.h"
#include "ui/UIFadeLoop.h"
#include "ui/UIFader.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

// Builds overlays for either fader type and reads their opacity. Time is advanced by hand, so each
// expected alpha follows from the seconds played.
class FaderTest : public ui_test::UITest {
protected:
    // A root overlay with a group and an image, as the game composes the faders.
    template <class T>
    static T* MakeOverlay(const std::string& name) {
        // The scope lasts until the function returns, so it also covers the assignment of img.
        engine::BuildScope scope;
        auto* canvas = engine::Canvas::Create(name);
        canvas->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* image =
            engine::RectTransform::Create("Overlay", canvas->transform())->gameObject()->AddComponent<engine::Image>();
        auto* c = canvas->gameObject()->AddComponent<T>();
        // For other types if constexpr drops this assignment, so T needs no img member.
        if constexpr (std::is_same_v<T, UIFader>) c->img = image;
        return c;
    }
    static float Alpha(Fader* f) { return f->canvasGroup->alpha(); }
};

// FadeIn first holds for the given 0.25 s, then clears in another 0.25 s. At 0.4 s the alpha is 1
// - 0.15 / 0.25 = 0.4, and at 0.5 s it reaches 0 and the callback runs once.
TEST_F(FaderTest, TheLevelStartStaysOpaqueAQuarterSecondThenClearsLinearly) {
    Fader* fader = MakeOverlay<Fader>("Fader");
    EXPECT_EQ(Fader::Instance.get(), fader);
    int done = 0;
    fader->SetAlpha(1);
    fader->FadeIn(0.25f, [&] { ++done; });
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(fader), 1);
    Seconds(0.15f);  // 0.4 s: 0.15 s into the clearing
    EXPECT_NEAR(Alpha(fader), 0.4f, 1e-3);
    EXPECT_EQ(done, 0);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Alpha(fader), 0);
    EXPECT_EQ(done, 1);
}

// The second fade begins at its own 0.2, not at the value the first had reached. The replaced fade
// must not call its callback, even long after it would have ended.
TEST_F(FaderTest, ASecondFadeStopsTheFirstAndStartsFromItsOwnValue) {
    Fader* fader = MakeOverlay<Fader>("Fader");
    int firstDone = 0;
    fader->DOFade(
        0, 1, [&] { ++firstDone; }, 0, 1, engine::Ease::Linear);
    Seconds(0.5f);
    fader->DOFade(0.2f, 0.4f, nullptr, 0, 1, engine::Ease::Linear);
    EXPECT_FLOAT_EQ(Alpha(fader), 0.2f);
    Seconds(2);
    EXPECT_FLOAT_EQ(Alpha(fader), 0.4f);
    EXPECT_EQ(firstDone, 0);
}

// The callback runs inside FadeIn itself, with no frame stepped, so code that waits for the fade
// still goes on when there is nothing to fade.
TEST_F(FaderTest, AFaderWithoutGroupIsLoggedAndStillReportsItsFadeDone) {
    Fader* fader = GameObject::Create("Bare")->AddComponent<Fader>();
    EXPECT_TRUE(Logged("no canvas group"));
    int done = 0;
    fader->SetAlpha(1);
    fader->FadeIn(0.25f, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

// Scenes whose builder brings a fader and a restart fader along, like the game scene.
class FaderSceneTest : public FaderTest {
protected:
    void SetUp() override {
        // Calls EngineTest's SetUp directly and so skips the steps UITest adds; the scene and its
        // overlays come from the builder registered below.
        EngineTest::SetUp();
        SceneManager::Register("Level", [](engine::Scene&) {
            MakeOverlay<Fader>("Fader");
            MakeOverlay<UIFader>("UIFader");
        });
        SceneManager::LoadSceneNow("Level");
        // Added after the first load, so sceneChanges counts later loads and starts at 0 in every
        // test.
        changes = SceneManager::activeSceneChanged().Add([this](engine::Scene&, engine::Scene&) { ++sceneChanges; });
    }
    void TearDown() override {
        // The listener captures this, so it goes before the base class tears the engine down.
        SceneManager::activeSceneChanged().Remove(changes);
        FaderTest::TearDown();
    }
    int sceneChanges = 0;
    engine::ListenerId changes = 0;
};

// Loading "Level" again runs its builder again, which creates a second fader of each type. The
// first ones must survive as Instance and the new ones must go.
TEST_F(FaderSceneTest, CopiesBroughtByAReloadedSceneDestroyThemselves) {
    Fader* fader = Fader::Instance.get();
    UIFader* restart = UIFader::Instance.get();
    ASSERT_TRUE(fader && restart);
    // LoadScene does not switch at once as LoadSceneNow does; the steps after it give the load and
    // the removal of the copies time to happen.
    SceneManager::LoadScene("Level");
    runner->Step();
    runner->Step();
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_EQ(Fader::Instance.get(), fader);
    EXPECT_EQ(UIFader::Instance.get(), restart);
    int faders = 0;
    // Both scenes are searched, so a leftover copy is counted wherever it or the survivor lives.
    for (auto* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->GetComponent<Fader>()) ++faders;
    EXPECT_EQ(faders, 1);
}

// Time scale 0 shows that the fade ignores scaled time. After 142 frames the overlay looks almost
// opaque, yet alpha is still below 1 and no reload has been asked for; the next frame crosses that
// limit.
TEST_F(FaderSceneTest, RestartFaderRestartsOnThe143rdFrameWhateverTheTimeScale) {
    UIFader* restart = UIFader::Instance.get();
    engine::Time::SetTimeScale(0);
    restart->Begin();
    runner->RunFrames(142);
    EXPECT_EQ(sceneChanges, 0);
    EXPECT_LT(restart->alpha, 1);
    EXPECT_GT(restart->img->color().a, 0.99f);
    runner->Step();  // the 143rd frame asks for the reload, done at its end
    EXPECT_GE(restart->alpha, 1);
    EXPECT_EQ(sceneChanges, 1);
    EXPECT_TRUE(restart->fadingIn);
    runner->Step();  // the first frame of the new scene clears the overlay
    EXPECT_FALSE(restart->start);
    EXPECT_FLOAT_EQ(restart->img->color().a, 0);
    // 200 frames are more than the 143 a restart takes, so a fade that wrongly began again would
    // show up as a second scene change.
    runner->RunFrames(200);
    EXPECT_EQ(sceneChanges, 1);
}

// FadeIn is called without Begin, so no reload is due: one step must take the overlay to
// fadeColor, clear start and leave the scene alone.
TEST_F(FaderSceneTest, ClearingWithNoRestartPendingTakesOneFrame) {
    UIFader* restart = UIFader::Instance.get();
    restart->fadeColor = engine::Color(1, 1, 1, 0);
    restart->FadeIn();
    runner->Step();
    EXPECT_FALSE(restart->start);
    EXPECT_EQ(restart->img->color(), engine::Color(1, 1, 1, 0));
    EXPECT_EQ(sceneChanges, 0);
}

class FadeLoopTest : public FaderTest {
protected:
    void SetUp() override {
        FaderTest::SetUp();
        MakeCanvas();
    }
};

// Each pass fades from 0 to 1 in 0.5 s, holds at full alpha for the gap, then jumps back to 0. The
// test measures those holds in frames and expects the random gap to be chosen once and reused.
TEST_F(FadeLoopTest, EveryPassHoldsTheSameRandomGap) {
    auto* loop = Make<UIFadeLoop>([](UIFadeLoop& f) {
        f.gameObject()->AddComponent<engine::CanvasGroup>();
        f.time = 0.5f;
        f.loopType = engine::LoopType::Restart;
        f.useRepeatedDelay = true;
    });
    auto* group = loop->canvasGroup.get();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // Frames spent fully faded in, pass by pass.
    std::vector<int> holds;
    int hold = 0;
    // Six seconds are enough: a pass lasts at most 0.5 + 0.65 = 1.15 s, so at least five fit and
    // four holds are complete.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        runner->Step();
        if (group->alpha() >= 0.999f) {
            ++hold;
        } else if (hold > 0) {
            // A hold is stored when the alpha drops again, so one cut off by the end of the loop
            // is left out of the comparison.
            holds.push_back(hold);
            hold = 0;
        }
    }
    ASSERT_GE(holds.size(), 4u);
    const int first = holds.front();
    // The gap lies between 0.35 and 0.65 s, which is 21 to 39 frames at 60 per second, with one
    // frame of slack on either side.
    EXPECT_GE(first, 0.35f * 60 - 1);
    EXPECT_LE(first, 0.65f * 60 + 1);
    // A gap need not be a whole number of frames, so passes may differ by one.
    for (int h : holds) EXPECT_NEAR(h, first, 1);
}

// With no CanvasGroup the loop drives the image's own alpha. loopType is left at its default,
// which goes back and forth: 0 after 0.5 s and 1 again after 1 s.
TEST_F(FadeLoopTest, WithoutAGroupTheImageFadesBackAndForth) {
    auto* loop = Make<UIFadeLoop>([](UIFadeLoop& f) {
        f.gameObject()->AddComponent<engine::Image>();
        f.time = 0.5f;
        f.fadeFrom = 1;
        f.fadeTo = 0;
    });
    auto* image = loop->image.get();
    ASSERT_NE(image, nullptr);
    Seconds(0.5f);
    EXPECT_NEAR(image->color().a, 0, 1e-3);
    Seconds(0.5f);
    EXPECT_NEAR(image->color().a, 1, 1e-3);
}

class BackgroundTest : public FadeLoopTest {
protected:
    UIBackground* MakeBackground() {
        // The three parts are created on the canvas and assigned within Make's callback, before
        // the background is handed to the test.
        return Make<UIBackground>([this](UIBackground& b) {
            b.audience = engine::RectTransform::Create("Audience", canvas->transform())->gameObject();
            b.platform = engine::RectTransform::Create("Platform", canvas->transform())->gameObject();
            b.flashes = engine::RectTransform::Create("Flashes", canvas->transform())
                            ->gameObject()
                            ->AddComponent<engine::CanvasGroup>();
        });
    }
    static float Flash(UIBackground* b) { return b->flashes->alpha(); }
};

// Events are raised by hand, and 0.2 s is enough for each change of the flashes to finish.
TEST_F(BackgroundTest, FlashesLightOnWonStagesAndLevelsAndDimOnTheNextStage) {
    UIBackground* background = MakeBackground();
    EXPECT_FLOAT_EQ(Flash(background), 0);
    EXPECT_TRUE(background->audience->activeSelf());
    EXPECT_TRUE(background->platform->activeSelf());

    GameEvents::onStageCompleted.Invoke(false);  // either side scoring lights them
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Flash(background), 1);
    GameEvents::onModeStarted.Invoke(HintMode::Question);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Flash(background), 0);
    // Raised while the flashes are dark, so a failed level that wrongly lit them would be seen.
    GameEvents::onLevelFailed.Invoke();
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Flash(background), 0);
    GameEvents::onLevelCompleted.Invoke();
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Flash(background), 1);

    // The events are static and outlive the object, so a deactivated background must have taken
    // its handlers off all three.
    background->gameObject()->SetActive(false);
    EXPECT_EQ(GameEvents::onModeStarted.Count(), 0u);
    EXPECT_EQ(GameEvents::onStageCompleted.Count(), 0u);
    EXPECT_EQ(GameEvents::onLevelCompleted.Count(), 0u);
}

TEST_F(BackgroundTest, RemoteSwitchesHideTheAudienceWithItsFlashesAndThePlatform) {
    // The switches are set before the background is built, so it starts with both parts turned
    // off.
    RemoteConfig::OverrideForTests().background_audience_enabled = 0;
    RemoteConfig::OverrideForTests().fancy_stage_enabled = 0;
    UIBackground* background = MakeBackground();
    EXPECT_FALSE(background->audience->activeSelf());
    EXPECT_FALSE(background->platform->activeSelf());
    GameEvents::onStageCompleted.Invoke(true);
    GameEvents::onLevelCompleted.Invoke();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Flash(background), 0);
    // With the audience off the background does not listen for won stages at all, which is why the
    // events above leave the flashes at 0.
    EXPECT_EQ(GameEvents::onStageCompleted.Count(), 0u);
}

}  // namespace
