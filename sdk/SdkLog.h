// SdkLog: the SDK's debug log (printed only while the debug switch is on, the
// preference "plovikKitDebugFlag") and the reporter that turns the engine's
// exception lines into analytics events, at most one per 6 seconds.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace PlovikKitInternal {

class SdkLog {
public:
    static constexpr const char* kDebugFlagKey = "plovikKitDebugFlag";
    static constexpr const char* kEngineName = "quizstage";  // lower-case; prefixes the engine events

    static void Log(const std::string& text);
    static bool debugSwitch();
    static void RefreshDebugSwitch();
    // Engine log subscriber (message, stack trace, type).
    static void OnEngineLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
    static void ResetForTests();
};

}  // namespace PlovikKitInternal
