// RectTransformUtility: conversions between screen points and interface
// rects, through the canvas the rect is drawn on.
#pragma once
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rect's local space (origin at its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vec2& screen, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vec2& screen);
    // A world point of the rect's canvas to screen pixels.
    static Vec2 WorldToScreenPoint(const RectTransform* rect, const Vec3& world);
    // The centre of the rect in world space.
    static Vec3 WorldCenter(const RectTransform* rect);
};

}  // namespace engine
