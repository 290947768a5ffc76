/*
 * Compares the easing function with tables and closed formulas. A reference table covers linear
 * and the thirty Penner eases at seven points, and further tests cover the optional parameters,
 * the unset ease, the flashing eases and the names. Evaluation takes an ease, a time from 0 to 1
 * and up to two parameters whose meaning depends on the ease. The tests share only constant data,
 * so their order doesn't matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// One row of the table: an ease and its expected values, paired by index with kPoints.
struct Reference {
    Ease ease;
    std::vector<double> values;  // at t = 0, 0.1, 0.25, 0.5, 0.75, 0.9, 1
};

// Written from the published equations (with their default overshoot 1.70158,
// elastic amplitude 1 and period 0.3, or 0.45 in-out) in double precision.
const std::vector<Reference> kReferences = {
    {Ease::Linear, {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1}},
    {Ease::InSine, {0, 0.0123116594, 0.0761204675, 0.292893219, 0.617316568, 0.843565535, 1}},
    {Ease::OutSine, {0, 0.156434465, 0.382683432, 0.707106781, 0.923879533, 0.987688341, 1}},
    {Ease::InOutSine, {0, 0.0244717419, 0.146446609, 0.5, 0.853553391, 0.975528258, 1}},
    {Ease::InQuad, {0, 0.01, 0.0625, 0.25, 0.5625, 0.81, 1}},
    {Ease::OutQuad, {0, 0.19, 0.4375, 0.75, 0.9375, 0.99, 1}},
    {Ease::InOutQuad, {0, 0.02, 0.125, 0.5, 0.875, 0.98, 1}},
    {Ease::InCubic, {0, 0.001, 0.015625, 0.125, 0.421875, 0.729, 1}},
    {Ease::OutCubic, {0, 0.271, 0.578125, 0.875, 0.984375, 0.999, 1}},
    {Ease::InOutCubic, {0, 0.004, 0.0625, 0.5, 0.9375, 0.996, 1}},
    {Ease::InQuart, {0, 0.0001, 0.00390625, 0.0625, 0.31640625, 0.6561, 1}},
    {Ease::OutQuart, {0, 0.3439, 0.68359375, 0.9375, 0.99609375, 0.9999, 1}},
    {Ease::InOutQuart, {0, 0.0008, 0.03125, 0.5, 0.96875, 0.9992, 1}},
    {Ease::InQuint, {0, 1e-05, 0.0009765625, 0.03125, 0.237304688, 0.59049, 1}},
    {Ease::OutQuint, {0, 0.40951, 0.762695312, 0.96875, 0.999023438, 0.99999, 1}},
    {Ease::InOutQuint, {0, 0.00016, 0.015625, 0.5, 0.984375, 0.99984, 1}},
    {Ease::InExpo, {0, 0.001953125, 0.00552427173, 0.03125, 0.176776695, 0.5, 1}},
    {Ease::OutExpo, {0, 0.5, 0.823223305, 0.96875, 0.994475728, 0.998046875, 1}},
    {Ease::InOutExpo, {0, 0.001953125, 0.015625, 0.5, 0.984375, 0.998046875, 1}},
    {Ease::InCirc, {0, 0.00501256289, 0.0317541634, 0.133974596, 0.338562172, 0.564110106, 1}},
    {Ease::OutCirc, {0, 0.435889894, 0.661437828, 0.866025404, 0.968245837, 0.994987437, 1}},
    {Ease::InOutCirc, {0, 0.0101020514, 0.0669872981, 0.5, 0.933012702, 0.989897949, 1}},
    {Ease::InBack, {0, -0.01431422, -0.0641365625, -0.0876975, 0.182590312, 0.59117202, 1}},
    {Ease::OutBack, {0, 0.40882798, 0.817409688, 1.0876975, 1.06413656, 1.01431422, 1}},
    {Ease::InOutBack, {0, -0.037518552, -0.0996818437, 0.5, 1.09968184, 1.03751855, 1}},
    {Ease::InElastic, {0, 0.001953125, -0.00552427173, -0.015625, 0.0883883476, -0.25, 1}},
    {Ease::OutElastic, {0, 1.25, 0.911611652, 1.015625, 1.00552427, 0.998046875, 1}},
    {Ease::InOutElastic, {0, 0.000339156597, 0.0119694444, 0.5, 0.988030556, 0.999660843, 1}},
    {Ease::InBounce, {0, 0.011875, 0.02734375, 0.234375, 0.52734375, 0.924375, 1}},
    {Ease::OutBounce, {0, 0.075625, 0.47265625, 0.765625, 0.97265625, 0.988125, 1}},
    {Ease::InOutBounce, {0, 0.03, 0.1171875, 0.5, 0.8828125, 0.97, 1}},
};
// Must keep the length and order of the value lists above. The comparison loop is bounded by a
// row's values and uses the same index here, so a longer row would read past this array.
const float kPoints[] = {0, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1};

TEST(EaseTest, EveryPennerEaseMatchesTheReferenceValues) {
    // Ten families with in, out and in-out forms, plus linear. The count fails if a row is
    // dropped, which the loop alone would not notice.
    ASSERT_EQ(kReferences.size(), 31u) << "linear and thirty Penner eases";
    for (const Reference& r : kReferences) {
        for (std::size_t i = 0; i < r.values.size(); ++i) {
            // The tolerance leaves room for single precision against the table's doubles. A
            // mismatch doesn't end the loop, so one run reports all the eases that are off.
            EXPECT_NEAR(ease::Evaluate(r.ease, kPoints[i]), r.values[i], 2e-6)
                << EaseName(r.ease) << " at t = " << kPoints[i];
        }
    }
}

TEST(EaseTest, OvershootAmplitudeAndPeriodChangeTheCurve) {
    // Out-back with overshoot 4.5 (a slot machine wind-up): 1 + 5.5 (t-1)^3 + 4.5 (t-1)^2.
    const double t = 0.6, u = t - 1;
    // With u = -0.4 this is 1 - 0.352 + 0.72 = 1.368, against about 1.099 at the default
    // overshoot. The NAN passed as period must not reach the result.
    EXPECT_NEAR(ease::Evaluate(Ease::OutBack, 0.6f, 4.5f, NAN), 1 + 5.5 * u * u * u + 4.5 * u * u, 1e-6);
    EXPECT_GT(ease::Evaluate(Ease::OutBack, 0.6f, 4.5f, NAN), ease::Evaluate(Ease::OutBack, 0.6f));
    // Zero overshoot is out-cubic.
    EXPECT_NEAR(ease::Evaluate(Ease::OutBack, 0.3f, 0.f, NAN), ease::Evaluate(Ease::OutCubic, 0.3f), 1e-6);
    // Elastic out, amplitude 1.2 and period 0.25: a 2^(-10t) sin((t - s) 2 pi / p) + 1, s = p / 2pi asin(1/a).
    EXPECT_NEAR(ease::Evaluate(Ease::OutElastic, 0.3f, 1.2f, 0.25f), 1.0402303161774702, 1e-5);
    // Amplitudes below 1 count as 1.
    EXPECT_NEAR(ease::Evaluate(Ease::OutElastic, 0.3f, 0.5f, 0.3f), ease::Evaluate(Ease::OutElastic, 0.3f), 1e-6);
}

TEST(EaseTest, UnsetEvaluatesAsOutQuad) {
    // For example, an unset ease gives 0.4375 at t = 0.25, where linear would give 0.25.
    for (float t : kPoints) EXPECT_FLOAT_EQ(ease::Evaluate(Ease::Unset, t), ease::Evaluate(Ease::OutQuad, t));
}

// For flashes the third argument is the number of swings and the fourth a power that changes their
// strength. Each swing takes an equal share of the time, so three swings turn at 1/3 and 2/3.
TEST(EaseTest, FlashSwingsBetweenTheEndsAndStopsOnTheEndForOddCounts) {
    // Three flashes by default: up, down, up.
    EXPECT_FLOAT_EQ(ease::Evaluate(Ease::Flash, 0), 0);
    EXPECT_NEAR(ease::Evaluate(Ease::Flash, 1.f / 3), 1, 1e-5);
    // Halfway through the second swing, on the way down from 1 to 0.
    EXPECT_NEAR(ease::Evaluate(Ease::Flash, 0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(ease::Evaluate(Ease::Flash, 2.f / 3), 0, 1e-5);
    EXPECT_FLOAT_EQ(ease::Evaluate(Ease::Flash, 1), 1);
    // An even count ends back on the start.
    EXPECT_FLOAT_EQ(ease::Evaluate(Ease::Flash, 1, 4, NAN), 0);
    // Four swings last a quarter each, so the first peak comes at 0.25 instead of 1/3.
    EXPECT_NEAR(ease::Evaluate(Ease::Flash, 0.25f, 4, NAN), 1, 1e-5);
    // One flash is a plain ease.
    EXPECT_NEAR(ease::Evaluate(Ease::Flash, 0.3f, 1, NAN), 0.3f, 1e-6);
    // With one flash the variants reduce to the quadratic eases: 0.3^2 = 0.09, then 1 - 0.7^2 =
    // 0.51, then 2 x 0.25^2 = 0.125.
    EXPECT_NEAR(ease::Evaluate(Ease::InFlash, 0.3f, 1, NAN), 0.09f, 1e-6);
    EXPECT_NEAR(ease::Evaluate(Ease::OutFlash, 0.3f, 1, NAN), 0.51f, 1e-6);
    EXPECT_NEAR(ease::Evaluate(Ease::InOutFlash, 0.25f, 1, NAN), 0.125f, 1e-6);
    // A positive power weakens the later swings: the second trough stays higher.
    EXPECT_GT(ease::Evaluate(Ease::Flash, 2.f / 3, 3, 0.8f), 0.3f);
    // The power doesn't move the end: an odd count still finishes exactly on 1.
    EXPECT_FLOAT_EQ(ease::Evaluate(Ease::Flash, 1, 3, 0.8f), 1);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndHasAName) {
    // Walks the enumeration by number, so its values must be contiguous from Linear up to Count.
    // An ease added between them is tested without a change here.
    for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::Count); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(ease::Evaluate(e, 0), 0, 1e-6) << EaseName(e);
        // No ease in the range may be named "?", so a new one needs its own name text.
        EXPECT_STRNE(EaseName(e), "?");
    }
    EXPECT_STREQ(EaseName(Ease::InOutBack), "InOutBack");
}

}  // namespace
