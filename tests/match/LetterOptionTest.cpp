/*
 * Puts hand-built LetterOption buttons through toggles, right and wrong picks, Kill, Explode and
 * destruction, and reads the outcome from their material, letter, pooled marker and tween count.
 * MakeOption supplies a fully wired button under one board, a test calls it as the game would, and
 * Seconds then lets time pass so that tweens, physics and delayed calls can act. The buttons share
 * one material and take their markers from two pools in GameRefs::resources, so a test can see
 * whether one button disturbs another. Waits are chosen to fall just before or just after a moment
 * the option must keep.
 */
#include "match/LetterOption.h"

#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UIFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

class LetterOptionTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        // Both templates are bare rects, enough for a marker that is only placed, scaled and
        // hidden. They are registered, named in the resources and given a trash bin before
        // ResetPools, so whatever the reset reads is already this test's own.
        engine::Templates::Register("Good", [](GameObject& root) { root.AddComponent<RectTransform>(); });
        engine::Templates::Register("Bad", [](GameObject& root) { root.AddComponent<RectTransform>(); });
        GameResources* resources = GameRefs::resources.get();
        resources->letter_good = engine::Template{"Good"};
        resources->letter_bad = engine::Template{"Bad"};
        GameRefs::hudTrashBin = trashBin;
        resources->ResetPools();
        board = RectTransform::Create("Board", canvas->transform());
        board->SetSizeDelta({900, 400});
        // One material for all buttons, with the effect at 0. A toggle that wrote to it directly
        // would show on the other buttons and in the shared value itself.
        shared = std::make_shared<engine::UIMaterial>("Option");
        shared->SetFloat(LetterOption::kEffectAmount, 0);
    }

    // A button as the option template has it: image, letter label, marker point.
    LetterOption* MakeOption(const char* letter = "A", engine::Vec2 position = {0, 0}) {
        auto* root = RectTransform::Create("Option", board);
        root->SetAnchoredPosition(position);
        root->SetSizeDelta({150, 150});
        auto* image = root->gameObject()->AddComponent<engine::Image>();
        image->SetMaterial(shared);
        auto* labelRect = RectTransform::Create("Letter", root);
        labelRect->SetSizeDelta({150, 150});
        auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
        label->SetText(letter);
        label->SetColor(kOn);
        auto* markerRect = RectTransform::Create("Marker", root);
        markerRect->SetAnchoredPosition({50, 50});
        // The component goes on last and its fields are filled afterwards, so the option can't
        // rely on them while it is being added, only from the first call a test makes.
        auto* option = root->gameObject()->AddComponent<LetterOption>();
        option->img = image;
        option->text = label;
        option->letter = labelRect;
        option->marker = markerRect->gameObject();
        option->textColorOn = kOn;
        option->textColorOff = kOff;
        return option;
    }

    // The fallback of -1 lies outside the 0 to 1 the tests expect, so a material that lacks the
    // property can't pass for a lit or a dimmed button.
    static float Effect(const LetterOption* o) { return o->img->material()->GetFloat(LetterOption::kEffectAmount, -1); }
    static GameObject* Pooled(const LetterPool& pool, int i) {
        return pool.objects()[static_cast<std::size_t>(i)].get();
    }
    const LetterPool& corrects() const { return GameRefs::resources->corrects; }
    const LetterPool& wrongs() const { return GameRefs::resources->wrongs; }

    // The two colours differ in alpha alone, 1 against 0.35, which is why the tests compare
    // nothing but alpha.
    static constexpr Color kOn{0.2f, 0.1f, 0.4f, 1};
    static constexpr Color kOff{0.2f, 0.1f, 0.4f, 0.35f};
    RectTransform* board = nullptr;
    engine::UIMaterialPtr shared;
};

TEST_F(LetterOptionTest, ToggleDimsAndLightsTheButtonOnItsOwnSingleCopyOfTheMaterial) {
    LetterOption* a = MakeOption("A");
    LetterOption* b = MakeOption("B");
    a->Toggle(false);
    // Held by value, so this variable is itself one of the owners counted further down.
    const engine::UIMaterialPtr own = a->img->material();
    EXPECT_NE(own, shared);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Effect(a), 1);
    EXPECT_NEAR(a->text->color().a, kOff.a, 1e-4f);
    EXPECT_FLOAT_EQ(Effect(b), 0);  // the other button kept its look

    // Ten toggles with no frame between them: i = 0 switches on, i = 9 switches off. The end state
    // must follow the last call, however many fades were begun before it.
    for (int i = 0; i < 10; ++i) a->Toggle(i % 2 == 0);
    EXPECT_EQ(a->img->material(), own);  // no pile of copies
    Seconds(0.3f);
    EXPECT_EQ(own.use_count(), 3);  // the image, the option and this test, nothing else
    EXPECT_FLOAT_EQ(Effect(a), 1);  // the last toggle was off
    a->Toggle(true);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Effect(a), 0);
    EXPECT_NEAR(a->text->color().a, kOn.a, 1e-4f);
    EXPECT_FLOAT_EQ(shared->GetFloat(LetterOption::kEffectAmount), 0);

    b->Toggle(false);
    EXPECT_NE(b->img->material(), own);
    EXPECT_EQ(a->ReturnText(), "A");
}

TEST_F(LetterOptionTest, ACorrectPickJumpsSpinsAndVanishesBesideTheCorrectMarker) {
    LetterOption* option = MakeOption();
    // Dimmed first, so that the effect stands at 1 when the pick comes. The 0 checked at the end
    // can then only come from the pick lighting the button again.
    option->Toggle(false);
    Seconds(0.3f);
    option->OnSelection(true);
    EXPECT_FALSE(option->active);
    EXPECT_FALSE(option->img->raycastTarget());
    GameObject* marker = Pooled(corrects(), 0);
    EXPECT_EQ(option->feedbackObject.get(), marker);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(glm::distance(marker->transform()->position(), option->marker->transform()->position()), 0, 1e-3f);

    // Half a second in, the letter is at its height of 100 and enlarged. After 0.5 + 0.55 = 1.05 s
    // the whole jump must be over, with the scale at 0 and the sequence no longer active.
    Seconds(0.5f);
    engine::Transform* letter = option->letter.get();
    EXPECT_NEAR(letter->localPosition().y, 100, 0.5f);
    EXPECT_GT(letter->localScale().x, 1.0f);
    Seconds(0.55f);
    EXPECT_NEAR(letter->localScale().x, 0, 1e-4f);
    EXPECT_FALSE(option->correctSequence.IsActive());
    EXPECT_FLOAT_EQ(Effect(option), 0);  // shown in full colour

    // Retired: toggles and explosions change nothing any more.
    option->Toggle(false);
    option->Explode();
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Effect(option), 0);
    EXPECT_EQ(letter->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(LetterOptionTest, AWrongPickDropsTheLetterWhichHidesFiveRealSecondsLaterEvenWhilePausedAndItsMarkGoesOnKill) {
    LetterOption* option = MakeOption();
    option->OnSelection(false);
    auto* body = option->letter->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(option->feedbackObject.get(), Pooled(wrongs(), 0)) << "kept, so that it leaves with the board";
    EXPECT_TRUE(Pooled(wrongs(), 0)->activeSelf());
    EXPECT_FALSE(Pooled(corrects(), 0)->activeSelf());
    Seconds(0.05f);                     // a fixed step or two
    // The bound is 3.5 and not 4 because gravity has already worked on the body during the wait.
    EXPECT_GE(body->velocity.y, 3.5f);  // the upward impulse of 4 to 5
    EXPECT_LE(std::abs(body->velocity.x), 0.75f);

    // With the scale at 0 only real time goes on. The checks fall at 0.05 + 4.9 = 4.95 s and at
    // 5.15 s, either side of the five seconds; a delay in scaled time would still be waiting at
    // the second one.
    GameCore::SetTimeScale(0);
    Seconds(4.9f);
    EXPECT_TRUE(option->letter->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(option->letter->gameObject()->activeSelf());

    GameCore::SetTimeScale(1);
    option->Kill();  // the stage's end: no jump to cut short, the mark shrinks away
    Seconds(0.3f);
    EXPECT_FALSE(option->letter->gameObject()->activeSelf());
    EXPECT_FALSE(Pooled(wrongs(), 0)->activeSelf());
}

TEST_F(LetterOptionTest, KillInMidJumpExplodesTheLetterAndAfterTheJumpOnlyShrinksTheMarker) {
    LetterOption* early = MakeOption("A");
    LetterOption* late = MakeOption("B", {200, 0});
    late->OnSelection(true);
    // 1.1 s outlasts the jump, so the late option has finished before the early one is picked. At
    // the kill the late pick is 1.5 s old and the early one 0.4 s, still in the air.
    Seconds(1.1f);
    early->OnSelection(true);
    Seconds(0.4f);

    early->Kill();
    late->Kill();
    EXPECT_NE(early->letter->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(early->active);
    EXPECT_EQ(late->letter->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
    Seconds(0.3f);
    EXPECT_FALSE(early->feedbackObject->activeSelf());
    EXPECT_FALSE(late->feedbackObject->activeSelf());
    EXPECT_NEAR(late->feedbackObject->transform()->localScale().x, 0, 1e-4f);
}

TEST_F(LetterOptionTest, TheFourthCorrectPickTakesTheFirstMarkerAgain) {
    std::vector<GameObject*> taken;
    // No option is killed between the picks, so the first marker is still in use when the fourth
    // pick claims it. The pool hands it over instead of growing, and it must be showing again
    // afterwards.
    for (int i = 0; i < 4; ++i) {
        LetterOption* option = MakeOption();
        option->OnSelection(true);
        taken.push_back(option->feedbackObject.get());
    }
    EXPECT_EQ(taken[3], taken[0]);
    EXPECT_NE(taken[1], taken[0]);
    EXPECT_NE(taken[2], taken[1]);
    EXPECT_TRUE(taken[0]->activeSelf());
}

TEST_F(LetterOptionTest, ExplodeBlowsTheLetterAwayFromTheBoardOnce) {
    // At x = 300 the letter is clearly right of the board's centre, so "away" means a positive x
    // velocity.
    LetterOption* option = MakeOption("A", {300, 0});
    runner->Step();  // the board is laid out
    option->Explode();
    auto* body = option->letter->gameObject()->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(option->active);
    Seconds(0.05f);
    EXPECT_GT(body->velocity.x, 0);  // away from the board's centre
    Seconds(0.6f);
    const float scale = option->letter->localScale().x;
    EXPECT_GE(scale, 0.75f);
    EXPECT_LE(scale, 1.f);

    // Long fallen out of sight, it is hidden, and physics stops moving it.
    Seconds(4.3f);
    // 0.05 + 0.6 + 4.3 = 4.95 s after the explosion the letter is still active; 0.2 s later, past
    // five seconds, it must be hidden.
    EXPECT_TRUE(option->letter->gameObject()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(option->letter->gameObject()->activeSelf());
    const engine::Vec3 gone = option->letter->position();
    Seconds(0.5f);
    EXPECT_EQ(option->letter->position(), gone);

    // An inactive letter is left alone.
    LetterOption* hidden = MakeOption("B");
    hidden->letter->gameObject()->SetActive(false);
    // Explode must neither retire this option nor add a body: active stays true, unlike for the
    // visible letter above.
    hidden->Explode();
    EXPECT_TRUE(hidden->active);
    EXPECT_EQ(hidden->letter->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(LetterOptionTest, NothingTheOptionStartedOutlivesIt) {
    // A baseline rather than zero, so tweens that were running before the options existed don't
    // upset the comparison.
    const int before = engine::tween::ActiveCount();
    LetterOption* wrong = MakeOption("A");
    LetterOption* right = MakeOption("B");
    wrong->Toggle(false);
    right->Toggle(false);
    wrong->OnSelection(false);  // a 5 s delayed call and the material tweens
    right->OnSelection(true);   // the jump
    runner->Step();
    EXPECT_GT(engine::tween::ActiveCount(), before);
    // This reference keeps the material alive past the option, so its address still belongs to it
    // when IsTweening is asked about it below.
    engine::UIMaterialPtr material = wrong->ownMaterial();
    // Both options are children of the board and go with it. The step that follows gives the
    // destruction a frame to take effect before tweens are counted.
    GameObject::Destroy(board->gameObject());
    runner->Step();
    EXPECT_EQ(engine::tween::ActiveCount(), before);
    EXPECT_FALSE(engine::tween::IsTweening(material.get()));
    Seconds(6);  // the delayed call never comes back to a dead option
}

}  // namespace
