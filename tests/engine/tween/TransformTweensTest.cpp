#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;

namespace {

class TransformTweensTest : public tween_test::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        go = GameObject::Create("target");
        t = go->transform();
    }
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rotation angle in degrees about an axis, in (-180, 180] (for rotations
// about that axis only).
float AngleAbout(const Quat& q, const Vec3& axis) {
    float a = std::atan2(glm::dot(Vec3(q.x, q.y, q.z), axis), q.w) * 2 * math::kRad2Deg;
    while (a > 180) a -= 360;
    while (a <= -180) a += 360;
    return a;
}

TEST_F(TransformTweensTest, PositionsAndTheirAxes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    t->SetParent(parent->transform(), false);
    tween::LocalMove(t, {2, 4, 6}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectVec(t->localPosition(), {1, 2, 3});
    Run(0.5f);
    tween::Move(t, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1);
    ExpectVec(t->position(), {0, 0, 0});
    ExpectVec(t->localPosition(), {-10, 0, 0});
    tween::MoveY(t, 5, 1).SetEase(Ease::Linear);
    tween::LocalMoveX(t, -20, 1).SetEase(Ease::Linear);
    tween::LocalMoveZ(t, 1.4f, 1, true).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectVec(t->localPosition(), {-15, 2.5f, 1});
    EXPECT_TRUE(tween::IsTweening(t)) << "the transform is the target";
}

TEST_F(TransformTweensTest, Scales) {
    tween::Scale(t, 3.f, 1).SetEase(Ease::Linear);
    Run(0.5f);
    ExpectVec(t->localScale(), {2, 2, 2});
    Run(0.5f);
    tween::ScaleY(t, 1, 1).SetEase(Ease::Linear);
    tween::Scale(t, Vec3(3, 3, 5), 1).SetEase(Ease::Linear);
    Run(1);
    ExpectVec(t->localScale(), {3, 3, 5});
    // From a given scale, applied at once.
    tween::Scale(t, 1.f, 0.25f).From(0.f).SetDelay(0.5f);
    ExpectVec(t->localScale(), {0, 0, 0});
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWayBeyond360TurnsTheFullAngle) {
    tween::LocalRotate(t, {0, 0, 270}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(AngleAbout(t->localRotation(), {0, 0, 1}), -45, 1e-3) << "270 the short way is -90";
    Run(0.5f);
    t->SetLocalRotation(Quat(1, 0, 0, 0));
    tween::LocalRotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(0.375f);
    EXPECT_NEAR(AngleAbout(t->localRotation(), {0, 0, 1}), -90, 1e-2) << "270 degrees on the way";
    Run(0.625f);
    EXPECT_NEAR(std::fabs(t->localRotation().w), 1, 1e-4) << "two whole turns";
}

TEST_F(TransformTweensTest, RelativeTurnWithIncrementalLoopsSpinsOn) {
    tween::LocalRotate(t, {0, 0, -90}, 0.5f).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Run(1.25f);
    EXPECT_NEAR(AngleAbout(t->localRotation(), {0, 0, 1}), 135, 1e-2) << "-225 degrees";
    // Changing the speed of the running spin.
    Tween spin = tween::LocalRotate(t, {0, 30, 0}, 1).SetRelative().SetLoops(-1, LoopType::Incremental);
    spin.SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(spin.TimeScale(), 0.5f);
}

TEST_F(TransformTweensTest, QuaternionRotationAndEulerFrom) {
    const Quat end = math::Euler(0, 90, 0);
    tween::RotateQuaternion(t, end, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(math::Angle(t->rotation(), math::Euler(0, 45, 0)), 0, 0.05f);
    Run(0.5f);
    EXPECT_NEAR(math::Angle(t->rotation(), end), 0, 0.05f);
    tween::LocalRotate(t, {0, 0, 0}, 1).From(Vec3(90, 0, 0));
    EXPECT_NEAR(math::Angle(t->localRotation(), math::Euler(90, 0, 0)), 0, 0.05f);
}

TEST_F(TransformTweensTest, BlendableMovesTurnsAndScalesAddUp) {
    tween::BlendableLocalMoveBy(t, {1, 0, 0}, 1);
    tween::BlendableLocalMoveBy(t, {0, 2, 0}, 0.5f).SetEase(Ease::InBack);
    Run(0.25f);
    tween::LocalMoveZ(t, 3, 0.5f);  // a plain tween of another axis beside them
    Run(1);
    ExpectVec(t->localPosition(), {1, 2, 3});
    tween::BlendableLocalRotateBy(t, {0, 90, 0}, 1).SetEase(Ease::Linear);
    tween::BlendableLocalRotateBy(t, {0, 90, 0}, 0.5f).SetEase(Ease::Linear);
    Run(1);
    EXPECT_NEAR(std::fabs(AngleAbout(t->localRotation(), {0, 1, 0})), 180, 0.05f) << "both turns, added";
    tween::BlendableScaleBy(t, Vec3(0.5f), 1);
    tween::BlendableScaleBy(t, Vec3(0.25f), 1);
    Run(1);
    ExpectVec(t->localScale(), {1.75f, 1.75f, 1.75f});
}

TEST_F(TransformTweensTest, ABlendableYoyoReturnsWhatItAdded) {
    t->SetLocalScale(Vec3(2));
    tween::BlendableScaleBy(t, Vec3(0.1f), 1).SetEase(Ease::OutElastic, 1.2f, 0.25f).SetLoops(-1, LoopType::Yoyo);
    Run(0.5f);
    EXPECT_GT(t->localScale().x, 2.05f);
    Run(1.5f);
    ExpectVec(t->localScale(), Vec3(2), 1e-4f);
}

TEST_F(TransformTweensTest, PunchesSwingAroundAndReturnToTheStart) {
    t->SetLocalPosition({5, 5, 0});
    tween::PunchPosition(t, {10, 0, 0}, 0.5f, 10, 1).SetEase(Ease::Linear);
    float minX = 5, maxX = 5;
    for (int i = 0; i < 64; ++i) {
        tween::Update(1.f / 128, 1.f / 128);
        minX = std::min(minX, t->localPosition().x);
        maxX = std::max(maxX, t->localPosition().x);
    }
    EXPECT_GT(maxX, 14) << "the kick nearly reaches the full punch between samples";
    EXPECT_LE(maxX, 15);
    EXPECT_LT(minX, 0) << "and swings back past the start";
    ExpectVec(t->localPosition(), {5, 5, 0});
    EXPECT_FALSE(tween::IsTweening(t));

    tween::PunchScale(t, Vec3(0.5f), 0.3f, 3, 0.5f);
    tween::PunchRotation(t, {0, 0, 5}, 1.5f, 3, 0.5f).SetEase(Ease::OutExpo);
    Run(2);
    ExpectVec(t->localScale(), {1, 1, 1});
    EXPECT_NEAR(std::fabs(t->localRotation().w), 1, 1e-4);
}

TEST_F(TransformTweensTest, ShakesStayWithinTheirStrengthAndReturnToTheStart) {
    Random::InitState(7);
    t->SetLocalPosition({1, 2, 3});
    tween::ShakePosition(t, 1, 0.5f, 20, 90);
    float farthest = 0;
    for (int i = 0; i < 128; ++i) {
        tween::Update(1.f / 128, 1.f / 128);
        farthest = std::max(farthest, glm::length(t->localPosition() - Vec3(1, 2, 3)));
    }
    EXPECT_GT(farthest, 0.2f);
    EXPECT_LE(farthest, 0.5f + 1e-4f);
    ExpectVec(t->localPosition(), {1, 2, 3});
    tween::ShakeRotation(t, 0.5f, 20, 10, 0);
    tween::ShakeScale(t, 0.5f, Vec3(0.2f, 0, 0), 10, 45, false);
    Run(0.75f);
    EXPECT_NEAR(std::fabs(t->localRotation().w), 1, 1e-4);
    ExpectVec(t->localScale(), {1, 1, 1});
}

TEST_F(TransformTweensTest, AnEndlessYoyoShakeWithoutVibratoSwaysAndSettlesOnKill) {
    Random::InitState(3);
    const Vec3 home{0, 0, 0};
    Tween sway = tween::ShakePosition(t, 10, 0.5f, 0, 0, false, true)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetEase(Ease::InOutSine)
                     .SetDelay(0.25f)
                     .OnKill([this, home] { tween::LocalMove(t, home, 0.2f).SetEase(Ease::InOutSine); });
    Run(5);
    EXPECT_GT(glm::length(t->localPosition()), 0.1f);
    Run(15.25f);
    ExpectVec(t->localPosition(), home, 1e-3f);  // a whole back-and-forth later it is home again
    Run(2);
    tween::Kill(t);
    EXPECT_FALSE(sway.IsActive());
    EXPECT_TRUE(tween::IsTweening(t)) << "the kill handler's settle tween";
    Run(0.25f);
    ExpectVec(t->localPosition(), home);
}

TEST_F(TransformTweensTest, ShakesFollowTheSeed) {
    Random::InitState(11);
    tween::ShakePosition(t, 1, 1, 10);
    Run(0.25f);
    const Vec3 first = t->localPosition();
    tween::Kill(t);
    t->SetLocalPosition({0, 0, 0});
    Random::InitState(11);
    tween::ShakePosition(t, 1, 1, 10);
    Run(0.25f);
    ExpectVec(t->localPosition(), first);
}

TEST_F(TransformTweensTest, AtweenOfADestroyedObjectIsKilledWithIt) {
    Tween move = tween::LocalMove(t, {1, 1, 1}, 1);
    Tween spin = tween::BlendableLocalRotateBy(t, {0, 360, 0}, 1);
    runner->RunFrames(3);
    GameObject::Destroy(go);
    runner->RunFrames(3);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(spin.IsActive());
    EXPECT_FALSE(tween::IsTweening(static_cast<const Object*>(nullptr)));
}

TEST_F(TransformTweensTest, NullTransformsMakeNoTween) {
    EXPECT_FALSE(tween::LocalMove(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(tween::PunchScale(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
