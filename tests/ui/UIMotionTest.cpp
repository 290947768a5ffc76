// The tween motion components: when they start, what they move and how, how
// they loop, and what enabling and disabling do to them.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIFadeAnim.h"
#include "ui/UIMoveAnim.h"
#include "ui/UIMoveBlik.h"
#include "ui/UINoThanksFade.h"
#include "ui/UIScaleAnim.h"
#include "ui/UIScaleVectorAnim.h"
#include "ui/UIUpDownAnim.h"
#include "ui/YoYoButton.h"

using engine::Ease;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

namespace {

class UIMotionTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
    }
    // The cast is unchecked, so this and Y() need an element built on a rect transform, as Make
    // does; the test with a plain object avoids both.
    static RectTransform* Rect(engine::Component* c) { return static_cast<RectTransform*>(c->transform()); }
    static float Y(engine::Component* c) { return Rect(c)->anchoredPosition().y; }
    static float ScaleX(engine::Component* c) { return c->transform()->localScale().x; }
    template <class T>
    T* WithGroup(const std::function<void(T&)>& configure = {}) {
        // Make runs this while the object is inactive, so the canvas group is there before the
        // element wakes, and configure can already set its alpha.
        return Make<T>([&](T& e) {
            e.gameObject()->template AddComponent<engine::CanvasGroup>();
            if (configure) configure(e);
        });
    }
    static engine::CanvasGroup* Group(engine::Component* c) { return c->GetComponent<engine::CanvasGroup>(); }

    // Counts an element's start and completion events.
    struct Events {
        int starts = 0, completes = 0;
        void Watch(UIElement& e) {
            // The listeners hold a pointer to this Events object, so it has to stay in place for
            // as long as the element may still fire.
            e.OnStart.AddListener([this] { ++starts; });
            e.OnComplete.AddListener([this] { ++completes; });
        }
    };
};

TEST_F(UIMotionTest, EveryElementStartsWithTheSharedDefaults) {
    // Passing false for activate keeps the objects inactive, so the fields are read before waking
    // or playing could change them.
    std::vector<UIElement*> all = {Make<UIMoveAnim>({}, false),     Make<UIMoveBlik>({}, false),
                                   Make<UINoThanksFade>({}, false), Make<UIUpDownAnim>({}, false),
                                   Make<UIScaleAnim>({}, false),    Make<UIScaleVectorAnim>({}, false),
                                   Make<UIFadeAnim>({}, false)};
    for (UIElement* e : all) {
        EXPECT_FLOAT_EQ(e->time, 0.25f);
        EXPECT_FLOAT_EQ(e->delay, 0.f);
        EXPECT_EQ(e->easing, Ease::InOutSine);
        EXPECT_TRUE(e->autoplay && e->autokill && e->timescaleIndependant && e->killOnDisable);
    }
}

TEST_F(UIMotionTest, AnElementSlidesInOnceWhenEnabledAndIsFreedAfterwards) {
    Events events;
    auto* move = Make<UIMoveAnim>([&](UIMoveAnim& m) {
        m.moveFrom = {0, -500};
        m.moveTo = {0, 0};
        events.Watch(m);
    });
    // Enabling puts the element at moveFrom at once, before a frame has run, so it does not flash
    // at its resting place.
    EXPECT_FLOAT_EQ(Y(move), -500);
    EXPECT_TRUE(move->currentTween.IsActive());
    // Half of the default 0.25 s. The symmetric easing would stand near -250 there; the wide
    // bounds leave room for frame steps.
    Seconds(0.125f);
    EXPECT_GT(Y(move), -400);
    EXPECT_LT(Y(move), -100);
    // 0.325 s in total, past the end of the slide.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(Y(move), 0);
    EXPECT_EQ(events.starts, 1);
    EXPECT_EQ(events.completes, 1);
    EXPECT_FALSE(move->currentTween.IsActive());  // auto-killed
}

TEST_F(UIMotionTest, RealTimeElementsMoveWhileTheGameIsPausedAndGameTimeOnesWait) {
    // At scale 0 game time stands still, so the tween that follows it must not move, while the
    // real-time one finishes.
    engine::Time::SetTimeScale(0);
    auto* real = Make<UIMoveAnim>([](UIMoveAnim& m) { m.moveFrom = {0, -100}; });
    auto* game = Make<UIMoveAnim>([](UIMoveAnim& m) {
        m.moveFrom = {0, -100};
        m.timescaleIndependant = false;
    });
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(real), 0);
    EXPECT_FLOAT_EQ(Y(game), -100);
    engine::Time::SetTimeScale(1);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(game), 0);
}

TEST_F(UIMotionTest, DisablingHalfWayStopsWhereItStandsAndEnablingSlidesToThatPoint) {
    Events events;
    auto* move = Make<UIMoveAnim>([&](UIMoveAnim& m) {
        m.moveFrom = {0, -500};
        m.moveToInitial = true;  // placed at (0, 0)
        m.easing = Ease::Linear;
        events.Watch(m);
    });
    EXPECT_FLOAT_EQ(Y(move), -500);
    Seconds(0.125f);
    const float halfWay = Y(move);
    // A linear slide covers 500 units in 0.25 s, or 2000 a second, so the margin of 40 allows for
    // 0.02 s of frame rounding.
    EXPECT_NEAR(halfWay, -250, 40);
    move->gameObject()->SetActive(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(move), halfWay);
    EXPECT_EQ(events.completes, 0);
    EXPECT_FALSE(move->currentTween.IsActive());

    // With moveToInitial, each enabling takes the current position as the new moveTo before
    // jumping to moveFrom. After a stop at about -250 the slide therefore ends there and no longer
    // at 0.
    move->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Y(move), -500);
    EXPECT_FLOAT_EQ(move->moveTo.y, halfWay);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(move), halfWay);
    EXPECT_EQ(events.completes, 1);
}

TEST_F(UIMotionTest, DelaysAddUpAndAYoyoSecondRunPlaysTheTimelineBackwards) {
    Events events;
    auto* move = Make<UIMoveAnim>([&](UIMoveAnim& m) {
        m.moveFrom = {0, -100};
        m.easing = Ease::Linear;
        m.initialDelay = 0.5f;
        m.delay = 0.2f;
        // The delay of 0.2 s comes once, before OnStart; the 0.5 s pause and the 0.25 s slide
        // belong to the loop. The first run ends at 0.2 + 0.75 = 0.95 s. The second plays
        // backwards, sliding until 1.2 s and pausing until 1.7 s, so completion falls between the
        // last two checks.
        m.loopCount = 2;
        events.Watch(m);
    });
    Seconds(0.15f);
    EXPECT_EQ(events.starts, 0);
    Seconds(0.1f);  // 0.25 s
    EXPECT_EQ(events.starts, 1);
    Seconds(0.4f);  // 0.65 s: still in the pause
    EXPECT_NEAR(Y(move), -100, 1e-3);
    Seconds(0.15f);  // 0.8 s: moving
    EXPECT_GT(Y(move), -100);
    EXPECT_LT(Y(move), 0);
    Seconds(0.15f);  // 0.95 s: arrived
    EXPECT_NEAR(Y(move), 0, 1e-3);
    Seconds(0.15f);  // 1.1 s: the slide back comes first
    EXPECT_LT(Y(move), 0);
    EXPECT_GT(Y(move), -100);
    Seconds(0.15f);  // 1.25 s: back, then the pause
    EXPECT_NEAR(Y(move), -100, 1e-3);
    Seconds(0.4f);  // 1.65 s
    EXPECT_EQ(events.completes, 0);
    Seconds(0.1f);  // 1.75 s: done
    EXPECT_EQ(events.completes, 1);
    EXPECT_NEAR(Y(move), -100, 1e-3);
}

TEST_F(UIMotionTest, UnsetEasingMeansTheLibrarysDefault) {
    // Unset is not handed on as an easing of its own; the tween ends up with whatever the tween
    // library uses by default.
    auto* move = Make<UIMoveAnim>([](UIMoveAnim& m) { m.easing = Ease::Unset; });
    EXPECT_EQ(move->currentTween.GetEase(), engine::tween::DefaultEase());
    auto* scale = Make<UIScaleAnim>();
    EXPECT_EQ(scale->currentTween.GetEase(), Ease::InOutSine);
}

TEST_F(UIMotionTest, AnElementWithoutAutoplayWaitsForPlay) {
    auto* move = Make<UIMoveAnim>([](UIMoveAnim& m) {
        m.autoplay = false;
        m.moveFrom = {0, -100};
    });
    Seconds(0.5f);
    // Without autoplay not even the jump to moveFrom happens on enabling; it comes with the Play
    // call below.
    EXPECT_FLOAT_EQ(Y(move), 0);
    EXPECT_FALSE(move->currentTween.IsActive());
    move->Play(true);
    EXPECT_FLOAT_EQ(Y(move), -100);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(move), 0);
}

TEST_F(UIMotionTest, BlikPeeksOutHoldsGoesOnAndStartsAgainForEver) {
    Events events;
    auto* blik = Make<UIMoveBlik>([&](UIMoveBlik& b) {
        b.easing = Ease::Linear;
        b.moveFrom = {0, 0};
        b.moveTo = {0, 100};
        // A cycle takes 1.5 s: 0.25 s to moveTo, about 1 s of holding, and 0.25 s on to moveTo2.
        // At 1.45 s the element is near 260, and at 1.55 s, 0.05 s into the next cycle, near 20.
        b.moveTo2 = {0, 300};
        events.Watch(b);
    });
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Y(blik), 100);
    Seconds(0.9f);  // 1.2 s: still holding
    EXPECT_FLOAT_EQ(Y(blik), 100);
    Seconds(0.25f);  // 1.45 s: on its way
    EXPECT_GT(Y(blik), 100);
    Seconds(0.1f);  // 1.55 s: a new cycle from moveFrom
    EXPECT_LT(Y(blik), 100);
    Seconds(1.5f * 4);
    // Looping again does not repeat OnStart, and an endless tween does not reach OnComplete, so a
    // caller cannot wait for this element to finish.
    EXPECT_EQ(events.starts, 1);
    EXPECT_EQ(events.completes, 0);
    EXPECT_TRUE(blik->currentTween.IsActive());
}

TEST_F(UIMotionTest, NoThanksTakesTapsOnlyAfterItsTime) {
    Events events;
    auto* fade = WithGroup<UINoThanksFade>([&](UINoThanksFade& f) { events.Watch(f); });
    EXPECT_FALSE(Group(fade)->interactable());
    EXPECT_FLOAT_EQ(Group(fade)->alpha(), 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Group(fade)->alpha(), 1);
    // Being fully visible is not enough: the fade is over by 0.5 s, but taps are let through only
    // around 1 s, between the checks at 0.95 s and 1.05 s, together with OnComplete.
    EXPECT_FALSE(Group(fade)->interactable());
    Seconds(0.45f);
    EXPECT_FALSE(Group(fade)->interactable());
    EXPECT_EQ(events.completes, 0);
    Seconds(0.1f);
    EXPECT_TRUE(Group(fade)->interactable());
    EXPECT_EQ(events.completes, 1);
}

TEST_F(UIMotionTest, NoThanksKilledEarlyStaysUntappableUntilTheNextBuild) {
    auto* fade = WithGroup<UINoThanksFade>([](UINoThanksFade& f) {
        f.useCurrentlySetAsFinal = true;
        // Set before waking, because the build reads the group's alpha as finalAlpha and then
        // starts the fade.
        f.gameObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0.6f);
    });
    EXPECT_FLOAT_EQ(fade->finalAlpha, 0.6f);
    Seconds(0.5f);
    // Disabling kills the tween, and with it the step at its end that makes the group
    // interactable. The second of waiting shows that no late step still does it.
    fade->gameObject()->SetActive(false);
    Seconds(1);
    EXPECT_FALSE(Group(fade)->interactable());
}

TEST_F(UIMotionTest, UpDownBobsEndlesslyWithoutEvents) {
    Events events;
    auto* bob = Make<UIUpDownAnim>([&](UIUpDownAnim& u) {
        u.moveFrom = {0, -10};
        u.moveTo = {0, 20};
        events.Watch(u);
    });
    EXPECT_FLOAT_EQ(Y(bob), -10);
    Seconds(0.25f);
    // Here moveTo is an offset and not a target: -10 + 20 = 10.
    EXPECT_FLOAT_EQ(Y(bob), 10);  // relative: start plus moveTo
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Y(bob), -10);
    Seconds(5);
    EXPECT_EQ(events.starts + events.completes, 0);
    // The tween stays the rect's: killing the rect's tweens stops it.
    EXPECT_EQ(engine::tween::Kill(Rect(bob)), 1);
}

TEST_F(UIMotionTest, UpDownKeptAcrossDisablingOrRestartedFromWhereItStood) {
    auto* kept = Make<UIUpDownAnim>([](UIUpDownAnim& u) {
        u.killOnDisable = false;
        u.moveTo = {0, 20};
    });
    // A copy of the handle; comparing with it later tells a kept tween from a new one that looks
    // the same.
    const engine::Tween first = kept->currentTween;
    Seconds(0.1f);
    kept->gameObject()->SetActive(false);
    kept->gameObject()->SetActive(true);
    EXPECT_TRUE(kept->currentTween == first);
    EXPECT_TRUE(first.IsActive());

    auto* fresh = Make<UIUpDownAnim>([](UIUpDownAnim& u) {
        u.moveFrom = {0, 5};
        u.moveTo = {0, 20};
    });
    Seconds(0.1f);
    const float stood = Y(fresh);
    fresh->gameObject()->SetActive(false);
    fresh->gameObject()->SetActive(true);
    // moveFrom is an offset too, added to wherever the element stood when it was disabled. The bob
    // then tops out at stood + 5 + 20, so restarting in mid-bob shifts the whole range.
    EXPECT_FLOAT_EQ(Y(fresh), stood + 5);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Y(fresh), stood + 25);
}

TEST_F(UIMotionTest, UpDownWithoutLoopMovesOnceAndAFinishedTweenStillCountsAsHeld) {
    auto* once = Make<UIUpDownAnim>([](UIUpDownAnim& u) {
        u.loop = false;
        u.moveTo = {0, 20};
    });
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(once), 20);
    // The finished tween is still held, so this Play builds no new one. A rebuild would add the
    // relative 20 again and end at 40.
    once->Play(false);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Y(once), 20);
}

TEST_F(UIMotionTest, ScaleWithoutInstantSetKeepsItsScaleThroughTheDelay) {
    Events events;
    auto* scale = Make<UIScaleAnim>([&](UIScaleAnim& s) {
        // The start value of 0.2 is applied when the tween begins after the delay, so the scale
        // drops from 1 to near 0.2 at 0.5 s and reaches 2 at 0.75 s.
        s.instantSet = false;
        s.delay = 0.5f;
        s.start = 0.2f;
        s.end = 2;
        events.Watch(s);
    });
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(ScaleX(scale), 1);
    Seconds(0.1f);
    EXPECT_LT(ScaleX(scale), 1);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(ScaleX(scale), 2);
    EXPECT_EQ(events.completes, 1);

    auto* instant = Make<UIScaleAnim>([](UIScaleAnim& s) { s.delay = 0.5f; });
    // By default the start scale, here 0, is applied on enabling, so the element is hidden during
    // its delay.
    EXPECT_FLOAT_EQ(ScaleX(instant), 0);
}

TEST_F(UIMotionTest, FadeToTheCurrentAlphaFadesOnlyAsFarAsItHadCome) {
    auto* fade = WithGroup<UIFadeAnim>([](UIFadeAnim& f) {
        f.useCurrentlySetAsFinal = true;
        f.easing = Ease::Linear;
    });
    EXPECT_FLOAT_EQ(Group(fade)->alpha(), 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Group(fade)->alpha(), 1);

    // The first fade had finished, so this restart reads 1 as its goal again; it is the next
    // interruption that lowers it.
    fade->gameObject()->SetActive(false);
    fade->gameObject()->SetActive(true);
    Seconds(0.1f);
    fade->gameObject()->SetActive(false);
    // About 0.1 / 0.25 = 0.4 of the way. The next enabling takes this value as finalAlpha, so an
    // interrupted fade does not return to 1 by itself.
    const float reached = Group(fade)->alpha();
    EXPECT_GT(reached, 0.1f);
    EXPECT_LT(reached, 0.9f);
    fade->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(fade->finalAlpha, reached);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Group(fade)->alpha(), reached);
}

TEST_F(UIMotionTest, ScaleVectorRestsThePulseWhileItScalesAndResumesIt) {
    Events events;
    YoYoButton* pulse = nullptr;
    auto* scale = Make<UIScaleVectorAnim>([&](UIScaleVectorAnim& s) {
        s.checkYoyo = true;
        s.endScale = {2, 2, 2};
        // Added while the object is inactive, because with checkYoyo the element looks for the
        // pulse when it builds its tween.
        pulse = s.gameObject()->AddComponent<YoYoButton>();
        pulse->playOnEnable = false;
        events.Watch(s);
    });
    EXPECT_FALSE(pulse->playing);
    Seconds(0.1f);
    EXPECT_FALSE(pulse->playing);
    EXPECT_GT(ScaleX(scale), 0.5f);  // on its way from the pulse's rest scale
    Seconds(0.15f);
    // The pulse runs after the scaling although playOnEnable is false: it is the scale element
    // that starts it here.
    EXPECT_TRUE(pulse->playing);
    EXPECT_EQ(events.completes, 1);
    // The pulse runs again: it owns the transform's tween and swings near its rest scale.
    EXPECT_TRUE(engine::tween::IsTweening(scale->transform()));
    // The scaling ended at 2, but the resumed pulse sets the scale back around its rest value of
    // 1, so endScale does not last.
    EXPECT_GE(ScaleX(scale), 1);
    EXPECT_LE(ScaleX(scale), 1.05f);
}

TEST_F(UIMotionTest, ScaleVectorStartsFromItsStartScale) {
    auto* scale = Make<UIScaleVectorAnim>([](UIScaleVectorAnim& s) {
        s.startScale = {0.5f, 0.5f, 0.5f};
        // Three different values show that every axis runs to its own end.
        s.endScale = {1, 2, 3};
    });
    EXPECT_FLOAT_EQ(ScaleX(scale), 0.5f);
    Seconds(0.5f);
    EXPECT_EQ(scale->transform()->localScale(), Vec3(1, 2, 3));
}

TEST_F(UIMotionTest, AMissingComponentIsLoggedAndNothingMoves) {
    // Built by hand because Make would give it a rect transform. It is inactive while moveFrom is
    // set, so the check runs on the SetActive below.
    auto* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    auto* move = plain->AddComponent<UIMoveAnim>();
    move->moveFrom = {0, -100};
    plain->SetActive(true);
    EXPECT_TRUE(Logged("UIMoveAnim on \"Plain\" needs a rect transform"));
    EXPECT_FALSE(move->currentTween.IsActive());

    // Made without WithGroup, so there is no canvas group whose alpha could be faded.
    auto* fade = Make<UIFadeAnim>();
    EXPECT_TRUE(Logged("needs a canvas group"));
    EXPECT_FALSE(fade->currentTween.IsActive());
    auto* vector = Make<UIScaleVectorAnim>([](UIScaleVectorAnim& s) {
        s.checkYoyo = true;
        // Neither the usual 1 nor the start scale, so a change by the failed build would show up
        // in the last check.
        s.transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    });
    EXPECT_TRUE(Logged("needs a YoYoButton"));
    EXPECT_FALSE(vector->currentTween.IsActive());
    Seconds(0.5f);
    EXPECT_EQ(vector->transform()->localScale(), Vec3(0.8f, 0.8f, 0.8f));  // not left at startScale 0
}

TEST_F(UIMotionTest, APlainElementBuildsNothing) {
    auto* plain = Make<UIElement>();
    // The base class has no motion of its own, so Play must cope with there being no tween and
    // leave the handle inactive.
    plain->Play(true);
    EXPECT_FALSE(plain->currentTween.IsActive());
    Seconds(0.1f);
}

}  // namespace
