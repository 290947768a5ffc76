// ExecuteEvents: calls the handlers of one kind on an object, or on the
// nearest object up its parent chain that has one. Handlers may destroy or
// deactivate objects; a handler whose component died meanwhile is skipped.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // Calls fn on every enabled handler H of the target; true when any ran.
    template <class H, class Fn>
    static bool Execute(GameObject* target, Fn&& fn) {
        if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && c->IsAlive() && c->enabled()) handlers.emplace_back(c.get());
        for (const Ref<Component>& ref : handlers)
            if (Component* c = ref.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
        return !handlers.empty();
    }

    // The nearest object from root up with an enabled handler H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = go->parentObject())
            if (HasHandler<H>(go)) return go;
        return nullptr;
    }

    // Executes on the nearest object with a handler; returns that object.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* root, Fn&& fn) {
        GameObject* go = GetEventHandler<H>(root);
        if (go) Execute<H>(go, fn);
        return go;
    }

    template <class H>
    static bool HasHandler(const GameObject* go) {
        if (!go || !go->IsAlive()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled()) return true;
        return false;
    }
};

}  // namespace engine
