// Billboard: keeps its object turned towards the main camera, after every
// other update of the frame; flipped, it points its forward axis away.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class Billboard : public engine::Component {
public:
    bool flipped = false;

    void SetReference(const engine::Vec3& up) { referenceUp_ = up; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> mainCamera_;
    engine::Vec3 referenceUp_{0, 1, 0};
};
