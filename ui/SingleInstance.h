// SingleInstance: a component that must exist once across scene loads keeps
// the first instance in `instance` and moves its object out of the scene; a
// copy brought by a reloaded scene destroys its own object.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
bool KeepFirstInstance(engine::Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        engine::GameObject::Destroy(self->gameObject());
        return false;
    }
    engine::GameObject::DontDestroyOnLoad(self->gameObject());
    instance = self;
    return true;
}
