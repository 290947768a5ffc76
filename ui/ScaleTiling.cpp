/*
 * Start finds the renderer and applies the tiling once; Update repeats it each frame only with
 * alwaysUpdate set. Otherwise a later change of scale shows only after another call to
 * ApplyTiling.
 */
#include "ui/ScaleTiling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

void ScaleTiling::Start() {
    targetRenderer = gameObject()->GetComponentInChildren<engine::Renderer>(false);
    cachedTransform = transform();
    if (!targetRenderer) engine::Log::Warning("ui", engine::Str("ScaleTiling on \"", name(), "\" finds no renderer"));
    ApplyTiling();
}

void ScaleTiling::Update() {
    if (alwaysUpdate) ApplyTiling();
}

void ScaleTiling::ApplyTiling() {
    engine::Renderer* renderer = targetRenderer.get();
    engine::Transform* t = cachedTransform.get();
    if (!renderer || !t) return;
    const engine::Vec3 s = useLocalScale ? t->localScale() : t->lossyScale();
    // A scale of (3, 1, 2) tiles (3, 2), or (1, 3) with scaleY.
    const engine::Vec2 tiling = scaleY ? engine::Vec2(1, s.x) : engine::Vec2(s.x, s.z);
    // The vector holds the tiling in x and y and the texture offset, here zero, in z and w.
    propertyBlock_.SetVector("_MainTex_ST", engine::Vec4(tiling.x, tiling.y, 0, 0));
    renderer->SetPropertyBlock(propertyBlock_);
}
