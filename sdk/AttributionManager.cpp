/*
 * Reads the attribution settings, accepts one of two known provider names and keeps the choice in
 * State for the accessors and OnPause. Each outcome past the first text check is reported through
 * AnalyticsEventBridge, which drops events until the runtime information is ready, so
 * RunAttribution belongs after that point.
 */
#include "sdk/AttributionManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/TextFile.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/AttributionData.h"
#include "sdk/SdkLog.h"

namespace PlovikKitInternal {
namespace {
struct State {
    std::string provider;
    std::string token;
    bool paused = false;
};
State& S() {
    static State s;
    return s;
}

// A file in the data folder takes precedence over the bundled asset. If it exists but is empty or
// cannot be read, the result is empty text and the asset is not tried.
std::string SettingsText() {
    const std::string file = engine::DataFolder::PathOf(AttributionManager::kSettingsName);
    if (engine::TextFile::Exists(file)) return engine::TextFile::Read(file).value_or("");
    return engine::AssetFolder::ReadText(std::string("sdk/") + AttributionManager::kSettingsName).value_or("");
}
}  // namespace

void AttributionManager::RunAttribution() {
    SdkLog::Log("PlovikKit: AttributionManager RunAttribution");
    try {
        const std::string text = SettingsText();
        // Missing settings, or text that does not begin with a brace, end the run quietly with no
        // event and no provider.
        if (text.empty() || text.front() != '{') return;
        AttributionData data;
        std::string error;
        // Throwing sends a parse failure to the catch below, so it is logged and tracked as
        // attribution_error.
        if (!engine::FromJson(text, data, engine::JsonStrictness::Lenient, &error))
            throw std::runtime_error("attribution settings: " + error);
        const std::string& name = data.Attribution;
        // The match is exact and case-sensitive; an empty name also ends up in the error branch.
        if (name == kFirstProvider || name == kSecondProvider) {
            S().provider = name;
            S().token = data.AttributionToken;
            AnalyticsEventBridge::TrackEvent("attribution", 0, 0, name);
            SdkLog::Log(engine::Str("PlovikKit: attribution by ", name, " (stand-in, nothing is sent)"));
        } else {
            const std::string message = "Attribution is not selected. Name: " + name;
            engine::Log::Error("PlovikKit", message);
            AnalyticsEventBridge::TrackEvent("attribution_error", 0, 0, message);
        }
    } catch (const std::exception& e) {
        SdkLog::Log(std::string("PlovikKit: AttributionManager exception - ") + e.what());
        AnalyticsEventBridge::TrackEvent("attribution_error", 0, 0, e.what());
    }
}

void AttributionManager::OnPause(bool paused) {
    SdkLog::Log("PlovikKit: AttributionManager OnPause.");
    // Only the first provider follows pauses; with the second, or before one is chosen, the flag
    // keeps its value.
    if (S().provider == kFirstProvider) S().paused = paused;
}

const std::string& AttributionManager::provider() { return S().provider; }
bool AttributionManager::providerPaused() { return S().paused; }
void AttributionManager::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
