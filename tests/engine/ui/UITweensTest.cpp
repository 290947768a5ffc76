/*
 * Runs the tween shortcuts for interface elements on the fixture's canvas and samples them midway
 * and after their end. Linear easing makes the midway values predictable, and the tolerances allow
 * for time advancing in whole frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/UITweens.h"
#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

TEST_F(UITest, ShortcutsMoveSizeAndFadeElements) {
    RectTransform* rt = Box("Panel", root, {0, -500}, {100, 100});
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    Image* img = rt->gameObject()->AddComponent<Image>();
    tween::AnchorPosY(rt, 0, 1).SetEase(Ease::Linear);
    tween::SizeDelta(rt, {300, 50}, 1).SetEase(Ease::Linear);
    tween::Fade(group, 0, 1).SetEase(Ease::Linear);
    tween::ToColor(img, Color(1, 0, 0, 1), 1).SetEase(Ease::Linear);
    tween::FillAmount(img, 0, 1).SetEase(Ease::Linear);
    runner->RunSeconds(0.5f);
    // Half of the way from -500 to 0. The slack of 15 is 3 percent of the distance, as is 6 for
    // the width going from 100 to 300.
    EXPECT_NEAR(rt->anchoredPosition().y, -250, 15);
    EXPECT_EQ(rt->anchoredPosition().x, 0);
    EXPECT_NEAR(rt->sizeDelta().x, 200, 6);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.03f);
    EXPECT_NEAR(img->color().g, 0.5f, 0.03f);
    runner->RunSeconds(0.6f);
    // At 1.1 seconds the tweens are over and must have landed exactly on their targets, hence no
    // tolerance.
    EXPECT_EQ(rt->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(rt->sizeDelta(), Vec2(300, 50));
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(img->fillAmount(), 0);
    EXPECT_FALSE(tween::IsTweening(rt));

    tween::AnchorPosX(rt, 500, 1);
    GameObject::Destroy(rt->gameObject());
    runner->RunSeconds(0.2f);  // the tween dies with its element
    EXPECT_FALSE(tween::IsTweening(rt));
}

TEST_F(UITest, MaterialTweenTargetsTheMaterialCopy) {
    Image* a = ImageBox("A", root);
    a->SetMaterial(std::make_shared<UIMaterial>("Button"));
    UIMaterialPtr shared = a->material();
    // The tween runs on the copy, so the material it was copied from must not even gain the
    // property.
    UIMaterialPtr own = a->CopyMaterial();
    tween::MaterialFloat(own, "_EffectAmount", 1, 0.25f);
    EXPECT_TRUE(tween::IsTweening(own.get()));
    runner->RunSeconds(0.4f);
    EXPECT_EQ(own->GetFloat("_EffectAmount"), 1.f);
    EXPECT_FALSE(shared->HasProperty("_EffectAmount"));
}

TEST_F(UITest, TypingRevealsCharactersWithoutTypingTags) {
    Text* t = Box("Question", root, {0, 0}, {800, 200})->gameObject()->AddComponent<Text>();
    const std::string sentence = "A <color=red>RED</color> ____ bird";  // 15 shown characters
    // Speed-based, 15 means characters per second, so this sentence takes one second.
    tween::TypeText(t, sentence, 15).SetSpeedBased().SetEase(Ease::Linear);
    // The whole text, tags included, is set at once; only the number of visible characters grows.
    EXPECT_EQ(t->text(), sentence);
    EXPECT_EQ(t->visibleCharacterCount(), 0);
    runner->RunSeconds(0.5f);
    const int midway = t->visibleCharacterCount();
    EXPECT_GT(midway, 1);
    EXPECT_LT(midway, 15);
    runner->RunSeconds(3);
    EXPECT_EQ(t->visibleCharacterCount(), 15);
    // Fifteen characters less three spaces.
    EXPECT_EQ(t->layout().glyphs.size(), 12u);
    // The finished tween leaves no limit behind, so a longer text set later would show in full.
    EXPECT_EQ(t->maxVisibleCharacters(), -1);
}

}  // namespace
