/*
 * Shines along the object's forward axis and joins or leaves the RenderRegistry as it is enabled
 * or disabled.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

Vec3 Light::direction() const { return transform()->forward(); }
void Light::OnEnable() { RenderRegistry::Add(this); }
void Light::OnDisable() { RenderRegistry::Remove(this); }

}  // namespace engine
