// Templates: named builder functions that make a fresh object tree.
// A template's fields ("set in the editor") are the fields its builder sets.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<void(GameObject& root)>;

// A reference to a template, as held by a component's field.
struct Template {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
};

class Templates {
public:
    static void Register(const std::string& name, TemplateBuilder builder);
    static bool Exists(const std::string& name);
    // Builds a copy under the parent. worldPositionStays false keeps the
    // template's local placement relative to the parent.
    static GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
    static GameObject* Instantiate(const Template& t, const Vec3& position, const Quat& rotation,
                                   Transform* parent = nullptr);
    static void Clear();
};

inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Templates::Instantiate(t, parent, worldPositionStays);
}

}  // namespace engine
