// Button feedback: shrinking while pressed with its sounds, the endless pulse,
// and the blinking timer bar with its beeps.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/UIFixture.h"
#include "ui/ButtonScale.h"
#include "ui/UIBlinker.h"
#include "ui/YoYoButton.h"

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

// Drives the components with stepped frames and checks scales, tweens and counted sound plays.
// Tests that need precise control call ScaleDown and ScaleBack directly instead of going through
// the pointer.
class ButtonFeedbackTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = engine::Canvas::Create("Canvas");  // overlay: canvas units are screen pixels
        UseSilentSounds();
    }

    // A 200 x 200 button in the middle of the screen with a ButtonScale.
    ButtonScale* MakeButton(const std::function<void(ButtonScale&)>& configure = {}) {
        return Make<ButtonScale>([&](ButtonScale& b) {
            static_cast<engine::RectTransform*>(b.transform())->SetSizeDelta({200, 200});
            b.gameObject()->AddComponent<engine::Image>();
            b.gameObject()->AddComponent<engine::Button>();
            // Runs last, so configure can already find the Image and the Button and change them.
            if (configure) configure(b);
        });
    }
    // The middle of the button, which covers 440 to 640 across and 860 to 1060 down.
    static constexpr Vec2 kCentre{540, 960};
    static Vec3 Scale(engine::Component* c) { return c->transform()->localScale(); }
};

// Takes the whole route through pointer input; each Step lets the runner deliver the event queued
// before it. The press plays preclick alone, and the click sound waits for the release.
TEST_F(ButtonFeedbackTest, APressShrinksTheButtonAndTheReleaseRestoresIt) {
    ButtonScale* button = MakeButton();
    runner->Step();
    runner->PointerDown(kCentre);
    runner->Step();
    EXPECT_EQ(Scale(button), Vec3(0.9f));
    EXPECT_EQ(Plays("preclick"), 1);
    EXPECT_EQ(Plays("click"), 0);
    runner->PointerUp(kCentre);
    runner->Step();
    EXPECT_EQ(Scale(button), Vec3(1));
    EXPECT_EQ(Plays("click"), 1);
}

// Each case blocks the press in a different way. ScaleDown must then neither shrink nor play
// preclick, while ScaleBack still plays click.
TEST_F(ButtonFeedbackTest, AButtonThatCannotBePressedKeepsItsSizeButStillClicksOnRelease) {
    struct Case {
        const char* what;
        std::function<void(ButtonScale&)> lock;
    };
    const Case cases[] = {
        {"not interactable", [](ButtonScale& b) { b.GetComponent<engine::Button>()->SetInteractable(false); }},
        {"button disabled", [](ButtonScale& b) { b.GetComponent<engine::Button>()->SetEnabled(false); }},
        {"group forbids it",
         [](ButtonScale& b) { b.gameObject()->AddComponent<engine::CanvasGroup>()->SetInteractable(false); }},
    };
    int clicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonScale* button = MakeButton(c.lock);
        // A scale other than 1 shows that ScaleBack leaves the size alone; resetting it to a
        // default of 1 would be noticed.
        button->transform()->SetLocalScale(Vec3(1.5f));
        button->ScaleDown();
        EXPECT_EQ(Scale(button), Vec3(1.5f));
        button->ScaleBack();
        EXPECT_EQ(Scale(button), Vec3(1.5f));
        // Plays are counted over the whole test, so the expected number rises 1, 2, 3 with the
        // cases.
        EXPECT_EQ(Plays("click"), ++clicks);
        engine::GameObject::DestroyImmediate(button->gameObject());
    }
    EXPECT_EQ(Plays("preclick"), 0);
}

// With content_sprite set, the factor applies to that object's own scale: 2 * 0.9 = 1.8, and the
// release returns it to 2, not to 1. The button itself stays at 1.
TEST_F(ButtonFeedbackTest, OnlyTheChosenContentShrinks) {
    ButtonScale* button = MakeButton();
    auto* content = engine::RectTransform::Create("Content", button->transform());
    content->SetLocalScale(Vec3(2));
    button->content_sprite = content->gameObject();
    button->ScaleDown();
    EXPECT_EQ(Scale(button), Vec3(1));
    EXPECT_EQ(content->localScale(), Vec3(1.8f));
    button->ScaleBack();
    EXPECT_EQ(content->localScale(), Vec3(2));
}

TEST_F(ButtonFeedbackTest, WithoutASoundTableTheButtonStillShrinks) {
    GameRefs::sounds = nullptr;
    ButtonScale* button = MakeButton();
    button->ScaleDown();
    EXPECT_EQ(Scale(button), Vec3(0.9f));
    button->ScaleBack();
    EXPECT_EQ(Scale(button), Vec3(1));
    // The second gap to survive: the table is back but has no preclick entry.
    sounds->preclick.reset();
    GameRefs::sounds = sounds.get();
    button->ScaleDown();
    EXPECT_EQ(Scale(button), Vec3(0.9f));
}

TEST_F(ButtonFeedbackTest, PulseSwingsToItsAmountAndBackInRealTimeAndStartsOnce) {
    // With scaled time stopped, any movement below proves that the pulse runs on unscaled time.
    engine::Time::SetTimeScale(0);
    YoYoButton* pulse = Make<YoYoButton>();
    EXPECT_TRUE(pulse->playing);
    // The pulse is already playing, so this call must not stack a second tween on the transform.
    pulse->Play();
    Seconds(0.4f);
    EXPECT_NEAR(Scale(pulse).x, 1.05f, 1e-4);
    Seconds(0.4f);
    EXPECT_NEAR(Scale(pulse).x, 1.f, 1e-4);
    // One second in, the pulse is halfway through its second swing outwards, so Stop has a visible
    // offset to undo.
    Seconds(0.2f);
    EXPECT_GT(Scale(pulse).x, 1.01f);
    pulse->Stop();
    EXPECT_EQ(Scale(pulse), Vec3(1));
    EXPECT_FALSE(pulse->playing);
    EXPECT_FALSE(engine::tween::IsTweening(pulse->transform()));
    // The second Play found the first running: only one pulse was ever started.
    pulse->Play();
    EXPECT_EQ(engine::tween::Kill(pulse->transform()), 1);
}

// By default amount is the scale to reach, not a factor: the pulse swings from 2 down to 1.05, not
// up to 2.1. With relative set it is added to the rest scale, so 2 + 0.5 gives 2.5.
TEST_F(ButtonFeedbackTest, ANewRestScaleMakesThePulseSwingFromIt) {
    // Without playOnEnable no pulse has started from scale 1 before the new rest scale is given.
    YoYoButton* pulse = Make<YoYoButton>([](YoYoButton& y) { y.playOnEnable = false; });
    pulse->SetInitialScaleAndPlay(Vec3(2));
    EXPECT_EQ(Scale(pulse), Vec3(2));
    Seconds(0.4f);
    EXPECT_NEAR(Scale(pulse).x, 1.05f, 1e-4);

    YoYoButton* relative = Make<YoYoButton>([](YoYoButton& y) {
        y.relative = true;
        y.amount = 0.5f;
        y.transform()->SetLocalScale(Vec3(2));
    });
    Seconds(0.4f);
    EXPECT_NEAR(Scale(relative).x, 2.5f, 1e-4);
}

// Deactivating the object in mid-swing must restore the scale as well as end the tween. A later
// Play on the inactive object leaves playing false and starts no tween.
TEST_F(ButtonFeedbackTest, DisablingStopsThePulseAndAnInactivePulseCannotPlay) {
    YoYoButton* pulse = Make<YoYoButton>();
    Seconds(0.2f);
    pulse->gameObject()->SetActive(false);
    EXPECT_FALSE(pulse->playing);
    EXPECT_EQ(Scale(pulse), Vec3(1));
    pulse->Play();
    EXPECT_FALSE(pulse->playing);
    EXPECT_FALSE(engine::tween::IsTweening(pulse->transform()));
}

// The image's own colour differs from the blink colours, so a test can tell whether it was put
// back. Linear easing makes values between the ends easy to predict.
class BlinkerTest : public ButtonFeedbackTest {
protected:
    void SetUp() override {
        ButtonFeedbackTest::SetUp();
        blinker = Make<UIBlinker>([](UIBlinker& b) {
            b.gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
            b.easing = engine::Ease::Linear;
        });
    }
    Color Shown() const { return blinker->Img()->color(); }
    UIBlinker* blinker = nullptr;
};

// Green falls from 1 to 0 in 0.5 s, so it is 0.5 after 0.25 s. A beep comes at each end of a
// swing: at 0.5, 1, 1.5 and 2 s, four in the two seconds played.
TEST_F(BlinkerTest, BlinksBetweenItsColoursAndBeepsAtEveryChange) {
    blinker->Blink();
    EXPECT_EQ(Shown(), Color(1, 1, 1, 1));
    EXPECT_TRUE(blinker->IsActive());
    Seconds(0.25f);
    EXPECT_NEAR(Shown().g, 0.5f, 1e-3);
    EXPECT_EQ(Plays("timerBeep"), 0);
    Seconds(0.25f);
    EXPECT_NEAR(Shown().g, 0.f, 1e-3);
    EXPECT_EQ(Plays("timerBeep"), 1);
    Seconds(0.5f);
    EXPECT_NEAR(Shown().g, 1.f, 1e-3);
    Seconds(1.f);
    EXPECT_EQ(Plays("timerBeep"), 4);
}

TEST_F(BlinkerTest, EveryEndPutsTheImagesOwnColourBack) {
    blinker->Blink();
    Seconds(0.3f);
    blinker->Blink();  // restarts: one blink runs
    // Kill returns how many tweens it ended, so 1 shows that the restart replaced the first blink.
    // Killing the tween from outside must restore the colour just as Stop does.
    EXPECT_EQ(engine::tween::Kill(blinker->Img()), 1);
    EXPECT_EQ(Shown(), Color(0.2f, 0.4f, 0.6f, 1));

    blinker->Blink();
    Seconds(0.3f);
    blinker->Stop();
    EXPECT_EQ(Shown(), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_FALSE(blinker->IsActive());
    Seconds(1);
    // Both blinks ended after 0.3 s, before the first change at 0.5 s, and nothing may beep once
    // stopped.
    EXPECT_EQ(Plays("timerBeep"), 0);
}

// Stop may write the saved colour back just when a blink is running; otherwise it would overwrite
// the green set here.
TEST_F(BlinkerTest, StoppingAnIdleBlinkerChangesNothing) {
    blinker->Img()->SetColor(Color(0, 1, 0, 1));  // changed after the colour was saved
    blinker->Stop();
    EXPECT_EQ(Shown(), Color(0, 1, 0, 1));
}

TEST_F(BlinkerTest, ABlinkerWithoutAnImageIsLoggedAndDoesNothing) {
    UIBlinker* bare = Make<UIBlinker>();
    bare->Blink();
    bare->Stop();
    EXPECT_FALSE(bare->IsActive());
    EXPECT_TRUE(Logged("UIBlinker on \"Element\" needs an image"));
}

}  // namespace
