/*
 * Checks that the frame profile counts nothing while off and, once on, keeps the time of the
 * game's components apart from that of each phase hook. Known amounts of work are spun away on the
 * real clock, so most checks are lower bounds.
 */
#include "engine/core/FrameProfile.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Busy for at least this long of wall time.
void Spin(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {}
}

class Busy : public Component {
public:
    void Update() override { Spin(0.001); }
};

class FrameProfileTest : public testing_support::EngineTest {
protected:
    // The profile's totals are static, so they are cleared before and after each test.
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        FrameProfile::Reset();
    }
    void TearDown() override {
        FrameProfile::SetEnabled(false);
        FrameProfile::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(FrameProfileTest, OffItCountsNothing) {
    runner->RunFrames(3);
    EXPECT_EQ(FrameProfile::frames(), 0u);
    EXPECT_TRUE(FrameProfile::hooks().empty());
}

TEST_F(FrameProfileTest, TheGamesWorkAndEachHookAreTimedApart) {
    GameObject::Create("busy")->AddComponent<Busy>();
    // The first frame, with the component's start, runs before profiling is on and stays out of
    // the totals.
    runner->Step();  // started
    const ListenerId slow = Engine::AddPhaseHook(
        FramePhase::Audio, [] { Spin(0.05); }, 300);
    FrameProfile::SetEnabled(true);
    runner->RunFrames(2);
    Engine::RemovePhaseHook(FramePhase::Audio, slow);

    EXPECT_EQ(FrameProfile::frames(), 2u);
    const FrameProfile::Hook* audio = nullptr;
    double hooks = 0;
    for (const FrameProfile::Hook& h : FrameProfile::hooks()) {
        hooks += h.seconds;
        if (h.phase == FramePhase::Audio && h.order == 300) audio = &h;
    }
    ASSERT_NE(audio, nullptr);
    // Two frames of at least 0.05 seconds each.
    EXPECT_GE(audio->seconds, 0.1);
    // The component's updates are the world's; the slow hook is not.
    EXPECT_GE(FrameProfile::worldSeconds(), 0.002);
    // The component spins for about 0.002 seconds in all; the hook's 0.1 would break this bound if
    // it were counted here.
    EXPECT_LT(FrameProfile::worldSeconds(), 0.1);
    // World and hooks are separate parts of the frame, so together they cannot exceed it.
    EXPECT_GE(FrameProfile::frameSeconds(), hooks + FrameProfile::worldSeconds());
}

}  // namespace
