// VectorExtensions: 2D vector shortcuts.
#pragma once
#include <optional>

#include "engine/core/Math.h"

class VectorExtensions {
public:
    static engine::Vec2 WithX(engine::Vec2 v, float x) { return {x, v.y}; }
    static engine::Vec2 WithY(engine::Vec2 v, float y) { return {v.x, y}; }
    // |a.x - b.x| + |a.y - b.y|; nullopt when a step overflows.
    static std::optional<int> ManhattanDistance(engine::Vec2i a, engine::Vec2i b);
    static float Cross2D(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
    // atan2(y, x) in degrees plus 180: within [0, 360].
    static float AngleDegrees(engine::Vec2 v);
};
