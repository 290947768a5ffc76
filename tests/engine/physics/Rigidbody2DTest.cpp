/*
 * Drops a 2 by 2 box from a height of 15 towards a floor and checks landing, constraints, floor
 * width, bounce and forces. SetUp builds the same scene for each test, and a test then changes the
 * table or the body. Motion comes either from whole frames of the runner or from a single direct
 * call to Physics2D::Simulate where one fixed step must be measured exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Floor2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// The flashlight spot: a box that drops onto the table and settles.
class Rigidbody2DTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base has to set up first, since the scene and the objects below need the engine it
        // prepares.
        EngineTest::SetUp();
        LoadEmptyScene();
        table = GameObject::Create("table")->AddComponent<Floor2D>();
        GameObject* go = GameObject::Create("mask");
        go->transform()->SetPosition({0, 15, 0});
        go->AddComponent<BoxCollider2D>()->size = {2, 2};
        spot = go->AddComponent<Rigidbody2D>();
    }
    // Both belong to their scene objects and are not deleted here.
    Floor2D* table = nullptr;
    Rigidbody2D* spot = nullptr;
};

TEST_F(Rigidbody2DTest, ABodyFallsAndLandsOnTheFloorByItsEdge) {
    EXPECT_FALSE(spot->grounded());
    ASSERT_TRUE(runner->RunUntil([&] { return spot->grounded(); }, 300));
    EXPECT_NEAR(spot->position().y, 1.f, 1e-5f);  // half its height above the floor
    runner->RunSeconds(1.f);
    EXPECT_NEAR(spot->position().y, 1.f, 1e-5f);
    EXPECT_TRUE(spot->grounded());
    EXPECT_EQ(spot->velocity.y, 0.f);
}

TEST_F(Rigidbody2DTest, AFrozenAxisStaysPutAndAStoppedBodyStaysWhereItIs) {
    spot->transform()->SetEulerAngles({0, 0, -15});
    spot->velocity = {3, 0};
    spot->constraints = RigidbodyConstraints2D::FreezePositionX;
    runner->RunSeconds(0.5f);
    EXPECT_EQ(spot->position().x, 0.f);
    EXPECT_LT(spot->position().y, 15.f);
    // Angles are reported from 0 to 360, so -15 reads as 345.
    EXPECT_NEAR(spot->rotation(), 345.f, 1e-3f);  // it may turn, and it was not turned

    spot->simulated = false;
    const Vec2 held = spot->position();
    runner->RunSeconds(1.f);
    EXPECT_EQ(spot->position(), held);
    spot->simulated = true;
    runner->RunSeconds(3.f);
    EXPECT_TRUE(spot->grounded());
    // The turned box rests on its lowest corner.
    const float a = 15.f * math::kDeg2Rad;
    // A corner lies 1 across and 1 down from the centre. Turned by 15 degrees it reaches 0.966 +
    // 0.259 = 1.225 below, so the centre rests at that height.
    EXPECT_NEAR(spot->position().y, std::cos(a) + std::sin(a), 1e-4f);
}

TEST_F(Rigidbody2DTest, FloorsCatchOnlyWhatComesDownOntoThemWithinTheirWidth) {
    table->halfWidth = 5.f;
    // The box spans 7 to 9 across and the floor ends at 5, so they never meet.
    spot->transform()->SetPosition({8, 15, 0});  // beside the table
    runner->RunSeconds(2.f);
    EXPECT_LT(spot->position().y, -1.f);
    // From below, a floor does not snap a body up onto it.
    spot->transform()->SetPosition({0, -3, 0});
    // Removes the speed of the earlier fall. The box top is at -2, wholly below the floor, so this
    // step starts from rest beneath it.
    spot->velocity = {0, 0};
    Physics2D::Simulate(Time::fixedDeltaTime());
    EXPECT_LT(spot->position().y, -3.f);
}

TEST_F(Rigidbody2DTest, BouncyFloorsThrowBackAndForcesPush) {
    table->bounciness = 1.f;
    ASSERT_TRUE(runner->RunUntil([&] { return spot->velocity.y > 0.f; }, 300));
    Physics2D::SetGravity({0, 0});
    // Clears the bounce, and gravity and angular drag are off, so the results below come from the
    // two impulses alone.
    spot->velocity = {0, 0};
    spot->angularDrag = 0.f;
    spot->AddForce({0, 4}, ForceMode2D::Impulse);
    spot->AddTorque(1.f, ForceMode2D::Impulse);  // 1 radian a second on an inertia of 1
    Physics2D::Simulate(Time::fixedDeltaTime());
    EXPECT_NEAR(spot->velocity.y, 4.f, 1e-5f);
    // The torque is given in radians but angularVelocity is in degrees: 1 radian a second reads as
    // about 57.3.
    EXPECT_NEAR(spot->angularVelocity, math::kRad2Deg, 1e-4f);
    spot->bodyType = RigidbodyType2D::Kinematic;
    spot->AddForce({100, 0}, ForceMode2D::Impulse);
    Physics2D::Simulate(Time::fixedDeltaTime());
    // A kinematic body ignores the impulse of 100 altogether.
    EXPECT_EQ(spot->velocity.x, 0.f);
}

}  // namespace
