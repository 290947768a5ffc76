/*
 * Copies the chosen mode to the camera beside it; changing the field later needs another
 * ApplyDepthMode call.
 */
#include "ui/CameraDepthTextureMode.h"

#include "engine/core/Log.h"

void CameraDepthTextureMode::ApplyDepthMode() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode = depthTextureMode;
    else
        engine::Log::Warning("ui", engine::Str("CameraDepthTextureMode on \"", name(), "\" has no camera"));
}
