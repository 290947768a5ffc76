// The what's-missing clue through the clue base: the picture built from its
// parts with one hidden, the pointers, the silhouette, the reveal, the
// caption and the switch-off.
#include "clue/WhatsMissingHint.h"

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "tests/clue/PictureClueFixture.h"

namespace clue_test {
namespace {

class WhatsMissingHintTest : public PictureClueTest {
protected:
    // Each call makes its own sprite, so parts that look alike can still be told apart by
    // comparing sprites.
    static engine::SpritePtr Blank(const char* name) {
        return engine::Sprite::Create(name, engine::Texture::Solid(name, 64, 64, engine::Color::White()));
    }
    static WhatsMissingHintData Scene(int arrows = 2) {
        WhatsMissingHintData r;
        r.answer = "NOSE";
        r.background = Blank("face");
        r.parts = {Blank("eyes"), Blank("nose"), Blank("mouth")};
        // An index into the parts, counted from 0: 1 picks the nose, which becomes child 1 of the
        // part holder.
        r.missingPartId = 1;
        for (int i = 0; i < arrows; ++i) {
            ArrowInfo a;
            a.position = {40.f * static_cast<float>(i), -20, 0};
            // A quarter turn about z, with w last: sin 45° and cos 45° are both 0.7071068. The
            // first test compares it with Euler(0, 0, 90).
            a.rotation = {0, 0, 0.7071068f, 0.7071068f};
            r.arrowInfos.push_back(a);
        }
        return r;
    }
    WhatsMissingHint* CreateClue(const WhatsMissingHintData& record = Scene()) {
        return Create<WhatsMissingHint>(HintMode::WhatsMissing, record);
    }
    // The fallback of -1 lies outside the range of a real alpha, so a missing property can't pass
    // for an invisible part.
    static float Alpha(const WhatsMissingHint& h) {
        return h.missingMaterial()->GetFloat(WhatsMissingHint::kAlpha, -1);
    }
    static float Tint(const WhatsMissingHint& h) {
        return h.missingMaterial()->GetFloat(WhatsMissingHint::kTintStrength, -1);
    }
    static Transform* Arrow(const WhatsMissingHint& h, int i) { return h.arrowHolder->GetChild(i); }
};

TEST_F(WhatsMissingHintTest, ThePictureStandsWithItsPartHiddenAndTheScreenSwitchesOn) {
    const WhatsMissingHintData record = Scene();
    WhatsMissingHint* hint = CreateClue(record);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(Plays("modeWhatsMissingAppear"), 1);
    EXPECT_EQ(hint->baseImage->sprite(), record.background);
    EXPECT_TRUE(hint->baseImage->preserveAspect());
    ASSERT_EQ(hint->partHolder->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(hint->partHolder->GetChild(i)->gameObject()->GetComponent<Image>()->sprite(),
                  record.parts[static_cast<std::size_t>(i)]);
    ASSERT_EQ(hint->missingPart(), hint->partHolder->GetChild(1)->gameObject()->GetComponent<Image>());
    // The hidden part is built like its neighbours and keeps its sprite; only the alpha in its
    // material makes it invisible.
    EXPECT_FLOAT_EQ(Alpha(*hint), 0);
    // The steps and the reveal write to this material. Without a copy they would change the shared
    // one as well.
    EXPECT_NE(hint->missingMaterial(), hint->hiddenPartMat);  // its own copy
    ASSERT_EQ(hint->arrowHolder->childCount(), 2);
    EXPECT_EQ(Arrow(*hint, 1)->localPosition(), Vec3(40, -20, 0));
    EXPECT_NEAR(engine::math::Angle(Arrow(*hint, 1)->localRotation(), engine::math::Euler(0, 0, 90)), 0, 0.01f);
    // The pointers exist from the start but are scaled to nothing until the first step.
    EXPECT_EQ(Arrow(*hint, 0)->localScale(), Vec3(0, 0, 0));

    EXPECT_FALSE(hint->tvLight->gameObject()->activeSelf());
    Seconds(0.4f);
    EXPECT_TRUE(hint->tvLight->gameObject()->activeSelf());
    Seconds(0.4f);
    EXPECT_NEAR(hint->imageMask->sizeDelta().x, 640, 0.01f);
    EXPECT_NEAR(hint->imageMask->sizeDelta().y, 600, 0.01f);
    Seconds(3);
    // 3.8 s have passed by now, enough for three letters. Comparing just the first three keeps the
    // check valid if a fourth has appeared.
    EXPECT_EQ(hint->suggestion->text().substr(0, 3), "WHA");  // a character a second
}

TEST_F(WhatsMissingHintTest, PointersThenASilhouetteThenThePartInFullColour) {
    WhatsMissingHint* hint = CreateClue();
    Seconds(1);
    hint->NextHint();  // the pointers
    Seconds(0.3f);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(Arrow(*hint, i)->localScale().x, 1, 1e-3f);
    // The bob moves the pointer's child and not the pointer, which keeps the position from its
    // record. Two readings 0.4 s apart must differ, and the swing stays within 5 units.
    const float bobA = Arrow(*hint, 0)->GetChild(0)->localPosition().x;
    Seconds(0.4f);
    EXPECT_NE(Arrow(*hint, 0)->GetChild(0)->localPosition().x, bobA);
    EXPECT_LE(std::abs(Arrow(*hint, 0)->GetChild(0)->localPosition().x), 5 + 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(*hint), 0);  // the part is still invisible

    hint->NextHint();  // the silhouette: dark, pulsing between 0 and 0.2
    EXPECT_FLOAT_EQ(Tint(*hint), 1);
    EXPECT_EQ(hint->missingMaterial()->GetColor(WhatsMissingHint::kTint), engine::Color(0, 0, 0, 1));
    // Both start at the opposite end of the range, so the first frame replaces them.
    float lo = 1, hi = 0;
    // 120 frames are two seconds of pulsing. Sampled frames may miss the exact turning points,
    // hence the slack at 0.02 and 0.18, while the upper limit of 0.2 is held tightly.
    for (int frame = 0; frame < 120; ++frame) {
        runner->Step();
        lo = std::min(lo, Alpha(*hint));
        hi = std::max(hi, Alpha(*hint));
    }
    EXPECT_LT(lo, 0.02f);
    EXPECT_GT(hi, 0.18f);
    EXPECT_LE(hi, 0.2f + 1e-4f);
    EXPECT_TRUE(hint->pulseTween().IsActive());

    hint->NextHint();  // later steps change nothing
    // The counter starts at 1 and moves on with each of the three steps, even the one that changes
    // nothing.
    EXPECT_EQ(hint->stepCounter(), 4);
    EXPECT_FLOAT_EQ(Tint(*hint), 1);

    hint->QuickReveal();
    EXPECT_TRUE(hint->IsRevealed);
    // The pulse has to stop before the part fades in, since both drive the same alpha and the
    // pulse would pull it back to 0.2 or less.
    EXPECT_FALSE(hint->pulseTween().IsActive());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Arrow(*hint, i)->localScale(), Vec3(0, 0, 0));
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Alpha(*hint), 1);
    // Alpha and tint run at different speeds: at 0.25 s the part is opaque but still dark, and at
    // 1.05 s its own colours are back.
    EXPECT_GT(Tint(*hint), 0.3f);  // the tint takes a second to go
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(Tint(*hint), 0);
    // The image's own alpha is separate from the material's, and the part shows in full only with
    // both at 1.
    EXPECT_EQ(hint->missingPart()->color().a, 1);
}

TEST_F(WhatsMissingHintTest, RevealingBeforeAnyStepFadesThePartInFromInvisible) {
    WhatsMissingHint* hint = CreateClue(Scene(0));
    Seconds(0.5f);
    hint->NextHint();  // no arrows: only the caption's fade is scheduled
    // The reveal follows with no frame in between, so the fade starts from alpha 0 and must be
    // part of the way at 0.1 s.
    hint->QuickReveal();
    Seconds(0.1f);
    EXPECT_GT(Alpha(*hint), 0);
    EXPECT_LT(Alpha(*hint), 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(Alpha(*hint), 1);
    EXPECT_FLOAT_EQ(Tint(*hint), 0);
    // The caption fades once its delay has passed.
    Seconds(config().whats_missing_text_fade_out_delay);
    // The step fades the text's own colour, whereas the first guess, tested below, fades the
    // canvas group. The two alphas have to be checked separately.
    EXPECT_NEAR(hint->suggestion->color().a, 0, 1e-3f);
}

TEST_F(WhatsMissingHintTest, TheFirstGuessFadesTheCaptionAfterItsDelay) {
    WhatsMissingHint* hint = CreateClue();
    Seconds(1);
    GameEvents::onFirstGuess.Invoke();
    auto* group = hint->suggestion->GetComponent<engine::CanvasGroup>();
    // Stops 0.1 s short of the delay, where nothing may have faded yet. The next wait ends 0.4 s
    // after it, when the fade must be complete.
    Seconds(config().whats_missing_text_fade_out_delay - 0.1f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    Seconds(0.5f);
    EXPECT_NEAR(group->alpha(), 0, 1e-3f);

    // A disabled clue no longer listens.
    group->SetAlpha(1);
    hint->gameObject()->SetActive(false);
    GameEvents::onFirstGuess.Invoke();
    hint->gameObject()->SetActive(true);
    Seconds(config().whats_missing_text_fade_out_delay + 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(WhatsMissingHintTest, HidingSwitchesTheScreenOffAndLiftsTheClueWithoutASound) {
    const int before = engine::tween::ActiveCount();
    WhatsMissingHint* hint = CreateClue();
    Seconds(1);
    hint->NextHint();
    hint->NextHint();
    host->StartCoroutine(hint->FinalReveal());
    Seconds(0.1f);
    auto* rect = static_cast<RectTransform*>(hint->transform());
    // Read before hiding starts, as the distance lifted is measured in heights of the clue.
    const float height = rect->rect().height;
    bool done = false;
    // The clue and the flag are passed as parameters because a coroutine copies these into its
    // frame. Captures would belong to the temporary lambda, which is gone before the coroutine
    // resumes.
    host->StartCoroutine([](WhatsMissingHint* h, bool* flag) -> engine::Routine {
        co_await h->Hide();
        *flag = true;
    }(hint, &done));
    // Hide must finish between 0.45 s and 0.55 s, and whoever awaits it resumes only after that.
    Seconds(0.45f);
    EXPECT_FALSE(done);
    Seconds(0.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(rect->anchoredPosition().y, 1.35f * height, 1e-3f);
    EXPECT_NEAR(hint->imageMask->sizeDelta().x, 0, 1e-3f);
    EXPECT_EQ(Plays("whooshOut"), 0);

    // The endless sways, bobs and pulse end with the clue.
    DestroyClue(hint);
    // Checked with no frame in between: destroying the clue must end its tweens at once.
    EXPECT_EQ(engine::tween::ActiveCount(), before);
}

}  // namespace
}  // namespace clue_test
