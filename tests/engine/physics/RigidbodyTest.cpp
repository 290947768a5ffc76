#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "engine/core/Core.h"
#include "engine/physics/FloorPlane.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RigidbodyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
    Rigidbody* Body(const Vec3& at, const char* name = "letter") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<Rigidbody>();
    }
    // Steps the world by hand, one fixed step at a time.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) Physics::Simulate(Time::fixedDeltaTime());
    }
};

TEST_F(RigidbodyTest, ABodyAddedAtRunTimeFallsUnderGravityInFixedSteps) {
    Rigidbody* b = Body({0, 10, 0});
    // 1 s of frames is 50 fixed steps of 0.02 s.
    runner->RunFrames(60);
    EXPECT_NEAR(b->velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(b->position().y, 10.f - 0.5f * 9.81f * (1.f + 0.02f), 1e-2f);  // semi-implicit Euler
    b->useGravity = false;
    const float v = b->velocity.y;
    runner->RunFrames(30);
    EXPECT_EQ(b->velocity.y, v);
}

TEST_F(RigidbodyTest, ImpulsesTorquesAndForcesChangeMotionByTheirMode) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* b = Body({0, 0, 0});
    b->mass = 2.f;
    b->AddForce({4, 0, 0}, ForceMode::Impulse);
    b->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    b->AddForce({0, 0, 100}, ForceMode::Force);  // one step's worth
    Steps(1);
    EXPECT_NEAR(b->velocity.x, 2.f, 1e-5f);
    EXPECT_NEAR(b->velocity.y, 1.f, 1e-5f);
    EXPECT_NEAR(b->velocity.z, 100.f / 2.f * 0.02f, 1e-5f);

    // A torque about the forward axis spins it about that axis.
    b->AddTorque({0, 0, 90}, ForceMode::Force);
    Steps(1);
    EXPECT_GT(b->angularVelocity.z, 0.f);
    EXPECT_NEAR(b->angularVelocity.x, 0.f, 1e-6f);
    const Quat before = b->rotation();
    Steps(10);
    EXPECT_GT(math::Angle(before, b->rotation()), 1.f);
    EXPECT_LE(glm::length(b->angularVelocity), b->maxAngularVelocity + 1e-4f);
}

TEST_F(RigidbodyTest, AnExplosionPushesBodiesAwayFromItsCentreWithinItsRadius) {
    Physics::SetGravity({0, 0, 0});
    const Vec3 centre(1, 2, 0);
    struct Case {
        Vec3 offset;
        bool pushed;
    };
    const Case cases[] = {
        {{50, 0, 0}, true}, {{-30, 40, 0}, true}, {{0, -100, 0}, true}, {{0, 0, 150}, true}, {{0, 201, 0}, false},
    };
    std::vector<Rigidbody*> bodies;
    for (const Case& c : cases) bodies.push_back(Body(centre + c.offset));
    for (Rigidbody* b : bodies) b->AddExplosionForce(250.f, centre, 200.f);
    Steps(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 away = glm::normalize(cases[i].offset);
        if (!cases[i].pushed) {
            EXPECT_EQ(bodies[i]->velocity, Vec3(0));
            continue;
        }
        const Vec3 v = bodies[i]->velocity;
        EXPECT_NEAR(glm::dot(glm::normalize(v), away), 1.f, 1e-5f);
        // Linear falloff: full strength at the centre, none at the radius.
        const float expected = 250.f * (1.f - glm::length(cases[i].offset) / 200.f) * 0.02f;
        EXPECT_NEAR(glm::length(v), expected, 1e-4f);
    }
    // The nearer body moves faster.
    EXPECT_GT(glm::length(bodies[0]->velocity), glm::length(bodies[2]->velocity));
}

TEST_F(RigidbodyTest, TheUpwardModifierLiftsAndABodyAtTheCentreGoesUp) {
    Physics::SetGravity({0, 0, 0});
    Rigidbody* side = Body({1, 0, 0});
    Rigidbody* middle = Body({0, 0, 0});
    side->AddExplosionForce(300.f, {0, 0, 0}, 100.f, 1.f);
    middle->AddExplosionForce(300.f, {0, 0, 0}, 0.f);
    Steps(1);
    EXPECT_NEAR(side->velocity.x, side->velocity.y, 1e-5f);  // pushed from one unit below: 45 degrees up
    EXPECT_GT(side->velocity.y, 0.f);
    EXPECT_NEAR(middle->velocity.y, 300.f * 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodiesHoldStillAndIgnoreForcesUntilReleased) {
    // A broken cube's piece: held in place, then let go and blown off.
    Rigidbody* piece = Body({0, 0, 0}, "piece");
    piece->isKinematic = true;
    piece->AddExplosionForce(300.f, {0, -1, 0}, 100.f, 1.f);
    runner->RunFrames(30);
    EXPECT_EQ(piece->position(), Vec3(0));
    EXPECT_EQ(piece->velocity, Vec3(0));
    // Moved by its holder while kinematic, it goes where it is put.
    piece->transform()->SetPosition({0, 1, 0});
    runner->Step();
    EXPECT_EQ(piece->position(), Vec3(0, 1, 0));

    piece->isKinematic = false;
    piece->AddExplosionForce(300.f, {0, -1, 0}, 100.f, 1.f);
    runner->Step();
    EXPECT_GT(piece->position().y, 1.f);
}

TEST_F(RigidbodyTest, BodiesComeToRestOnAFloorPlane) {
    GameObject* ground = GameObject::Create("ground");
    ground->AddComponent<FloorPlane>();
    Rigidbody* ball = Body({0, 3, 0}, "ball");
    ball->gameObject()->AddComponent<SphereCollider>()->radius = 0.5f;
    ball->velocity = {2, 0, 0};
    runner->RunSeconds(3.f);
    EXPECT_NEAR(ball->position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(ball->velocity.y, 0.f, 1e-4f);
    EXPECT_EQ(ball->velocity.x, 0.f);  // friction stopped the slide

    // A bouncy floor sends a fast body back up.
    ground->GetComponent<FloorPlane>()->bounciness = 0.8f;
    ball->transform()->SetPosition({0, 5, 0});
    bool rose = false;
    for (int i = 0; i < 120 && !rose; ++i) {
        runner->Step();
        rose = ball->velocity.y > 1.f;
    }
    EXPECT_TRUE(rose);
}

// The hash of the world below after 300 steps.
constexpr std::uint64_t kPinnedWorldHash = 0xd9909838ad4fef99ull;

// Positions and rotations, bit for bit.
std::uint64_t HashRun(int steps) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        h ^= std::bit_cast<std::uint32_t>(f);
        h *= 1099511628211ull;
    };
    for (int i = 0; i < steps; ++i) Physics::Simulate(Time::fixedDeltaTime());
    for (Rigidbody* b : Physics::bodies()) {
        const Vec3 p = b->position();
        const Quat q = b->rotation();
        for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z}) mix(f);
    }
    return h;
}

TEST_F(RigidbodyTest, TheSameRunGivesTheSameWorldBitForBit) {
    auto build = [this] {
        LoadEmptyScene();
        GameObject::Create("ground")->AddComponent<FloorPlane>()->bounciness = 0.3f;
        for (int i = 0; i < 12; ++i) {
            Rigidbody* b = Body({static_cast<float>(i % 4) - 1.5f, 1.f + static_cast<float>(i / 4), 0.25f * i});
            b->gameObject()->AddComponent<SphereCollider>()->radius = 0.2f;
            b->mass = 0.5f + 0.1f * static_cast<float>(i);
            b->AddTorque({0, 0, 60.f + 5.f * static_cast<float>(i)});
            b->AddExplosionForce(250.f, {0, 0, 0}, 200.f, 1.f);
        }
    };
    Physics::SetAutoSimulation(false);
    build();
    const std::uint64_t first = HashRun(300);
    // Pinned, so that a drift across commits, compilers or build types shows
    // too. A deliberate change to the simulation updates this number.
    EXPECT_EQ(first, kPinnedWorldHash) << "0x" << std::hex << first;
    Engine::ResetForTests();
    Physics::SetAutoSimulation(false);
    build();
    EXPECT_EQ(HashRun(300), first);

    // The same steps driven by frames of another length end the same.
    Engine::ResetForTests();
    build();
    runner = std::make_unique<HeadlessRunner>(0.04f);
    runner->RunFrames(150);  // two fixed steps a frame
    EXPECT_EQ(HashRun(0), first);
}

}  // namespace
