// ScreenProjector: what the interface needs of a camera, so that a canvas can
// be placed in front of one and pointers can be cast into a 3D scene. A
// camera component of the renderer implements it; the interface layer keeps
// the camera as a plain component and asks it for this.
#pragma once
#include "engine/core/Math.h"

namespace engine {

class ScreenProjector {
public:
    virtual ~ScreenProjector() = default;
    // Screen pixels from the bottom-left, z = distance in front of the camera.
    virtual Vec3 ScreenToWorldPoint(const Vec3& screen) const = 0;
    // World point to screen pixels; z = distance in front of the camera.
    virtual Vec3 WorldToScreenPoint(const Vec3& world) const = 0;
};

}  // namespace engine
