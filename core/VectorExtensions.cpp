/*
 * Measures grid distance with overflow-checked integer steps, an empty result from AbsDiff passing
 * straight through, and a vector's angle in floats.
 */
#include "core/VectorExtensions.h"

#include <cmath>
#include <limits>

namespace {
std::optional<int> AbsDiff(int a, int b) {
    int d = 0;
    // The smallest int is refused too, since its negation does not fit an int.
    if (__builtin_sub_overflow(a, b, &d) || d == std::numeric_limits<int>::min()) return std::nullopt;
    return d < 0 ? -d : d;
}
}  // namespace

std::optional<int> VectorExtensions::ManhattanDistance(engine::Vec2i a, engine::Vec2i b) {
    const auto dx = AbsDiff(a.x, b.x), dy = AbsDiff(a.y, b.y);
    int sum = 0;
    if (!dx || !dy || __builtin_add_overflow(*dx, *dy, &sum)) return std::nullopt;
    return sum;
}

// (1, 0) gives 180 and (0, 1) gives 270.
float VectorExtensions::AngleDegrees(engine::Vec2 v) { return std::atan2(v.y, v.x) * 57.29578f + 180.f; }
