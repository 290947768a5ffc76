/*
 * Covers assorted helpers: finding or adding a component, weighted choice, a repeating timer, list
 * logging and some geometry. The checks are independent of each other and use small inputs whose
 * results can be worked out by hand.
 */
#include "core/QzUtils.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class QzUtilsTest : public testing_support::EngineTest {};

struct Body : engine::Component {};

TEST_F(QzUtilsTest, GetOrAddComponentAddsOnlyWhenMissingOrDestroyed) {
    LoadEmptyScene();
    auto* go = engine::GameObject::Create("letter");
    Body* first = QzUtils::GetOrAddComponent<Body>(go);
    EXPECT_EQ(QzUtils::GetOrAddComponent<Body>(go), first);
    engine::GameObject::Destroy(first);
    Body* second = QzUtils::GetOrAddComponent<Body>(go);
    EXPECT_NE(second, first);
}

TEST_F(QzUtilsTest, WeightedIndexFollowsTheRunningSum) {
    const std::vector<float> chances{0.2f, 0.3f};
    // The running sums are 0.2 and 0.5. A roll of 0.2 still belongs to index 0, 0.4 falls to index
    // 1, and 0.9 is past the total and gives index 0.
    EXPECT_EQ(QzUtils::WeightedIndex(chances, 2, 0.1f), 0u);
    EXPECT_EQ(QzUtils::WeightedIndex(chances, 2, 0.2f), 0u);
    EXPECT_EQ(QzUtils::WeightedIndex(chances, 2, 0.4f), 1u);
    EXPECT_EQ(QzUtils::WeightedIndex(chances, 2, 0.9f), 0u);
    EXPECT_EQ(QzUtils::WeightedIndex(chances, 3, 0.4f), 0u);  // lengths differ
    EXPECT_EQ(QzUtils::WeightedRandom(std::vector<int>{}, chances), 0);
}

TEST_F(QzUtilsTest, TimerFiresOncePerPassedInterval) {
    int calls = 0;
    QzUtils::Timer timer{1.f, [&] { ++calls; }};
    // Steps of 0.6 reach 0.6, 1.2, 0.8 and 1.4. The timer fires on the second and fourth run and
    // carries the excess over, which leaves 0.4.
    const int expected[] = {0, 1, 1, 2};
    for (int run = 0; run < 4; ++run) {
        timer.Run(0.6f);
        EXPECT_EQ(calls, expected[run]) << "run " << run + 1;
    }
    EXPECT_NEAR(timer.time, 0.4f, 1e-5f);
}

TEST_F(QzUtilsTest, LogEnumerableWritesMessageThenElements) {
    QzUtils::LogEnumerable("values: ", std::vector<int>{1, 2});
    EXPECT_TRUE(Logged("values: 1, 2, "));
    QzUtils::LogEnumerable("alone", std::vector<int>{});
    EXPECT_EQ(logLines().back(), "alone");
}

TEST_F(QzUtilsTest, GeometryHelpers) {
    engine::Vec3 p;
    // Each line is given as a point and a direction. The second runs upwards at x = 2 and meets
    // the x axis there.
    EXPECT_TRUE(QzUtils::LineLineIntersection(p, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_NEAR(p.x, 2.f, 1e-5f);
    EXPECT_FALSE(QzUtils::LineLineIntersection(p, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}));
    // Parallel lines reset the output point to zero, so the earlier x of 2 does not remain.
    EXPECT_EQ(p, engine::Vec3(0, 0, 0));
    const engine::Quat same = QzUtils::GetRotationBetween({1, 2, 3}, {1, 2, 3});
    EXPECT_EQ(same, engine::Quat(1, 0, 0, 0));
    float velocity = 0;
    float x = 0;
    // The velocity must be kept between calls, as each step continues from it. 600 steps make ten
    // seconds, far more than the smoothing time of 0.3.
    for (int i = 0; i < 600; ++i) x = QzUtils::SmoothDamp(x, 10.f, velocity, 0.3f, 1.f / 60.f);
    EXPECT_NEAR(x, 10.f, 1e-3f);
}

}  // namespace
