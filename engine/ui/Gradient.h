// Gradient: colour keys and alpha keys along 0..1, blended (or stepped in
// fixed mode) when evaluated. Keys are kept in the order given; evaluation
// looks at them by time.
#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    enum class Mode { Blend, Fixed };

    Gradient();  // white, opaque
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas, Mode mode = Mode::Blend);

    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    Mode mode = Mode::Blend;

    // t is clamped to 0..1; before the first key the first key holds, after
    // the last the last one. No colour keys: white; no alpha keys: opaque.
    Color Evaluate(float t) const;

    bool operator==(const Gradient& o) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
