/*
 * Creates one persistent promotion object and runs a coroutine on it that waits for the
 * connectivity check, logs the outcome and marks itself loaded.
 */
#include "sdk/PlovikPromo.h"

#include "engine/core/GameObject.h"
#include "sdk/ConnectivityCheck.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkObjects.h"
#include "sdk/Singleton.h"

using PlovikKitInternal::ConnectivityCheck;
using PlovikKitInternal::SdkLog;

namespace {
using Slot = PlovikKitInternal::Singleton<PlovikPromo, engine::Ref>;
}  // namespace

void PlovikPromo::init() {
    // A filled slot makes a repeated init harmless: no second object or routine is started.
    if (Slot::slot()) {
        SdkLog::Log("PlovikPromo init was started earlier.");
        return;
    }
    PlovikPromo* promo = PlovikKitInternal::SdkObjects::CreatePersistent<PlovikPromo>(kObjectName);
    Slot::slot() = promo;
    promo->StartCoroutine(promo->loadingRoutine());
}

// Null until init has run.
PlovikPromo* PlovikPromo::instance() { return Slot::slot().get(); }

engine::Routine PlovikPromo::loadingRoutine() {
    co_await engine::WaitUntil{[] { return ConnectivityCheck::checked(); }};
    SdkLog::Log(ConnectivityCheck::reachability() == ConnectivityCheck::kNotReachable
                    ? "PlovikPromo: offline, no promotion"
                    : "PlovikPromo: no promotion server in this build");
    // Set whether or not the network was reachable: it means the wait is over, not that a
    // promotion exists.
    loaded_ = true;
}
