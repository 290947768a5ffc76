/*
 * Checks the geometry of four kinds of scene component: the points, width and colour of lines, the
 * area a projector covers, the rotation of billboards and the bounds of sprites. Tests place
 * objects by their transforms, set public fields and query the component directly, without running
 * a frame. The answers therefore have to come from the current fields and transforms at the moment
 * of the call.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/BillboardRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SceneRenderersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
};

TEST_F(SceneRenderersTest, LinesKeepTheirPointsInTheirSpaceWithWidthAndColourAlongThem) {
    GameObject* spot = GameObject::Create("pictureSpot");
    spot->transform()->SetPosition({10, 0, 0});
    auto* line = GameObject::Create("Line_Renderer", spot->transform())->AddComponent<LineRenderer>();
    // Points are now local to the line's object, which sits at its parent's position. Point 1 at
    // (1, 2, 0) therefore lands at (11, 2, 0) in the world.
    line->useWorldSpace = false;
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 2, 0});
    EXPECT_EQ(line->WorldPositions()[1], Vec3(11, 2, 0));
    line->SetPosition(2, {5, 5, 5});  // past the end: logged, nothing changes
    EXPECT_TRUE(Logged("point 2 is outside its 2 points"));
    // Reading past the end gives a zero vector, where writing past it leaves a log entry.
    EXPECT_EQ(line->GetPosition(9), Vec3(0));
    EXPECT_EQ(line->positionCount(), 2);

    // A beam: wide at the spot, narrow at the torch, times the multiplier.
    line->startWidth = 2.583f;
    line->endWidth = 0.f;
    line->widthMultiplier = 8.f;
    EXPECT_NEAR(line->WidthAt(0), 2.583f * 8, 1e-4f);
    // Width runs linearly from start to end before the multiplier: halfway it is 2.583 / 2 x 8,
    // the same as 2.583 x 4.
    EXPECT_NEAR(line->WidthAt(0.5f), 2.583f * 4, 1e-4f);
    line->SetColors(Color::White(), Color::White());
    EXPECT_EQ(line->ColorAt(0.7f), Color::White());

    line->useWorldSpace = true;
    line->SetPositions({{0, 0, 0}, {4, 0, 0}});
    // Exactly the distance between the two points: the line's width, over 20 at the start, adds
    // nothing along x.
    EXPECT_NEAR(line->bounds().size().x, 4.f, 1e-5f);
}

TEST_F(SceneRenderersTest, AnOrthographicProjectorCastsAlongItsForwardAxis) {
    GameObject* go = GameObject::Create("Projector");
    go->transform()->SetPosition({0, 0, -5});
    auto* projector = go->AddComponent<Projector>();
    projector->material = Material::Create("Projector/Splat");
    projector->material->SetColor("_Color", Color(1, 0, 0, 1));
    projector->orthographicSize = 0.f;
    EXPECT_FALSE(projector->Covers({0, 0, 0}));  // size 0 casts nothing
    // The size is half the side of the covered square, so 0.29 to either side is inside and 0.31
    // is outside.
    projector->orthographicSize = 0.3f;
    EXPECT_TRUE(projector->Covers({0, 0, 0}));
    // Ten units in front of the projector. An orthographic one doesn't widen with distance, so the
    // same limits hold here.
    EXPECT_TRUE(projector->Covers({0.29f, -0.29f, 5}));
    EXPECT_FALSE(projector->Covers({0.31f, 0, 0}));
    EXPECT_FALSE(projector->Covers({0, 0, -6}));  // behind it
    // The covered square maps to 0 to 1 with its centre at 0.5: 0.5 + 0.15 / (2 x 0.3) = 0.75.
    const Vec3 uv = projector->WorldToProjector({0.15f, 0, 0});
    EXPECT_NEAR(uv.x, 0.75f, 1e-5f);
    EXPECT_NEAR(uv.y, 0.5f, 1e-5f);
    projector->SetEnabled(false);
    EXPECT_FALSE(projector->Covers({0, 0, 0}));
    projector->SetEnabled(true);
    // A set bit excludes its layer, the opposite sense to a camera's culling mask.
    projector->ignoreLayers = 1u << Layers::kUI;
    EXPECT_FALSE(projector->PaintsLayer(Layers::kUI));
    EXPECT_TRUE(projector->PaintsLayer(Layers::kDefault));
}

TEST_F(SceneRenderersTest, BillboardsFaceTheCameraThatDrawsThem) {
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 5, -10});
    auto* board = GameObject::Create("board")->AddComponent<BillboardRenderer>();
    board->transform()->SetPosition({3, 0, 0});
    // Points from the camera to the board. The board's forward axis must match it, so forward
    // points away from the viewer, not towards it.
    const Vec3 away = glm::normalize(board->transform()->position() - cam->transform()->position());
    const Vec3 forward = board->FacingRotation(*cam) * math::Forward();
    EXPECT_NEAR(glm::dot(forward, away), 1.f, 1e-5f);
    // The camera is five units higher, so a full facing rotation tilts the board. Kept upright, it
    // may only turn about the vertical: up stays up and forward stays level.
    board->keepUpright = true;
    const Quat upright = board->FacingRotation(*cam);
    EXPECT_NEAR((upright * math::Up()).y, 1.f, 1e-5f);
    EXPECT_NEAR((upright * math::Forward()).y, 0.f, 1e-5f);
}

TEST_F(SceneRenderersTest, SpriteRenderersSpanTheirSpriteAroundItsPivot) {
    auto* marker = GameObject::Create("turnMarker")->AddComponent<SpriteRenderer>();
    // Without a sprite the bounds are empty, so asking before one is assigned is allowed.
    EXPECT_EQ(marker->localBounds().size(), Vec3(0));
    SpriteDef def;
    // The pivot is the sprite's lower left corner, so the bounds start at the origin. The 200 by
    // 100 pixel texture spans 2 by 1 units, or 100 pixels to a unit.
    def.pivot = {0, 0};
    def.meshType = SpriteMeshType::FullRect;
    marker->sprite = Sprite::Create("green", Texture::Solid("green", 200, 100, Color(0, 1, 0, 1)), def);
    ASSERT_NE(marker->sprite, nullptr);
    EXPECT_EQ(marker->localBounds().min(), Vec3(0, 0, 0));
    EXPECT_EQ(marker->localBounds().max(), Vec3(2, 1, 0));
    // Flipping mirrors the sprite across its pivot, not its centre: x from 0 to 2 becomes -2 to 0.
    marker->flipX = true;
    EXPECT_EQ(marker->localBounds().min(), Vec3(-2, 0, 0));
}

}  // namespace
