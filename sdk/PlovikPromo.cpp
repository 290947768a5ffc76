#include "sdk/PlovikPromo.h"

#include "engine/core/GameObject.h"
#include "sdk/ConnectivityCheck.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkObjects.h"

using PlovikKitInternal::ConnectivityCheck;
using PlovikKitInternal::SdkLog;

namespace {
engine::Ref<PlovikPromo>& Single() {
    static engine::Ref<PlovikPromo> promo;
    return promo;
}
}  // namespace

void PlovikPromo::init() {
    if (Single()) {
        SdkLog::Log("PlovikPromo init was started earlier.");
        return;
    }
    PlovikPromo* promo = PlovikKitInternal::SdkObjects::CreatePersistent<PlovikPromo>(kObjectName);
    Single() = promo;
    promo->StartCoroutine(promo->loadingRoutine());
}

PlovikPromo* PlovikPromo::instance() { return Single().get(); }

engine::Routine PlovikPromo::loadingRoutine() {
    co_await engine::WaitUntil{[] { return ConnectivityCheck::checked(); }};
    SdkLog::Log(ConnectivityCheck::reachability() == ConnectivityCheck::kNotReachable
                    ? "PlovikPromo: offline, no promotion"
                    : "PlovikPromo: no promotion server in this build");
    loaded_ = true;
}
