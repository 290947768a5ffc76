// The helpers that need cameras, rects, meshes or gradients.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Vector3Extensions.h"
#include "engine/physics/BoxCollider.h"

#include "core/Accessory.h"
#include "core/GameCore.h"
#include "core/MathUtils.h"
#include "core/TransformExtensions.h"
#include "core/Utilities.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

// Gives each test an empty scene, so a search by tag finds just the cameras the test made. The
// base SetUp runs first because the scene is loaded on top of what it prepares.
class SceneHelpersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

TEST_F(SceneHelpersTest, WorldToWorldKeepsTheScreenPlaceAndTheDepth) {
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::Camera>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::Camera>();
    b->transform()->SetPosition({50, 3, -7});
    b->transform()->SetEulerAngles({0, 90, 0});
    // The point lies 10 units ahead of the first camera and is shifted by (1, 2, 0) across the
    // view direction, so its depth there stays 10.
    const engine::Vec3 point = a->transform()->position() + a->transform()->forward() * 10.f + engine::Vec3(1, 2, 0);
    // The second camera stands elsewhere and is turned by 90 degrees, so the world position has to
    // change for the viewport position to stay the same. The viewport z is the distance from the
    // camera, which is why it is compared with 10.
    const engine::Vec3 moved = Utilities::WorldToWorld(point, *a, *b);
    const engine::Vec3 inA = a->WorldToViewportPoint(point), inB = b->WorldToViewportPoint(moved);
    EXPECT_NEAR(inB.x, inA.x, 1e-4f);
    EXPECT_NEAR(inB.y, inA.y, 1e-4f);
    EXPECT_NEAR(inB.z, 10.f, 1e-3f);
}

TEST_F(SceneHelpersTest, WorldToAnotherCameraWorldFindsTheTaggedCamera) {
    auto* main = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    main->gameObject()->SetTag(engine::Camera::kMainCameraTag);
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    auto* ui = engine::GameObject::Create("UICam", holder->transform())->AddComponent<engine::Camera>();
    ui->gameObject()->SetTag("UICamera");
    ui->transform()->SetPosition({20, 0, 0});
    const engine::Vec3 point(1, 1, 8);
    // No source camera is passed in; the one tagged as main serves as the source. Both cameras
    // face the same way and stand 20 apart on x, so x goes from 1 to 21 while z stays 8.
    const engine::Vec3 moved = Utilities::WorldToAnotherCameraWorld(point, "UICamera");
    EXPECT_NEAR(moved.x, 21.f, 1e-3f);
    EXPECT_NEAR(moved.z, 8.f, 1e-3f);
    EXPECT_EQ(engine::GameObject::FindWithTag("UICamera"), ui->gameObject());
    // With its camera inactive the tag search comes back empty. The helper then logs and hands the
    // point back unchanged, so a caller gets a usable position but not a converted one.
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(engine::GameObject::FindWithTag("UICamera"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(Utilities::WorldToAnotherCameraWorld(point, "UICamera"), point);
    EXPECT_TRUE(Logged("No camera"));
}

TEST_F(SceneHelpersTest, RandomPointsInABoxStayInsideItsTurnedScaledVolume) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition({10, 0, 0});
    crate->transform()->SetEulerAngles({0, 90, 0});
    crate->transform()->SetLocalScale({2, 1, 1});
    auto* box = crate->AddComponent<engine::BoxCollider>();
    box->size = {1, 4, 6};
    for (int i = 0; i < 200; ++i) {
        // Going back to local space removes the position, the turn and the scale of 2, so the
        // limits are simply half of the box size: 0.5, 2 and 3. The extra 0.0001 allows for float
        // rounding on the way there and back.
        const engine::Vec3 local = crate->transform()->InverseTransformPoint(Vector3Extensions::RandomPointInBox(*box));
        ASSERT_LE(std::abs(local.x), 0.5001f);
        ASSERT_LE(std::abs(local.y), 2.0001f);
        ASSERT_LE(std::abs(local.z), 3.0001f);
    }
}

TEST_F(SceneHelpersTest, GradientBlendsGatherEveryKeyTimeOnce) {
    // Both gradients have colour keys at 0 and 1 and alpha keys at 0 and 0.5, so the distinct
    // times are 0, 1 and 0.5.
    const engine::Gradient a({{engine::Color(1, 0, 0), 0}, {engine::Color(0, 1, 0), 1}}, {{1, 0}, {0.5f, 0.5f}});
    const engine::Gradient b({{engine::Color(0, 0, 1), 0}, {engine::Color(0, 1, 0), 1}}, {{1, 0}, {1, 0.5f}});
    const auto both = Utilities::LerpGradient(a, b, 0.5f);
    ASSERT_EQ(both.colorKeys().size(), 3u);
    // Colour key times are gathered before alpha key times and are not sorted, so 0.5 comes last,
    // after 1. Blue at time 0 is halfway between 0 and 1.
    EXPECT_EQ(both.colorKeys()[2].time, 0.5f);
    EXPECT_EQ(both.alphaKeys().size(), 3u);
    EXPECT_NEAR(both.colorKeys()[0].color.b, 0.5f, 1e-5f);
    // Without colour just the alpha key times 0 and 0.5 are gathered, and without alpha just the
    // colour key times 0 and 1. Both results therefore have two colour keys, but at different
    // times.
    const auto noColor = Utilities::LerpGradientNoColor(a, b, 0.5f);
    ASSERT_EQ(noColor.colorKeys().size(), 2u);
    EXPECT_EQ(noColor.colorKeys()[1].time, 0.5f);
    EXPECT_EQ(Utilities::LerpGradientNoAlpha(a, b, 0.5f).colorKeys().size(), 2u);
    // The alpha of 0.1 is dropped: the solid gradient comes out opaque at 1.
    const auto solid = MathUtils::SolidGradient({0.2f, 0.4f, 0.6f, 0.1f});
    EXPECT_EQ(solid.Evaluate(0.7f), engine::Color(0.2f, 0.4f, 0.6f, 1.f));
}

TEST_F(SceneHelpersTest, RectWorldCenterIsTheMiddleOfItsCorners) {
    auto* rect = engine::RectTransform::Create("Rect");
    rect->SetSizeDelta({200, 100});
    // With the pivot in the lower left corner the rect starts at (10, 20), so its centre is 10 +
    // 200 / 2 = 110 and 20 + 100 / 2 = 70. A helper that returned the pivot position would fail
    // here.
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({10, 20});
    const engine::Vec3 c = TransformExtensions::RectWorldCenter(*rect);
    EXPECT_NEAR(c.x, 110.f, 1e-3f);
    EXPECT_NEAR(c.y, 70.f, 1e-3f);
}

TEST_F(SceneHelpersTest, AnObjectIsFittedIntoItsUiBoxByItsActiveMeshes) {
    auto* target = engine::GameObject::Create("Hat");
    auto* scaled = engine::GameObject::Create("Holder");
    auto* part = engine::GameObject::Create("Part", target->transform());
    auto mesh = std::make_shared<engine::Mesh>();
    // Shifted by the part's offset of (0.1, 0.2), the mesh spans x from -0.25 to 0.45, which gives
    // a half width of 0.35 and a centre of 0.1.
    mesh->SetVertices({{-0.35f, -0.125f, 0}, {0.35f, 0.125f, 0}});
    part->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    part->transform()->SetLocalPosition({0.1f, 0.2f, 5});
    auto* hidden = engine::GameObject::Create("Hidden", target->transform());
    auto big = std::make_shared<engine::Mesh>();
    // This mesh is far larger than the visible one, so counting it by mistake would shrink the
    // scale noticeably.
    big->SetVertices({{-9, -9, 0}, {9, 9, 0}});
    hidden->AddComponent<engine::MeshFilter>()->SetSharedMesh(big);
    hidden->SetActive(false);
    // The allowed half width of 0.175 against the measured 0.35 gives 0.5, and 600 * 0.5 = 300.
    // The height ratio, 0.125 against 0.1625, is about 0.77, so the tighter x ratio decides. The
    // scale goes to the holder, while the target is moved by minus the centre.
    GameCore::ResizeObjectForUI(target, scaled->transform(), -0.5f, 600, 0.175f, 0.125f);
    EXPECT_NEAR(scaled->transform()->localScale().x, 300.f, 1e-3f);
    EXPECT_NEAR(target->transform()->localPosition().x, -0.1f, 1e-5f);
    // The box starts as a point at the origin: y spans 0 to 0.325.
    EXPECT_NEAR(target->transform()->localPosition().y, -0.1625f, 1e-5f);
    // The depth is the argument itself; the part's own z of 5 has no influence on it.
    EXPECT_EQ(target->transform()->localPosition().z, -0.5f);

    auto* empty = engine::GameObject::Create("Empty");
    // Without a mesh there is nothing to measure, so the holder keeps the 300 from the call before
    // and the problem is logged.
    GameCore::ResizeObjectForUI(empty, scaled->transform(), -0.5f, 600, 0.175f, 0.125f);
    EXPECT_NEAR(scaled->transform()->localScale().x, 300.f, 1e-3f);
    EXPECT_TRUE(Logged("has no active mesh"));
}

TEST_F(SceneHelpersTest, AccessoryAnchorsPlaceTheVisualByWhereItIsShown) {
    auto* root = engine::GameObject::Create("Cap");
    auto* visual = engine::GameObject::Create("Visual", root->transform());
    auto* accessory = root->AddComponent<Accessory>();
    accessory->visual = visual->transform();
    // Prepare adds the anchors that are not there yet and moves the visual under the first one.
    // Child order matters, because Setup picks the anchor by its index.
    accessory->Prepare();
    ASSERT_EQ(root->transform()->childCount(), 3);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "Standart");
    EXPECT_EQ(root->transform()->GetChild(2)->gameObject()->name(), "Unlock");
    EXPECT_EQ(visual->transform()->parent(), root->transform()->GetChild(0));
    accessory->Prepare();  // three children now: nothing happens
    EXPECT_EQ(root->transform()->childCount(), 3);
    accessory->Setup(2);
    EXPECT_EQ(visual->transform()->parent(), root->transform()->GetChild(2));
    // The valid indices are 0 to 2. An index past the end leaves the visual where the previous
    // Setup put it.
    accessory->Setup(3);
    EXPECT_EQ(visual->transform()->parent(), root->transform()->GetChild(2));
}

}  // namespace
