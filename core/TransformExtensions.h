// TransformExtensions: child search and clearing, layers over a hierarchy and
// nearest-transform search.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

class TransformExtensions {
public:
    // Child 0; an object without children is the caller's error (logged, null).
    static engine::Transform* FirstChild(const engine::Transform* t);
    // Deferred destroy of every child: they still count until the frame ends.
    static void DestroyChildren(const engine::Transform* t);
    // Destroys every child at once, the last first.
    static void DestroyChildrenImmediate(const engine::Transform* t);
    // A direct child (or slash path) first; then each child's whole subtree in order.
    static engine::Transform* FindDeepChild(const engine::Transform* t, std::string_view name);
    // The object and all its descendants, inactive ones included.
    static void SetLayerRecursively(engine::GameObject* object, int layer);
    // Smallest squared distance; a later one wins only when strictly nearer.
    static engine::Transform* FindClosest(const std::vector<engine::Transform*>& transforms, const engine::Vec3& point);
    // Pre-order, depth first: each child when tagged, then its tagged descendants.
    static std::vector<engine::GameObject*> FindChildrenWithTag(const engine::Transform* t, std::string_view tag);

    // The mean of the rect's four world corners (one shared corner buffer:
    // not to be entered twice at once).
    static engine::Vec3 RectWorldCenter(const engine::RectTransform& rect);
    // The rect on screen, measured from the top of the screen.
    static engine::Rect RectToScreenRect(const engine::RectTransform& rect);

    // First direct child with the component, else the same search under each
    // child in order.
    template <class T>
    static engine::Transform* FindChildWithComponent(const engine::Transform* t) {
        if (!t) return nullptr;
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->GetComponent<T>()) return t->GetChild(i);
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* child = t->GetChild(i);
            if (child->childCount() == 0) continue;
            if (auto* found = FindChildWithComponent<T>(child)) return found;
        }
        return nullptr;
    }
};
