/*
 * Keeps one persistent receiver object, reached through a shared slot that Awake fills and
 * OnDestroy empties.
 */
#include "sdk/PlovikKitBridje.h"

#include "engine/core/GameObject.h"
#include "sdk/SdkLog.h"
#include "sdk/Singleton.h"

using PlovikKitInternal::SdkLog;

namespace {
using Slot = PlovikKitInternal::Singleton<PlovikKitBridje, engine::Ref>;
}  // namespace

void PlovikKitBridje::Initialize() {
    SdkLog::Log("PlovikKitBridje Initialize");
    engine::GameObject::Create(kObjectName)->AddComponent<PlovikKitBridje>();
}

PlovikKitBridje* PlovikKitBridje::instance() { return Slot::slot().get(); }

void PlovikKitBridje::Awake() {
    SdkLog::Log("PlovikKitBridje Awake");
    // The first instance takes the slot and survives scene loads; a later one destroys its own
    // object and leaves the slot alone.
    if (!Slot::slot()) {
        Slot::slot() = this;
        engine::GameObject::DontDestroyOnLoad(gameObject());
    } else {
        engine::GameObject::Destroy(gameObject());
    }
}

void PlovikKitBridje::OnDestroy() {
    SdkLog::Log("PlovikKitBridje Destroy");
    // Only the slot's owner clears it; otherwise a duplicate being destroyed would unregister the
    // instance still in use.
    if (Slot::slot() == this) Slot::slot().reset();
}

void PlovikKitBridje::updateConversionValue(int value, int kind, const std::string& id) {
    // An empty std::function tests false, so without a sink the value is dropped.
    if (auto& sink = conversionValueSinkForTests()) sink(value, kind, id);
}

std::function<void(int, int, const std::string&)>& PlovikKitBridje::conversionValueSinkForTests() {
    static std::function<void(int, int, const std::string&)> sink;
    return sink;
}
