/*
 * Links a component to its game object, the world and the routine scheduler. All three are reached
 * through the owning object or static calls, and most methods here cope with having no owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // The method returns a reference, so the empty name must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The transform is itself a component and must not report a change to itself.
    if (Transform* t = transform(); t && t != this) t->OnComponentChanged(this, Transform::ComponentChange::Changed);
    World::SetEnabled(this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && IsAlive();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Looks at the object's state, not at enabled_: a disabled component on an active object can
    // still start routines.
    if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("core", Str("Coroutine couldn't be started because the game object '", name(), "' is inactive"));
        return {};
    }
    hasRoutines_ = true;
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllCoroutines() {
    // Spares components that never started a routine the call to the scheduler.
    if (hasRoutines_) RoutineScheduler::StopAll(this);
}

}  // namespace engine
