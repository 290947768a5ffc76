/*
 * Runs a named builder on a new root object to make a fresh tree each time. The overload with a
 * position goes through the basic one and then places the result; both return null for an
 * unregistered name.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, TemplateBuilder>& Registry() {
    static std::map<std::string, TemplateBuilder> r;
    return r;
}
}  // namespace

// Registering a name again replaces its builder.
void Templates::Register(const std::string& name, TemplateBuilder builder) { Registry()[name] = std::move(builder); }
bool Templates::Exists(const std::string& name) { return Registry().count(name) > 0; }
void Templates::Clear() { Registry().clear(); }

GameObject* Templates::Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    auto it = Registry().find(t.name);
    if (it == Registry().end()) {
        Log::Error("core", Str("The template '", t.name, "' you want to instantiate is not registered"));
        return nullptr;
    }
    BuildScope build;
    // Built as a root at the origin, then placed: the template's own placement
    // is its local one (or its world one when worldPositionStays).
    GameObject* go = GameObject::Create(t.name + "(Clone)", nullptr);
    try {
        // The map keeps its nodes in place, so the builder may register templates under new names
        // while it runs.
        it->second(*go);
    } catch (const std::exception& e) {
        // The object is still parented and returned after a failure, holding what was built so
        // far.
        Log::Error("core", Str("building template '", t.name, "' failed: ", e.what()));
    }
    if (parent) go->transform()->SetParent(parent, worldPositionStays);
    return go;
}

GameObject* Templates::Instantiate(const Template& t, const Vec3& position, const Quat& rotation, Transform* parent) {
    // Outlasts the scope inside the nested call, so the placement below also falls within a build.
    BuildScope build;
    GameObject* go = Instantiate(t, parent, false);
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

}  // namespace engine
