/*
 * Checks the camera's conversions between world, viewport and screen points, and how cameras are
 * looked up and ordered. Each test starts in an empty scene, builds cameras through MakeCamera,
 * changes their fields and reads the results straight back. A converted point carries its depth
 * along the camera's forward axis as third component, which is what makes the way back to the
 * world possible. Where exact numbers are expected they follow from the 1080 x 1920 screen, or
 * from the target texture once one is set.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies to each component by itself. The checks are not fatal, so
// a failure in x still lets y and z be reported.
void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
    Camera* MakeCamera(const char* name, const Vec3& pos, const Vec3& euler) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

struct CameraCase {
    const char* label;
    bool orthographic;
    Rect rect;
    // Zero leaves targetTexture unset. Any other width gets a texture 128 pixels high.
    int targetWidth;  // 0: the screen
};

TEST_F(CameraTest, ConversionsRoundTripForEveryKindOfCamera) {
    const CameraCase cases[] = {
        {"perspective, full screen", false, {0, 0, 1, 1}, 0},
        {"orthographic, full screen", true, {0, 0, 1, 1}, 0},
        {"perspective, right half", false, {0.5f, 0, 0.5f, 1}, 0},
        {"orthographic, into a texture", true, {0, 0, 1, 1}, 256},
        {"perspective, into a texture corner", false, {0.25f, 0.25f, 0.5f, 0.5f}, 300},
    };
    // With the camera at z = -10 and turned by moderate angles, these points all have positive
    // depth, so the perspective divide stays away from zero.
    const Vec3 points[] = {{0, 0, 0}, {3, -1, 4}, {-7, 5, 12}, {0.5f, 0.25f, -3}};
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.label);
        Camera* cam = MakeCamera("cam", {1, 2, -10}, {10, 20, 5});
        cam->orthographic = c.orthographic;
        cam->rect = c.rect;
        // The last case covers an offset on both axes: a 300 x 128 texture with this rect gives a
        // 150 x 64 pixel area that starts at (75, 32).
        if (c.targetWidth) cam->targetTexture = RenderTexture::Create("rt", c.targetWidth, 128);
        for (const Vec3& p : points) {
            const Vec3 v = cam->WorldToViewportPoint(p);
            ExpectNear(cam->ViewportToWorldPoint(v), p);
            const Vec3 s = cam->WorldToScreenPoint(p);
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            ExpectNear(cam->ScreenToViewportPoint(s), v);
            // Depth is the distance along the camera's forward axis.
            EXPECT_NEAR(v.z, glm::dot(p - cam->transform()->position(), cam->transform()->forward()), 1e-3f);
        }
        // No frame runs inside the loop, so a delayed Destroy would let the cameras pile up from
        // case to case.
        GameObject::DestroyImmediate(cam->gameObject());
    }
}

// The field of view is never set here, so the 60 degrees used below are the default and changing
// that default breaks the test.
TEST_F(CameraTest, ViewportAndScreenMatchTheCameraLayout) {
    // The 1080 x 1920 headless screen.
    Camera* cam = MakeCamera("cam", {0, 0, 0}, {0, 0, 0});
    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // Top edge of a 60 degree view at distance 10.
    ExpectNear(cam->WorldToViewportPoint({0, 10 * std::tan(30 * math::kDeg2Rad), 10}), {0.5f, 1.f, 10});
    EXPECT_NEAR(cam->aspect(), 1080.f / 1920.f, 1e-6f);
    // The depth 3 passes through unscaled; just x and y turn into pixels.
    ExpectNear(cam->ViewportToScreenPoint({1, 1, 3}), {1080, 1920, 3});

    cam->orthographic = true;
    cam->orthographicSize = 5;
    // orthographicSize is half the height of the view. Size 5 at aspect 0.5625 reaches 2.8125 to
    // each side, so the point (2.8125, -5) is the bottom right corner, viewport (1, 0).
    ExpectNear(cam->WorldToViewportPoint({5 * 1080.f / 1920.f, -5, 2}), {1, 0, 2});

    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(cam->pixelWidth(), 540);
    // Screen points count from the screen's corner, not the camera's: the right half starts at
    // 1080 * 0.5 = 540, so viewport x 0 lands on pixel 540.
    ExpectNear(cam->ViewportToScreenPoint({0, 0, 1}), {540, 0, 1});

    cam->targetTexture = RenderTexture::Create("rt", 256, 128);
    // The rect must be full again before the checks; the half rect would give 128 pixels and
    // aspect 1 instead of 256 and 256 / 128 = 2.
    cam->rect = {0, 0, 1, 1};
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_NEAR(cam->aspect(), 2.f, 1e-6f);
}

TEST_F(CameraTest, SameViewportPointThroughAnotherCameraKeepsItsDepth) {
    // What the host's walk does with a tile: UI camera viewport point, read
    // back through the main camera.
    Camera* ui = MakeCamera("ui", {0, 0, -20}, {0, 0, 0});
    ui->orthographic = true;
    Camera* world = MakeCamera("world", {4, 3, -8}, {15, -30, 0});
    const Vec3 tile(1.5f, -2.f, -10.f);
    const Vec3 v = ui->WorldToViewportPoint(tile);
    // The camera stands at z = -20 and looks along +z, so a tile at z = -10 is 10 units deep.
    EXPECT_NEAR(v.z, 10.f, 1e-4f);
    // The depth measured by the orthographic camera is taken as a distance along the perspective
    // camera's own forward axis, so the mapped point differs from the tile in world space.
    const Vec3 mapped = world->ViewportToWorldPoint(v);
    ExpectNear(world->WorldToViewportPoint(mapped), v);
    EXPECT_NEAR(glm::dot(mapped - world->transform()->position(), world->transform()->forward()), 10.f, 1e-3f);
}

TEST_F(CameraTest, RayThroughScreenPointPassesThroughThePointAtAnyDepth) {
    Camera* cam = MakeCamera("cam", {0, 1, -5}, {20, 10, 0});
    const Vec3 screen(300, 1200, 0);
    const Ray ray = cam->ScreenPointToRay(screen);
    const Vec3 far = cam->ScreenToWorldPoint({screen.x, screen.y, 25});
    // The direction is measured from ray.origin, so the check does not depend on where along the
    // line of sight the ray begins.
    const Vec3 toFar = glm::normalize(far - ray.origin);
    ExpectNear(toFar, ray.direction);
}

TEST_F(CameraTest, MainAndInterfaceCamerasAreFoundAsThePartsFindThem) {
    // Relies on SetUp having loaded an empty scene: with no camera there is no main one, and the
    // answer is null.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* studio = MakeCamera("Main Camera", {}, {});
    studio->gameObject()->SetTag(Camera::kMainCameraTag);
    studio->cullingMask = ~(1u << Layers::kUI);
    Camera* ui = MakeCamera("UICamera", {}, {});
    ui->depth = 1;
    ui->cullingMask = 1u << Layers::kUI;
    Camera* preview = MakeCamera("Preview", {}, {});
    preview->depth = 2;
    preview->cullingMask = 1u << Layers::kCharacter;

    EXPECT_EQ(Camera::main(), studio);
    EXPECT_EQ(Camera::ForLayer(Layers::kUI), ui);
    // The interface camera is the one the game canvas is seen through.
    Canvas* canvas = Canvas::Create("GameCanvas", Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(ui);
    EXPECT_EQ(dynamic_cast<Camera*>(canvas->worldCamera()), ui);
    // The cast gives the address of the ScreenProjector base within the camera, the same type that
    // projector() returns, so the two pointers can be compared.
    EXPECT_EQ(canvas->projector(), static_cast<const ScreenProjector*>(ui));
    // Two cameras draw this layer, since the studio's mask leaves out just the interface layer.
    // The one with the higher depth, preview, is returned.
    EXPECT_EQ(Camera::ForLayer(Layers::kCharacter), preview);
    EXPECT_EQ(Camera::ForLayer(Layers::kDefault), studio);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{studio, ui, preview}));

    // Depth decides the order, whenever it changes.
    studio->depth = 5;
    // Depth 5 moves the studio behind 1 and 2 in the list, with no frame step needed. The vector
    // comparison checks order as well as content.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, preview, studio}));

    studio->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Enabled again first, so that the null after the destroy comes from the destruction and not
    // from the disabled state.
    studio->SetEnabled(true);
    GameObject::Destroy(studio->gameObject());
    // Destroy is carried out during a step; the lookups are checked after it.
    runner->Step();
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
}

}  // namespace
