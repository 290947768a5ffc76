// Camera: draws the layers of its culling mask, perspective or orthographic,
// into a viewport rectangle of the screen or into a render texture. Cameras
// draw in depth order, lowest first. Conversions between world, viewport
// (0..1 across the camera's rectangle, z = distance in front of the camera)
// and screen points (pixels from the bottom-left corner, z the same) follow
// the engine's left-handed space: a camera looks along its +z axis.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScreenProjector.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Extra textures a camera renders for its effects (flags, combined with |).
enum class DepthTextureMode : unsigned { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(DepthTextureMode set, DepthTextureMode flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A canvas seen through a camera (Canvas::SetWorldCamera) reaches it as a
// ScreenProjector.
class Camera : public Component, public ScreenProjector {
public:
    bool orthographic = false;
    float fieldOfView = 60.f;      // vertical, degrees
    float orthographicSize = 5.f;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    float depth = 0.f;
    unsigned cullingMask = ~0u;
    Rect rect{0, 0, 1, 1};  // normalised viewport rectangle of the target
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.f};
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    RenderTexturePtr targetTexture;

    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // Width over height of the pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.f; }

    // The part of the target drawn into, in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;
    // Clip space of -1..1 on every axis.
    Mat4 projectionMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const override;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const override;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;

    // The enabled camera tagged "MainCamera" (the lowest depth when several are), or null.
    static Camera* main();
    // The enabled cameras, lowest depth first.
    static std::vector<Camera*> allCameras();
    // The camera drawn last among those that draw the layer (the interface
    // camera for the UI layer), or null.
    static Camera* ForLayer(int layer);

    static constexpr const char* kMainCameraTag = "MainCamera";

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 targetSize() const;
    float aspectOverride_ = 0.f;
};

}  // namespace engine
