// ScaleTiling: makes a renderer's main texture tile in proportion to the
// object's scale, so stretched surfaces keep their texel size. It writes a
// per-renderer property block, never the shared material.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

class ScaleTiling : public engine::Component {
public:
    bool alwaysUpdate = false;
    bool useLocalScale = true;  // else the world scale
    // Tile (1, x scale) instead of (x scale, z scale).
    bool scaleY = false;

    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<engine::Transform> cachedTransform;

    void ApplyTiling();

    void Start() override;
    void Update() override;

private:
    engine::MaterialPropertyBlock propertyBlock_;
};
