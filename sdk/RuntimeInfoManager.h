// RuntimeInfoManager: fills the device and app identity (SdkIdentity) at
// start-up and waits for the platform's advertising id. Analytics sends
// nothing until it is ready.
#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "sdk/SdkIdentity.h"

namespace PlovikKitInternal {

class RuntimeInfoManager {
public:
    static constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    static const SdkIdentity& info();
    static bool ready();
    // Started on the "[PlovikKit]" component by init.
    static engine::Routine initRoutine();
    static std::string GetLanguageCode();
    static void LogPauseState(bool paused);
    static void ResetForTests();
    static void SetReadyForTests(const SdkIdentity& identity);
};

}  // namespace PlovikKitInternal
