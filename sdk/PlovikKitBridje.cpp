#include "sdk/PlovikKitBridje.h"

#include "engine/core/GameObject.h"
#include "sdk/SdkLog.h"

using PlovikKitInternal::SdkLog;

namespace {
engine::Ref<PlovikKitBridje>& Single() {
    static engine::Ref<PlovikKitBridje> bridge;
    return bridge;
}
}  // namespace

void PlovikKitBridje::Initialize() {
    SdkLog::Log("PlovikKitBridje Initialize");
    engine::GameObject::Create(kObjectName)->AddComponent<PlovikKitBridje>();
}

PlovikKitBridje* PlovikKitBridje::instance() { return Single().get(); }

void PlovikKitBridje::Awake() {
    SdkLog::Log("PlovikKitBridje Awake");
    if (!Single()) {
        Single() = this;
        engine::GameObject::DontDestroyOnLoad(gameObject());
    } else {
        engine::GameObject::Destroy(gameObject());
    }
}

void PlovikKitBridje::OnDestroy() {
    SdkLog::Log("PlovikKitBridje Destroy");
    if (Single() == this) Single().reset();
}

void PlovikKitBridje::updateConversionValue(int value, int kind, const std::string& id) {
    if (auto& sink = conversionValueSinkForTests()) sink(value, kind, id);
}

std::function<void(int, int, const std::string&)>& PlovikKitBridje::conversionValueSinkForTests() {
    static std::function<void(int, int, const std::string&)> sink;
    return sink;
}
