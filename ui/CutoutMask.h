// CutoutMask: an image that draws only where the stencil mask around it has
// not drawn, for holes cut into an overlay (the tutorial spotlight). It draws
// with its own copy of its material whose "_StencilComp" is 6 (not equal).
#pragma once
#include "engine/ui/Image.h"

class CutoutMask : public engine::Image {
public:
    static constexpr float kStencilNotEqual = 6;

    // A new copy of `base` (the default interface material when none) that
    // draws outside the mask.
    static engine::UIMaterialPtr GetModifiedMaterial(const engine::UIMaterialPtr& base);

    void OnEnable() override;
};
