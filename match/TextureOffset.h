// TextureOffset: scrolls the texture of the mesh on its object by moving the
// material's "_Offset" vector every frame, or sets a fixed texture offset once.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
}

class TextureOffset : public engine::Component {
public:
    static constexpr const char* kOffsetProperty = "_Offset";

    engine::Vec2 offset{0, 1};  // direction and rate per unit of speed, or the fixed offset
    bool animating = true;
    float speed = 0.1f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::MeshRenderer> targetRenderer_;
};
