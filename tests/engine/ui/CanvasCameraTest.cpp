/*
 * Checks that a canvas tied to a perspective camera fills that camera's view and still takes taps
 * at the right pixels. FakeCamera supplies both projections; the test measures the laid-out
 * corners and the button with WorldToScreenPoint, then taps at the pixels it returns. Clearing the
 * camera must put the canvas back into plain screen coordinates with the same button still
 * clickable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/UITestSupport.h"

using namespace engine;
using ui_test::UITest;

namespace {

// A perspective camera looking along +z with a 60 degree vertical view.
class FakeCamera : public Component, public ScreenProjector {
public:
    // s.z is the distance along the view axis, so the sideways offsets grow with it.
    // WorldToScreenPoint undoes this and hands the same depth back in z.
    Vec3 ScreenToWorldPoint(const Vec3& s) const override {
        const Vec2 half = Half();
        const Vec2 ndc(s.x / float(Screen::width()) * 2 - 1, s.y / float(Screen::height()) * 2 - 1);
        return transform()->position() +
               transform()->rotation() * Vec3(ndc.x * half.x * s.z, ndc.y * half.y * s.z, s.z);
    }
    Vec3 WorldToScreenPoint(const Vec3& w) const override {
        const Vec3 local = glm::inverse(transform()->rotation()) * (w - transform()->position());
        const Vec2 half = Half();
        const Vec2 ndc(local.x / (local.z * half.x), local.y / (local.z * half.y));
        return {(ndc.x + 1) * 0.5f * float(Screen::width()), (ndc.y + 1) * 0.5f * float(Screen::height()), local.z};
    }

private:
    // Half the view's size at distance 1: h = tan 30° ≈ 0.577, and at 1080 by 1920 the half width
    // is 0.577 * 0.5625 ≈ 0.325.
    static Vec2 Half() {
        const float h = std::tan(30.f * math::kDeg2Rad);
        return {h * float(Screen::width()) / float(Screen::height()), h};
    }
};

TEST_F(UITest, CameraCanvasStandsInFrontOfItsCameraAndTakesTaps) {
    auto* cam = GameObject::Create("Camera")->AddComponent<FakeCamera>();
    cam->transform()->SetPosition({1, 2, -5});
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = 10;
    canvas->SetWorldCamera(cam);
    Image* img = ImageBox("Button", root, {200, 300}, {100, 100});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    runner->Step();

    // The camera looks along +z from z = -5, so a plane distance of 10 puts the canvas at z = 5.
    EXPECT_NEAR(glm::length(root->position() - Vec3(1, 2, 5)), 0, 1e-4);
    Vec3 corners[4];
    root->GetWorldCorners(corners);
    const Vec3 bl = cam->WorldToScreenPoint(corners[0]), tr = cam->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bl.x, 0, 0.05f);
    EXPECT_NEAR(bl.y, 0, 0.05f);
    EXPECT_NEAR(tr.x, 1080, 0.05f);
    EXPECT_NEAR(tr.y, 1920, 0.05f);
    const Vec3 onScreen = cam->WorldToScreenPoint(img->rectTransform()->position());
    EXPECT_NEAR(onScreen.x, 540 + 200, 0.05f) << "canvas units stay screen pixels at the reference size";

    runner->Tap(Vec2(onScreen));
    // The button reaches 50 from its centre, so a tap 80 to the right misses and the count stays
    // at 1.
    runner->Tap(Vec2(onScreen) + Vec2(80, 0));
    EXPECT_EQ(clicks, 1);

    // Without its camera the canvas is an overlay again.
    canvas->SetWorldCamera(nullptr);
    runner->Step();
    EXPECT_NEAR(glm::length(root->position() - Vec3(540, 960, 0)), 0, 1e-3);
    runner->Tap(Screen({200, 300}));
    EXPECT_EQ(clicks, 2);
}

}  // namespace
