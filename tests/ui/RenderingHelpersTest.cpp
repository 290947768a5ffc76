// Rendering helpers: tiling by scale, cut-out masks, panel blur, scan lines,
// camera depth textures and children shown in turn.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Tweens.h"
#include "tests/ui/UIFixture.h"
#include "ui/CameraDepthTextureMode.h"
#include "core/GameRefs.h"
#include "ui/ChildToggle.h"
#include "ui/CutoutMask.h"
#include "ui/ScaleTiling.h"
#include "ui/TranslucentSource.h"
#include "ui/UIBlurHelper.h"
#include "ui/UIScanLines.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec3;
using engine::Vec4;

namespace {

class RenderingHelpersTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
    }
};

TEST_F(RenderingHelpersTest, TilingFollowsTheScaleThroughAPropertyBlock) {
    struct Case {
        bool scaleY;
        Vec4 expected;
    };
    // The three scale factors differ, so a mixed-up axis shows: without scaleY the pair is x and z
    // (4, 2), with it y and x (1, 4).
    for (const Case& c : {Case{false, {4, 2, 0, 0}}, Case{true, {1, 4, 0, 0}}}) {
        GameObject* cube = engine::Primitives::CreateObject(engine::PrimitiveType::Cube);
        auto* renderer = cube->GetComponent<engine::MeshRenderer>();
        engine::MaterialPtr shared = engine::Material::Create("Standard");
        renderer->SetSharedMaterial(shared);
        cube->transform()->SetLocalScale({4, 1, 2});
        cube->AddComponent<ScaleTiling>()->scaleY = c.scaleY;
        runner->Step();
        EXPECT_EQ(*renderer->ResolveVector("_MainTex_ST"), c.expected);
        // The value resolves on the renderer while the shared material lacks it and no private
        // copy was made, so other objects drawn with that material keep their own tiling.
        EXPECT_FALSE(shared->HasProperty("_MainTex_ST"));
        EXPECT_FALSE(renderer->HasOwnMaterial());
    }
}

TEST_F(RenderingHelpersTest, TilingIsComputedOnceUnlessAskedEveryFrame) {
    GameObject* once = engine::Primitives::CreateObject(engine::PrimitiveType::Cube);
    once->AddComponent<ScaleTiling>();
    GameObject* always = engine::Primitives::CreateObject(engine::PrimitiveType::Cube);
    always->AddComponent<ScaleTiling>()->alwaysUpdate = true;
    runner->Step();
    // Both were tiled at scale 1 in the first step. Rescaling now tells them apart: the one
    // computed once stays at (1, 1), the other follows to (3, 5).
    for (GameObject* go : {once, always}) go->transform()->SetLocalScale({3, 1, 5});
    runner->Step();
    EXPECT_EQ(*once->GetComponent<engine::MeshRenderer>()->ResolveVector("_MainTex_ST"), Vec4(1, 1, 0, 0));
    EXPECT_EQ(*always->GetComponent<engine::MeshRenderer>()->ResolveVector("_MainTex_ST"), Vec4(3, 5, 0, 0));
}

TEST_F(RenderingHelpersTest, ACutoutDrawsWithItsOwnCopyThatComparesNotEqual) {
    auto base = std::make_shared<engine::UIMaterial>("Overlay");
    base->SetColor("_Color", engine::Color(0, 0, 0, 0.5f));
    auto* cutout = Make<CutoutMask>([&](CutoutMask& c) { c.SetMaterial(base); });
    ASSERT_TRUE(cutout->material());
    EXPECT_NE(cutout->material(), base);
    // 6 is the not-equal comparison of the test's name. The copy carries it along with the base's
    // colour, and the base itself must stay free of it.
    EXPECT_FLOAT_EQ(cutout->material()->GetFloat("_StencilComp"), 6);
    EXPECT_EQ(cutout->material()->GetColor("_Color"), base->GetColor("_Color"));
    EXPECT_FALSE(base->HasProperty("_StencilComp"));
    // Two calls on one base yield two objects, so no copy is shared between callers. Both
    // temporaries live until the comparison ends, so a reused address cannot make them look equal.
    EXPECT_NE(CutoutMask::GetModifiedMaterial(base), CutoutMask::GetModifiedMaterial(base));
    // A null base still gives a material with the comparison set.
    EXPECT_FLOAT_EQ(CutoutMask::GetModifiedMaterial(nullptr)->GetFloat("_StencilComp"), 6);
}

class BlurTest : public RenderingHelpersTest {
protected:
    void SetUp() override {
        RenderingHelpersTest::SetUp();
        engine::BuildScope scope;
        auto* go = GameObject::Create("Translucent source");
        source = go->AddComponent<BlurSource>();
        // The source starts switched off, so a test that finds it enabled knows that a blurred
        // panel did it.
        source->SetEnabled(false);
        go->AddComponent<TranslucentSource>();
    }
    UIBlurHelper* MakeBlurredPanel(bool active = true) {
        return Make<UIBlurHelper>([this](
                                      UIBlurHelper& h) { h.gameObject()->AddComponent<BlurImage>()->source = source; },
                                  active);
    }
    BlurSource* source = nullptr;
};

// The registry holds the last source made; an earlier one going (a scene
// unloading after the next one came) leaves the live one registered.
TEST_F(BlurTest, DestroyingAnEarlierSourceKeepsTheLaterOneRegistered) {
    TranslucentSource* first = GameRefs::translucentSource.get();
    ASSERT_NE(first, nullptr);
    TranslucentSource* second = nullptr;
    {
        engine::BuildScope scope;
        auto* go = GameObject::Create("Next scene's source");
        go->AddComponent<BlurSource>();
        second = go->AddComponent<TranslucentSource>();
    }
    EXPECT_EQ(GameRefs::translucentSource.get(), second);
    // A source that cleared the registry without checking that it is the registered one would drop
    // the second here.
    GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(GameRefs::translucentSource.get(), second);
    GameObject::DestroyImmediate(second->gameObject());
    EXPECT_EQ(GameRefs::translucentSource.get(), nullptr);
}

TEST_F(BlurTest, OpeningWhilePausedEasesTheBlurToFullInAQuarterSecond) {
    // With game time stopped, only an ease on unscaled time can move the strength.
    engine::Time::SetTimeScale(0);
    UIBlurHelper* panel = MakeBlurredPanel();
    EXPECT_TRUE(source->enabled());
    EXPECT_FLOAT_EQ(source->config->strength, 0);
    Seconds(0.1f);
    EXPECT_GT(source->config->strength, 0);
    EXPECT_LT(source->config->strength, 15);
    // This brings the total to 0.25 s, the whole ease, so the strength must have reached its end
    // value.
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(source->config->strength, 15);
    const BlurImage* image = panel->GetComponent<BlurImage>();
    EXPECT_FLOAT_EQ(image->backdropBlur(), 15);  // what the renderer blurs by
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(source->enabled());
    EXPECT_EQ(image->backdropBlur(), 0);  // a plain image while the source is off
}

TEST_F(BlurTest, ASecondBlurredPanelCutsTheFirstEaseShort) {
    MakeBlurredPanel();
    Seconds(0.15f);
    const float reached = source->config->strength;
    EXPECT_GT(reached, 5);
    MakeBlurredPanel();
    EXPECT_FLOAT_EQ(source->config->strength, 0);
    // The first ease would have ended 0.1 s into this wait; the second needs 0.25 s and is still
    // short of 15 after 0.2 s.
    Seconds(0.2f);
    EXPECT_LT(source->config->strength, 15);  // only the second ease runs, still on its way
    // Kill returns the number of tweens it stopped, so exactly one is still running with the
    // registered source as its target.
    EXPECT_EQ(engine::tween::Kill(GameRefs::translucentSource.get()), 1);
}

TEST_F(BlurTest, WithoutARegisteredSourceTheStrengthStillEases) {
    GameObject::DestroyImmediate(GameRefs::translucentSource->gameObject());
    EXPECT_FALSE(GameRefs::translucentSource);
    // The panel brings its own config and finds no source to switch on, so the strength has to
    // ease without one.
    auto config = std::make_shared<BlurConfig>();
    auto* panel = Make<UIBlurHelper>([&](UIBlurHelper& h) { h.blurConfig = config; });
    (void)panel;
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(config->strength, 15);
}

TEST_F(RenderingHelpersTest, ScanLinesCrossEvenlyStaggeredAndStartAgainFromTheTop) {
    auto* lines = Make<UIScanLines>(
        [](UIScanLines& s) {
            auto* rect = static_cast<RectTransform*>(s.transform());
            rect->SetSizeDelta({400, 300});
            for (int i = 0; i < 3; ++i) RectTransform::Create("Line", rect)->SetSizeDelta({400, 10});
        },
        true, "Scan");
    auto y = [&](int i) { return static_cast<RectTransform*>(lines->transform()->GetChild(i))->anchoredPosition().y; };
    EXPECT_FLOAT_EQ(lines->scanHeight, 300);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(y(i), 10);
    Seconds(0.25f);
    EXPECT_LT(y(2), 10);  // the last line starts at once
    EXPECT_FLOAT_EQ(y(1), 10);
    Seconds(0.5f);  // 0.75 s
    EXPECT_LT(y(1), 10);
    EXPECT_FLOAT_EQ(y(0), 10);
    Seconds(0.5f);  // 1.25 s
    EXPECT_LT(y(0), 10);
    // Evenly spaced: a third of the crossing apart, within a frame's travel.
    const float frameTravel = 310.f / 1.5f / 60 + 0.5f;
    // At 1.25 s children 2, 1 and 0 have travelled about 258, 155 and 52 units, so neighbours are
    // 310 / 3 = 103.3 apart.
    EXPECT_NEAR(y(1) - y(2), 310.f / 3, frameTravel);
    EXPECT_NEAR(y(0) - y(1), 310.f / 3, frameTravel);
    Seconds(0.5f);  // 1.75 s: line 2 has crossed and starts again from the top
    // Child 2 is 0.25 s into its second crossing, near -42, while child 1 is 1.25 s into its
    // first, near -248.
    EXPECT_GT(y(2), y(1));

    // The crossing runs on game time.
    engine::Time::SetTimeScale(0);
    const float stood = y(0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(y(0), stood);
}

TEST_F(RenderingHelpersTest, DepthTexturesAreAskedOfTheCamera) {
    GameObject* go = GameObject::Create("Camera");
    // The object is inactive while its parts are put together, so the mode is set before
    // activation hands it to the camera.
    go->SetActive(false);
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<CameraDepthTextureMode>()->depthTextureMode = engine::DepthTextureMode::Depth;
    go->SetActive(true);
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Depth);
    GameObject::Create("No camera")->AddComponent<CameraDepthTextureMode>();
    EXPECT_TRUE(Logged("has no camera"));
}

class ChildToggleTest : public RenderingHelpersTest {
protected:
    // A toggle with two children as the given child of a row.
    ChildToggle* MakeToggle(RectTransform* row, int siblingIndex) {
        while (row->childCount() < siblingIndex) RectTransform::Create("Spacer", row);
        // Spacers fill the places before it, so in a new row the toggle lands at the wanted
        // sibling index.
        auto* toggle = engine::RectTransform::Create("Toggle", row)->gameObject()->AddComponent<ChildToggle>();
        for (int i = 0; i < 2; ++i) RectTransform::Create("Child", toggle->transform());
        return toggle;
    }
    static bool Shown(ChildToggle* t, int i) { return t->transform()->GetChild(i)->gameObject()->activeSelf(); }
};

TEST_F(ChildToggleTest, NeighboursStartOutOfStepAndSwitchInRealTime) {
    auto* rowA = RectTransform::Create("RowA", canvas->transform());
    auto* rowB = RectTransform::Create("RowB", canvas->transform());
    ChildToggle* third = MakeToggle(rowA, 2);
    ChildToggle* second = MakeToggle(rowB, 1);
    engine::Time::SetTimeScale(0);
    runner->Step();
    // The sibling index decides the starting child: the toggle at index 2 shows child 0, the one
    // at index 1 shows child 1.
    EXPECT_TRUE(Shown(third, 0) && !Shown(third, 1));
    EXPECT_TRUE(Shown(second, 1) && !Shown(second, 0));
    Seconds(0.5f);
    EXPECT_TRUE(Shown(third, 1) && !Shown(third, 0));
    EXPECT_TRUE(Shown(second, 0) && !Shown(second, 1));
}

TEST_F(ChildToggleTest, ALongFrameSwitchesOnceAndKeepsTheRemainder) {
    ChildToggle* toggle = MakeToggle(RectTransform::Create("Row", canvas->transform()), 0);
    runner->Step();
    // The next step adds its delta, which brings the timer to 1.2. Even so the index moves on by
    // one child only, and 0.2 is left to count towards the next switch.
    toggle->timer = 1.2f - runner->delta();
    const int before = toggle->currentIndex;
    runner->Step();
    EXPECT_EQ(toggle->currentIndex, (before + 1) % 2);
    EXPECT_NEAR(toggle->timer, 0.2f, 1e-4);
}

TEST_F(ChildToggleTest, NoChildrenNothingHappens) {
    auto* toggle = RectTransform::Create("Empty", canvas->transform())->gameObject()->AddComponent<ChildToggle>();
    Seconds(2);
    // With no children there is no count to wrap the index by, so it must stay where it is.
    EXPECT_EQ(toggle->currentIndex, 0);
}

}  // namespace
