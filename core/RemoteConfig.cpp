/*
 * Serves the SDK's configuration unless a test record exists, a choice made anew on each Get. The
 * first override creates that record with default values, and later ones return the same record,
 * so edits add up.
 */
#include "core/RemoteConfig.h"

#include <optional>

#include "engine/core/Engine.h"
#include "sdk/PlovikKit.h"

namespace {
std::optional<PlovikKitGameConfig>& TestRecord() {
    static std::optional<PlovikKitGameConfig> record;
    return record;
}
// An engine reset destroys the record, so references taken from OverrideForTests must not be kept
// across it.
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { TestRecord().reset(); });
}  // namespace

const PlovikKitGameConfig& RemoteConfig::Get() { return TestRecord() ? *TestRecord() : PlovikKit::gameConfig(); }

PlovikKitGameConfig& RemoteConfig::OverrideForTests() {
    if (!TestRecord()) TestRecord().emplace();
    return *TestRecord();
}

bool RemoteConfig::IsOverriddenForTests() { return TestRecord().has_value(); }

const PlovikKitGameConfig& RemoteConfig::BuiltIn() {
    static const PlovikKitGameConfig defaults;
    return defaults;
}
