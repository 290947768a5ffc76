// Component: the base of every behaviour on a scene object, with the hooks the
// frame calls (Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy,
// application pause, focus and quit) and the routines it owns.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The object is active in the hierarchy and the component is enabled.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines: started at once and run until their first wait; they end when
    // the object is deactivated or destroyed and never resume on a dead owner.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // False for components that only hold data (the transform): they never
    // enter the update lists.
    virtual bool ReceivesHooks() const { return true; }

private:
    friend class GameObject;
    friend class World;
    friend struct Hooks;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called, OnDisable not yet
    bool started_ = false;
    bool hasRoutines_ = false;
    // The frame hooks the concrete type leaves as Component's empty ones
    // (kSkips* bits, set by AddComponent): the frame does not call them.
    std::uint8_t skips_ = 0;
    int slot_ = -1;  // index in the world's live list

public:
    static constexpr std::uint8_t kSkipsFixedUpdate = 1, kSkipsUpdate = 2, kSkipsLateUpdate = 4;
    // Which of the three frame hooks T leaves as they are here. A hook declared
    // anywhere between Component and T, or one that cannot be named from here,
    // counts as overridden.
    template <class T>
    static constexpr std::uint8_t SkippedHooks() {
        std::uint8_t bits = 0;
        if constexpr (requires { &T::FixedUpdate; })
            if constexpr (std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) bits |= kSkipsFixedUpdate;
        if constexpr (requires { &T::Update; })
            if constexpr (std::is_same_v<decltype(&T::Update), void (Component::*)()>) bits |= kSkipsUpdate;
        if constexpr (requires { &T::LateUpdate; })
            if constexpr (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) bits |= kSkipsLateUpdate;
        return bits;
    }
    std::uint8_t skippedHooks() const { return skips_; }
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine
