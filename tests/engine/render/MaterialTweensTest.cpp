/*
 * Checks tweens that write to material values and to a projector's size. A test starts tweens,
 * lets the runner advance the engine's time and compares the values with the targets. Tweens are
 * found and killed by the raw pointer of the object they write to, and a material tween does not
 * own its material. Values change just while the runner advances, so a check placed before it sees
 * the starting state.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Projector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTweensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

TEST_F(MaterialTweensTest, AnOwnCopysValuesMoveWhileTheSharedMaterialStays) {
    auto shared = Material::Create("Clue/Part", "hiddenPartMat");
    shared->SetFloat("_Alpha", 0.f);
    shared->SetColor("_Tint", Color::White());
    auto* r = Primitives::CreateObject(PrimitiveType::Quad)->GetComponent<MeshRenderer>();
    r->SetSharedMaterial(shared);
    MaterialPtr own = r->material();
    // The tween is started on the renderer's own copy; given the shared material, it would change
    // each renderer that uses it.
    tween::MaterialFloat(own, "_Alpha", 1.f, 0.2f).SetEase(Ease::Linear);
    tween::MaterialColor(own, "_Tint", Color(0, 0, 0, 1), 0.2f).SetEase(Ease::Linear);
    tween::MaterialVector(own, "_Offset", {1, 2, 0, 0}, 0.2f).SetEase(Ease::Linear);
    EXPECT_TRUE(tween::IsTweening(own.get()));
    // Runs well past the 0.2 seconds, so the end values can be compared exactly, whatever the
    // frame step.
    runner->RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(own->GetFloat("_Alpha"), 1.f);
    EXPECT_EQ(own->GetColor("_Tint"), Color(0, 0, 0, 1));
    EXPECT_EQ(own->GetVector("_Offset"), Vec4(1, 2, 0, 0));
    EXPECT_EQ(shared->GetFloat("_Alpha"), 0.f);
    EXPECT_EQ(shared->GetColor("_Tint"), Color::White());
}

TEST_F(MaterialTweensTest, InterfaceMaterialsTweenTheSameWayAndKillByMaterial) {
    // A dimmed letter button: its own copy eases "_EffectAmount" to 1.
    auto copy = std::make_shared<UIMaterial>("Button (Instance)");
    copy->SetFloat("_EffectAmount", 0.f);
    copy->SetColor("_Color", Color(1, 0, 0, 1));
    tween::MaterialFloat(copy, "_EffectAmount", 1.f, 0.25f).SetEase(Ease::Linear);
    tween::MaterialFade(copy, 0.f, 0.25f).SetEase(Ease::Linear);
    runner->RunSeconds(0.125f);
    // Half of the 0.25 seconds with linear easing gives about 0.5. The wide band leaves room for
    // the frame step, and the exact value is kept for the check after the kill.
    const float half = copy->GetFloat("_EffectAmount");
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    EXPECT_EQ(copy->GetColor("_Color").r, 1.f);  // the fade keeps the hue
    // Kill returns how many tweens it stopped: the float and the fade, both on this material.
    EXPECT_EQ(tween::Kill(copy.get()), 2);
    runner->RunSeconds(0.5f);
    // More time than the tweens had left has passed. An equal value shows that a kill neither
    // finishes the tween nor jumps to its end.
    EXPECT_EQ(copy->GetFloat("_EffectAmount"), half);
}

TEST_F(MaterialTweensTest, AMaterialThatGoesAwayIsNotTouched) {
    auto m = Material::Create("Standard");
    std::weak_ptr<Material> handle = m;
    tween::MaterialFloat(m, "_Alpha", 1.f, 1.f);
    m.reset();
    EXPECT_TRUE(handle.expired());  // the tween does not keep the material alive
    // Runs beyond the full second, so the tween meets the missing material both midway and at its
    // end.
    runner->RunSeconds(1.5f);       // nothing to write to, nothing breaks
    EXPECT_TRUE(handle.expired());
}

TEST_F(MaterialTweensTest, ASplatGrowsByItsProjectorSize) {
    auto* projector = GameObject::Create("Projector")->AddComponent<Projector>();
    projector->orthographicSize = 0.f;
    tween::ProjectorSize(projector, 0.3f, 0.15f).SetEase(Ease::OutBack).SetDelay(0.15f);
    runner->RunSeconds(0.1f);
    // At 0.1 seconds the delay of 0.15 is still running, so the size has not moved at all.
    EXPECT_EQ(projector->orthographicSize, 0.f);
    runner->RunSeconds(0.5f);
    // After 0.6 seconds in total, delay and tween (0.15 + 0.15) are over. OutBack overshoots on
    // the way but settles on the target.
    EXPECT_FLOAT_EQ(projector->orthographicSize, 0.3f);
    // A finished tween is no longer registered, so there is nothing left to kill.
    EXPECT_TRUE(tween::Kill(projector) == 0);
    GameObject::Destroy(projector->gameObject());
    runner->Step();
}

}  // namespace
