// FloorPlane: an endless flat floor through its object's position, facing
// along the object's up axis. Bodies that reach it stop there, bounce by
// `bounciness` (0 dead, 1 elastic) and slide less by `friction`.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class FloorPlane : public Component {
public:
    float bounciness = 0.f;
    float friction = 0.6f;

    Vec3 point() const;
    Vec3 normal() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
