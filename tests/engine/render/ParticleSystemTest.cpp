/*
 * Runs a particle system frame by frame and checks how many particles are alive, whether it counts
 * as playing, and where a particle is. A small builder gives the tests a system at 60 particles a
 * second with a one-second life, which in these runs is one new particle a frame. Expected counts
 * follow from that rate, so changing the builder's numbers shifts them. Tests step the shared
 * runner or call Simulate, then read the system or the render registry.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
    }
    // Built inactive so the settings are in place before it wakes.
    ParticleSystem* Make(const char* name, bool playOnAwake = true) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        ps->main.startLifetime = 1.f;
        ps->emission.rateOverTime = 60.f;
        // Waking happens here, so with playOnAwake set the system is already playing when Make
        // returns, before a frame has run.
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayEmitsAtItsRateAndParticlesDieAfterTheirLifetime) {
    ParticleSystem* ps = Make("dust");
    EXPECT_TRUE(ps->isPlaying());
    // Compared as a whole list, so it also proves that the empty scene brought no particle system
    // of its own.
    EXPECT_EQ(RenderRegistry::particleSystems(), (std::vector<ParticleSystem*>{ps}));
    runner->RunFrames(30);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // Frame 90: about 90 were emitted and the first 30 have outlived their second, leaving 60.
    runner->RunFrames(60);
    EXPECT_NEAR(ps->particleCount(), 60, 1);  // a second's worth: the oldest die as new ones come

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // Read after Stop, so it holds the particles Stop left alive, about 60. Ten frames later about
    // ten of them have aged out.
    const int left = ps->particleCount();
    runner->RunFrames(10);
    EXPECT_LT(ps->particleCount(), left);  // they live out their time, no new ones
    EXPECT_GT(ps->particleCount(), 0);
    // 70 frames since Stop is longer than the one-second life, so even the youngest particle is
    // gone.
    runner->RunFrames(60);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, EmissionSwitchClearEmitAndBursts) {
    ParticleSystem* ps = Make("confetti", false);
    EXPECT_FALSE(ps->isPlaying());
    ps->Emit(25);  // at once, playing or not
    EXPECT_EQ(ps->particleCount(), 25);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.f, 40}, {0.5f, 10}};
    ps->main.loop = false;
    ps->main.duration = 1.f;
    // The bursts add up to 50, so the cap lets in only five of the second burst's ten. Nothing has
    // died by 0.6 s to make room.
    ps->main.maxParticles = 45;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 40);  // the burst at 0 goes off at once
    runner->RunSeconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 45);  // capped
    // Now at 1.6 s. The last particles were born at 0.5 s and died at 1.5 s, and the one-second
    // duration is over too.
    runner->RunSeconds(1.0f);
    EXPECT_TRUE(ps->isStopped());  // a one-shot ends once its particles are gone

    ps->main.loop = true;
    ps->emission.bursts.clear();
    ps->emission.rateOverTime = 60;
    ps->emission.enabled = false;
    ps->Play();
    runner->RunFrames(20);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());
    // Switched on while playing, with no second Play. Twenty frames give about 20 particles, well
    // under the cap of 45 still set from above.
    ps->emission.enabled = true;
    runner->RunFrames(20);
    EXPECT_GT(ps->particleCount(), 15);
}

TEST_F(ParticleSystemTest, ChildrenFollowTheirParentAndDeactivationClears) {
    ParticleSystem* parent = Make("fx", false);
    GameObject* child = GameObject::Create("sparks", parent->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->main.playOnAwake = false;
    // Unlike in Make, the component was added to an object that is already active, so clearing
    // playOnAwake may come too late. Stop gives a known starting state.
    sparks->Stop();
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    parent->Pause();
    EXPECT_TRUE(sparks->isPaused());
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    runner->RunFrames(10);
    // Stops the test if there is nothing to clear, since the zero count below would then prove
    // nothing.
    ASSERT_GT(sparks->particleCount(), 0);
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(sparks->particleCount(), 0);
    EXPECT_TRUE(RenderRegistry::particleSystems().empty());
}

TEST_F(ParticleSystemTest, ParticlesFallUnderGravityAndFadeOverTheirLife) {
    ParticleSystem* ps = Make("drop", false);
    ps->shape.shape = ParticleShape::Point;
    // With a point shape and no start speed, gravity alone moves the particle away from the
    // system's position.
    ps->main.startSpeed = 0.f;
    ps->main.gravityModifier = 1.f;
    ps->main.simulationSpace = ParticleSpace::World;
    // Two seconds of life put the one-second simulation exactly at half life, hence 0.5 for both
    // alpha and size below.
    ps->main.startLifetime = 2.f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->transform()->SetPosition({0, 10, 0});
    ps->Emit(1);
    ps->Simulate(1.f);
    const Particle& p = ps->particles().at(0);
    // A fall of 9.81 is what a single one-second step gives when velocity is updated before
    // position: speed reaches 9.81, then moves the particle for the full second.
    EXPECT_NEAR(ps->WorldPosition(p).y, 10.f - 9.81f, 1e-3f);
    EXPECT_NEAR(ps->CurrentColor(p).a, 0.5f, 1e-4f);
    EXPECT_NEAR(ps->CurrentSize(p), 0.5f, 1e-4f);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesSeededRandomDrawsAlone) {
    Random::InitState(42);
    // The second draw after seeding with 42. The test repeats seed and first draw, runs effects,
    // then draws again. One effect draw from the shared generator would shift the sequence.
    const float expected = [] {
        Random::InitState(42);
        Random::value();
        return Random::value();
    }();
    Random::InitState(42);
    Random::value();
    ParticleSystem* ps = Make("noise");
    ps->Emit(100);
    runner->RunFrames(5);
    EXPECT_EQ(Random::value(), expected);

    // Same seed, same particles.
    auto* a = Make("a", false);
    auto* b = Make("b", false);
    // Set before the first Emit, so both systems draw their particles from seed 7 and agree one by
    // one in order.
    a->useAutoRandomSeed = b->useAutoRandomSeed = false;
    a->randomSeed = b->randomSeed = 7;
    a->Emit(3);
    b->Emit(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a->particles()[static_cast<std::size_t>(i)].velocity,
                  b->particles()[static_cast<std::size_t>(i)].velocity);
}

}  // namespace
