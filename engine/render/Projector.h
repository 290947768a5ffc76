// Projector: casts its material (a colour "_Color" and a shape "_Cookie")
// onto the geometry in front of it, along its forward axis, like a decal.
// Orthographic by default: the cast covers a square of orthographicSize
// half-width (times aspectRatio across); nothing is cast while disabled or
// at size 0. Layers in ignoreLayers are not painted.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Projector : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 2.f;
    float fieldOfView = 60.f;
    float aspectRatio = 1.f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.f;
    unsigned ignoreLayers = 0;
    MaterialPtr material;

    // Projector space: x, y in 0..1 across the cast (0.5 at its centre) and
    // z from 0 at the near plane to 1 at the far plane.
    Vec3 WorldToProjector(const Vec3& world) const;
    // The point lies inside the cast volume (and the projector casts).
    bool Covers(const Vec3& world) const;
    bool PaintsLayer(int layer) const { return layer < 0 || layer >= 32 || !((ignoreLayers >> layer) & 1u); }

    Mat4 worldToProjectorMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
