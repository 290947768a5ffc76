/*
 * Keeps one process-wide state behind both the debug log and the exception reporter. The debug
 * switch is false until RefreshDebugSwitch reads the preference, so earlier Log calls print
 * nothing. The reporter drops what comes too soon or while a report is being sent.
 */
#include "sdk/SdkLog.h"

#include <exception>

#include "engine/core/Scene.h"
#include "engine/io/Json.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/PlovikKitEngineException.h"
#include "sdk/PlovikKitNative.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/UnixTime.h"

namespace PlovikKitInternal {
namespace {
struct State {
    bool debug = false;
    std::int32_t lastReport = 0;
    bool reporting = false;  // an exception raised while reporting is not reported again
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SdkLog::Log(const std::string& text) {
    if (S().debug) engine::Log::Info("PlovikKit", text);
}

bool SdkLog::debugSwitch() { return S().debug; }

void SdkLog::RefreshDebugSwitch() {
    const std::int32_t flag = engine::PlayerPrefs::GetInt(kDebugFlagKey, 0);
    // Any non-zero preference turns the switch on, while the native side gets the number itself.
    S().debug = flag != 0;
    PlovikKitNative::Current().SetDebugFlag(flag);
}

void SdkLog::OnEngineLog(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Exception || S().reporting) return;
    const std::int32_t now = UnixTime::Now();
    // After a report at second 100, one at 105 is dropped and one at 106 passes.
    if (now - S().lastReport < 6) return;
    // Set before sending, so a failed report also uses up its 6 seconds.
    S().lastReport = now;
    S().reporting = true;
    try {
        PlovikKitEngineException record;
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) record.scene = scene->name();
        record.exception = message;
        AnalyticsEventBridge::TrackEvent(std::string(kEngineName) + "_exception", engine::ToJson(record), stackTrace);
    } catch (const std::exception& e) {
        Log(e.what());
    }
    S().reporting = false;
}

void SdkLog::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
