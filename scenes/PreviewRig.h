// The preview rig of the dress-up and reward screens: a camera drawing only the
// Character layer into a render texture, and a light of its own.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"

namespace scenes {
// Built active; the caller adds its people and switches the rig off.
engine::GameObject* BuildPreviewRig(const char* name, engine::Vec3 spot, const engine::RenderTexturePtr& target);
}  // namespace scenes
