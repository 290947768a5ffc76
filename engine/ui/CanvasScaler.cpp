#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vec2& screen) const {
    float s = 1.f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        s = scaleFactor;
    } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
        const float wx = screen.x / referenceResolution.x, wy = screen.y / referenceResolution.y;
        switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                // Blend in log space, so that half way between a doubled width
                // and a halved height is "no change".
                const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
                s = std::exp2(math::Lerp(std::log2(wx), std::log2(wy), m));
                break;
            }
            case ScreenMatchMode::Expand: s = std::min(wx, wy); break;
            case ScreenMatchMode::Shrink: s = std::max(wx, wy); break;
        }
    }
    return (s > 0 && std::isfinite(s)) ? s : 1.f;
}

}  // namespace engine
