/*
 * Walks transform hierarchies to find, clear or relabel objects, and measures UI rects. The
 * searches and the layer change recurse from a node into its children, so their cost grows with
 * the subtree. Found objects come back as plain pointers, which do not keep them alive.
 */
#include "core/TransformExtensions.h"

#include <limits>

#include "engine/core/Input.h"
#include "engine/core/Log.h"

using engine::GameObject;
using engine::Transform;

Transform* TransformExtensions::FirstChild(const Transform* t) {
    if (!t || t->childCount() == 0) {
        engine::Log::Error("core", "FirstChild of an object without children");
        return nullptr;
    }
    return t->GetChild(0);
}

void TransformExtensions::DestroyChildren(const Transform* t) {
    if (!t) return;
    const int count = t->childCount();
    // Destruction is deferred, so the indexes stay valid while counting upwards.
    for (int i = 0; i < count; ++i) GameObject::Destroy(t->GetChild(i)->gameObject());
}

void TransformExtensions::DestroyChildrenImmediate(const Transform* t) {
    if (!t) return;
    // Children leave the list at once here; going from the end keeps the remaining indexes valid.
    for (int i = t->childCount() - 1; i >= 0; --i) GameObject::DestroyImmediate(t->GetChild(i)->gameObject());
}

Transform* TransformExtensions::FindDeepChild(const Transform* t, std::string_view name) {
    if (!t) return nullptr;
    // Direct children are tried before any subtree, so a direct match wins over a deeper one under
    // an earlier sibling.
    if (Transform* direct = t->Find(name)) return direct;
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* found = FindDeepChild(t->GetChild(i), name)) return found;
    return nullptr;
}

void TransformExtensions::SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (const auto& child : object->children()) SetLayerRecursively(child.get(), layer);
}

Transform* TransformExtensions::FindClosest(const std::vector<Transform*>& transforms, const engine::Vec3& point) {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Transform* t : transforms) {
        if (!t) continue;
        const engine::Vec3 d = t->position() - point;
        const float sq = glm::dot(d, d);
        // The test for no best yet accepts the first non-null entry whatever its distance, so null
        // comes back only when the list has no usable entry.
        if (!best || sq < bestDistance) {
            best = t;
            bestDistance = sq;
        }
    }
    return best;
}

std::vector<GameObject*> TransformExtensions::FindChildrenWithTag(const Transform* t, std::string_view tag) {
    std::vector<GameObject*> out;
    if (!t) return out;
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->CompareTag(tag)) out.push_back(child->gameObject());
        // The start object itself is never tested; its children are, here and in each deeper call.
        auto below = FindChildrenWithTag(child, tag);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

namespace {
engine::Vec3 cornersBuffer[4];
}  // namespace

engine::Vec3 TransformExtensions::RectWorldCenter(const engine::RectTransform& rect) {
    rect.GetWorldCorners(cornersBuffer);
    return (cornersBuffer[0] + cornersBuffer[1] + cornersBuffer[2] + cornersBuffer[3]) / 4.f;
}

engine::Rect TransformExtensions::RectToScreenRect(const engine::RectTransform& rect) {
    const engine::Vec3 scale = rect.lossyScale();
    const engine::Vec2 size = rect.rect().size() * engine::Vec2(scale.x, scale.y);
    const engine::Vec3 position = rect.position();
    // Position is the pivot's place with y counted upwards; the subtraction turns it to count
    // downwards from the top.
    engine::Rect out(position.x, static_cast<float>(engine::Screen::height()) - position.y, size.x, size.y);
    out.x -= size.x * rect.pivot().x;
    // With screen height 1000, pivot at y 300, height 40 and pivot.y 0.25, the pivot lies at 700
    // and the top edge 30 above it, at 670.
    out.y -= size.y * (1.f - rect.pivot().y);
    return out;
}
