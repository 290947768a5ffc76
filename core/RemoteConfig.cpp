#include "core/RemoteConfig.h"

#include <optional>

#include "core/CollectionExtensions.h"
#include "core/MathUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/PlovikKit.h"

namespace {
std::optional<PlovikKitGameConfig>& TestRecord() {
    static std::optional<PlovikKitGameConfig> record;
    return record;
}
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { TestRecord().reset(); });

void WarnFallback(std::string_view name, std::string_view remote, std::string_view builtIn) {
    engine::Log::Warning("core", engine::Str("Remote ", name, " \"", remote, "\" can't be read; using the built-in \"",
                                             builtIn, "\""));
}
}  // namespace

const PlovikKitGameConfig& RemoteConfig::Get() { return TestRecord() ? *TestRecord() : PlovikKit::gameConfig(); }

PlovikKitGameConfig& RemoteConfig::OverrideForTests() {
    if (!TestRecord()) TestRecord().emplace();
    return *TestRecord();
}

const PlovikKitGameConfig& RemoteConfig::BuiltIn() {
    static const PlovikKitGameConfig defaults;
    return defaults;
}

std::vector<int> RemoteConfig::IntList(TextField field, std::string_view name) {
    const std::string& remote = Get().*field;
    if (auto list = MathUtils::ParseIntList(remote, ',')) return *list;
    const std::string& builtIn = BuiltIn().*field;
    WarnFallback(name, remote, builtIn);
    return MathUtils::ParseIntList(builtIn, ',').value_or(std::vector<int>{});
}

int RemoteConfig::IntAt(TextField field, std::string_view name, int index) {
    const std::string& remote = Get().*field;
    if (auto value = CollectionExtensions::ParseIntAt(remote, index, ',')) return *value;
    const std::string& builtIn = BuiltIn().*field;
    WarnFallback(name, remote, builtIn);
    return CollectionExtensions::ParseIntAt(builtIn, index, ',').value_or(0);
}

std::pair<int, int> RemoteConfig::Range(IntField min, IntField max, std::string_view name) {
    const int lo = Get().*min, hi = Get().*max;
    if (lo <= hi) return {lo, hi};
    const int builtInLo = BuiltIn().*min, builtInHi = BuiltIn().*max;
    WarnFallback(name, engine::Str(lo, "..", hi), engine::Str(builtInLo, "..", builtInHi));
    return {builtInLo, builtInHi};
}
