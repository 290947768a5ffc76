// BillboardRenderer: a flat picture (its material's "_MainTex") that always
// turns to face the camera drawing it, width x height world units, centred on
// the object, with an optional up axis it stays upright along.
#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

class BillboardRenderer : public Renderer {
public:
    float width = 1.f;
    float height = 1.f;
    // Keep the picture's up along the world's y axis (trees, signs) instead of
    // the camera's up.
    bool keepUpright = false;

    // The world rotation the picture is drawn with for that camera: its
    // forward axis points away from the camera, as a quad facing -z needs.
    Quat FacingRotation(const Camera& camera) const;

    Bounds localBounds() const override;
};

}  // namespace engine
