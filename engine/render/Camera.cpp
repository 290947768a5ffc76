/*
 * Maps points between world, camera, viewport and screen space, and finds enabled cameras through
 * the RenderRegistry. Going out, a world point passes through worldToCameraMatrix, is scaled by
 * the view's half size into viewport units and then by pixelRect into pixels; coming back undoes
 * these steps in reverse. Without an override, aspect comes from pixelRect too, so the projection
 * and the point conversions agree on the view's shape. Matrices and rectangles are worked out
 * afresh on each call, so changes to the public fields take effect at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {
namespace {
constexpr float kTiny = 1e-6f;
// Pushes a near-zero divisor out to 1e-6 and keeps its sign: 0 gives 1e-6, -1e-9 gives -1e-6.
float NonZero(float v) { return std::fabs(v) < kTiny ? (v < 0 ? -kTiny : kTiny) : v; }
}  // namespace

Vec2 Camera::targetSize() const {
    if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
    return {float(Screen::width()), float(Screen::height())};
}

Rect Camera::pixelRect() const {
    // The normalised rectangle is clipped to the target, as a viewport can't
    // reach outside it.
    const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    const Vec2 size = targetSize();
    // The max stops a negative width or height from turning the rectangle inside out; it becomes
    // empty instead. With rect (0.5, 0, 1, 1) on an 800 x 600 target, x runs from 400 to 800 and
    // the aspect is 400 / 600.
    return Rect::MinMax(x0 * size.x, y0 * size.y, std::max(x0, x1) * size.x, std::max(y0, y1) * size.y);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_ > 0.f) return aspectOverride_;
    const Rect r = pixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Mat4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // The object's scale is left out, so distances in camera space stay in world units.
    return glm::translate(Mat4(1.f), t->position()) * glm::mat4_cast(t->rotation());
}

Mat4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Mat4 Camera::projectionMatrix() const {
    const float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + kTiny);
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    // A perspective projection divides by depth and needs a near plane above zero, hence the
    // floor.
    return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect(), std::max(n, kTiny), f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 c = Vec3(worldToCameraMatrix() * Vec4(world, 1.f));
    Vec2 ndc;
    if (orthographic) {
        const float h = NonZero(orthographicSize);
        ndc = {c.x / (h * aspect()), c.y / h};
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
        const float z = NonZero(c.z);
        ndc = {c.x / (z * tanHalf * aspect()), c.y / (z * tanHalf)};
    }
    // z is the signed distance along the view axis, negative behind the camera. Orthographic with
    // size 5 and aspect 2, c.x = 5 gives 5 / 10 = 0.5, so viewport x is 0.75.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, c.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Vec2 ndc(viewport.x * 2.f - 1.f, viewport.y * 2.f - 1.f);
    const float z = viewport.z;
    Vec3 c;
    if (orthographic) {
        c = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, z};
    } else {
        const float tanHalf = std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
        // The view widens with z, so at z = 0 every viewport point falls on the camera's own
        // position.
        c = {ndc.x * z * tanHalf * aspect(), ndc.y * z * tanHalf, z};
    }
    return Vec3(cameraToWorldMatrix() * Vec4(c, 1.f));
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    const Rect r = pixelRect();
    return {(s.x - r.x) / NonZero(r.width), (s.y - r.y) / NonZero(r.height), s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vec3& viewport) const {
    // From the near plane through the same viewport point on the far side.
    const Vec3 a = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Vec3 b = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.f});
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera* Camera::main() {
    for (Camera* c : RenderRegistry::cameras())
        if (c->gameObject()->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderRegistry::cameras(); }

Camera* Camera::ForLayer(int layer) {
    // The list runs from lowest depth up, so walking it backwards meets the camera drawn last
    // first.
    const auto list = RenderRegistry::cameras();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->DrawsLayer(layer)) return *it;
    return nullptr;
}

void Camera::OnEnable() { RenderRegistry::Add(this); }
void Camera::OnDisable() { RenderRegistry::Remove(this); }

}  // namespace engine
