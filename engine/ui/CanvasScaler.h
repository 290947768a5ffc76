// CanvasScaler: how many screen pixels one canvas unit covers. The game's
// canvases scale from the portrait reference resolution 1080 x 1920, matching
// the screen's width, its height, or a blend of the two.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.f;  // ConstantPixelSize only
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;  // 0 = match width, 1 = match height
    float referencePixelsPerUnit = 100.f;

    // Pixels per canvas unit for a screen of this size (never 0).
    float ComputeScaleFactor(const Vec2& screenSize) const;
};

}  // namespace engine
