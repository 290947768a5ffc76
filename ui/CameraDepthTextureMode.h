// CameraDepthTextureMode: tells the camera on its object which depth
// textures to render for its effects.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

class CameraDepthTextureMode : public engine::Component {
public:
    engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

    void ApplyDepthMode();
    void Awake() override { ApplyDepthMode(); }
};
