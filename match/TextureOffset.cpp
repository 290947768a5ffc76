/*
 * Awake finds the renderer and applies the offset once when not animating; otherwise Update
 * advances the material's vector each frame.
 */
#include "match/TextureOffset.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void TextureOffset::Awake() {
    targetRenderer_ = GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* renderer = targetRenderer_.get();
    if (!renderer) {
        engine::Log::Warning("match", engine::Str("TextureOffset on \"", name(), "\" has no mesh renderer"));
        return;
    }
    if (!animating)
        if (engine::MaterialPtr m = renderer->material()) m->SetMainTextureOffset(offset);
}

void TextureOffset::Update() {
    if (!animating) return;
    engine::MeshRenderer* renderer = targetRenderer_.get();
    if (!renderer) return;
    engine::MaterialPtr m = renderer->material();
    if (!m) return;
    const float dt = engine::Time::deltaTime();
    engine::Vec4 v = m->GetVector(kOffsetProperty);
    // Scaling by frame time keeps the rate independent of frame rate: offset.y 1 at speed 0.1 adds
    // 0.002 in a 0.02 s frame, or 0.1 a second.
    v.x += offset.x * speed * dt;
    v.y += offset.y * speed * dt;
    m->SetVector(kOffsetProperty, v);
}
