/*
 * Assembles an off-stage viewing booth: a root at the given spot with a camera and a light beneath
 * it, both masked to one layer, so an object shows in the target only once it is put on that
 * layer. Moving or switching the root carries both along.
 */
#include "scenes/PreviewRig.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace scenes {

engine::GameObject* BuildPreviewRig(const char* name, engine::Vec3 spot, const engine::RenderTexturePtr& target) {
    auto* rig = engine::GameObject::Create(name);
    rig->transform()->SetPosition(spot);
    constexpr unsigned kMask = 1u << engine::Layers::kCharacter;

    auto* eye = engine::GameObject::Create("Preview Camera", rig->transform());
    eye->transform()->SetLocalPosition({0, 1.2f, -5.6f});
    eye->transform()->SetLocalEulerAngles({4, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 0};  // the screen's own backdrop shows round the people
    // From 5.6 units back this takes in about 3 units at the root: 2 x 5.6 x tan 15.
    camera->fieldOfView = 30;
    camera->depth = -5;
    camera->cullingMask = kMask;
    camera->targetTexture = target;

    auto* lightObject = engine::GameObject::Create("Preview Light", rig->transform());
    lightObject->transform()->SetLocalEulerAngles({30, 20, 0});
    auto* light = lightObject->AddComponent<engine::Light>();
    light->cullingMask = kMask;
    light->intensity = 0.9f;
    return rig;
}

}  // namespace scenes
