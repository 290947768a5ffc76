// SdkObjects: the SDK's scene objects all survive scene loads.
#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace PlovikKitInternal {

class SdkObjects {
public:
    // A root object of that name that survives scene loads, carrying a new T.
    template <class T>
    static T* CreatePersistent(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        engine::GameObject::DontDestroyOnLoad(go);
        return go->AddComponent<T>();
    }
};

}  // namespace PlovikKitInternal
