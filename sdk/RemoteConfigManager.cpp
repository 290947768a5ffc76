/*
 * Keeps one process-wide configuration and replaces it from a local copy first and from the server
 * later. initLocal tries the cache, then the embedded resource; downloadRoutine runs it if nobody
 * has yet, then fetches a text and hands it to AcceptDownloaded, which checks, applies and caches
 * it. Both paths publish through PutInForce, so a failed step leaves the previous configuration
 * readable. The ready flag says that the download step has finished, not that it succeeded.
 */
#include "sdk/RemoteConfigManager.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TextFile.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/PlovikKit.h"
#include "engine/io/WebRequest.h"
#include "sdk/SdkHttp.h"
#include "sdk/SdkLog.h"

namespace PlovikKitInternal {
namespace {
struct State {
    bool isReady = false;
    bool needsLocal = true;
    bool lateAnswerCachedOnly = false;
    // Starts as a default object, so config() gives something readable before anything has loaded.
    std::shared_ptr<RemoteConfig> config = std::make_shared<RemoteConfig>();
};
State& S() {
    static State s;
    return s;
}

// A cheap test of the first byte only. Leading white space, a byte order mark or a top-level array
// fails it, and a text that passes can still fail the real parse.
bool LooksLikeJson(const std::string& text) { return !text.empty() && text.front() == '{'; }

// A cache-buster for the query; not drawn from the game's seeded generator.
int Nonce() {
    // Four random bytes are packed into 32 bits and reduced to 100000000..899999999, so the result
    // has nine digits and fits a signed int.
    std::uint32_t v = 0;
    for (std::uint8_t b : engine::CryptoRandomBytes(4)) v = (v << 8) | b;
    return static_cast<int>(100000000u + v % 800000000u);
}

// The message table is built before the pointer is swapped, so config() never hands out a
// configuration whose afterLoad has not run. Code that holds its own copy of the old pointer keeps
// the old object alive and unchanged.
void PutInForce(RemoteConfig&& parsed) {
    auto config = std::make_shared<RemoteConfig>(std::move(parsed));
    config->afterLoad();
    S().config = std::move(config);
}
}  // namespace

// A setting of 0 or less falls back to 5 seconds instead of a request with no time to finish; 2500
// gives 2.5.
float RemoteConfigManager::TimeoutSeconds() {
    const int ms = engine::Settings::GetInt("config-timeout-ms", 5000);
    return ms > 0 ? static_cast<float>(ms) / 1000.f : 5.f;
}

// The sign is tested before the cast, as a negative int would turn into a huge size_t and lift the
// limit. The fallback is 1048576 bytes.
std::size_t RemoteConfigManager::MaxBytes() {
    const int bytes = engine::Settings::GetInt("config-max-bytes", 1 << 20);
    return bytes > 0 ? static_cast<std::size_t>(bytes) : std::size_t{1} << 20;
}

// The version is part of the name, so an updated game does not read the cache of the version
// before it: key "abc" with version "1.2" gives "plovikkit_abc_1.2".
std::string RemoteConfigManager::ConfigName(const std::string& appKey, const std::string& appVersion) {
    return "plovikkit_" + appKey + "_" + appVersion;
}

// Returns a reference to the shared pointer itself, which shows the new object after a swap. Copy
// the pointer to keep one configuration across a wait.
const std::shared_ptr<RemoteConfig>& RemoteConfigManager::config() { return S().config; }
bool RemoteConfigManager::isReady() { return S().isReady; }
void RemoteConfigManager::KeepLateAnswerForNextStart() { S().lateAnswerCachedOnly = true; }
bool RemoteConfigManager::needsLocal() { return S().needsLocal; }

// The bytes are taken as unsigned so that those above 127 are not sign-extended into the hash. The
// buffer holds eight digits and the terminator; an empty text gives "0 chars, hash 811c9dc5".
std::string RemoteConfigManager::Digest(const std::string& text) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return engine::Str(text.size(), " chars, hash ", hex);
}

// On failure the configuration in force is untouched, and the caller chooses what to try next.
bool RemoteConfigManager::TryLoadLocal(const std::string& text, const char* source) {
    std::string error;
    auto parsed = RemoteConfig::Parse(text, &error);
    if (!parsed) {
        const std::string size = std::to_string(text.size());
        AnalyticsEventBridge::TrackEventWithoutInit("rcm_initLocal_exception",
                                                    error + " Data size: " + size + " data: " + Digest(text));
        engine::Log::Error("PlovikKit", "RemoteConfigManager initLocal data size: " + size + " json: " + Digest(text));
        engine::Log::Error("PlovikKit",
                           engine::Str("RemoteConfigManager initLocal exception: ", error, " (", source, ")"));
        return false;
    }
    PutInForce(std::move(*parsed));
    // Read through S().config because `parsed` has been moved from by now. The flag is stored
    // before the debug switch is refreshed.
    engine::PlayerPrefs::SetInt(SdkLog::kDebugFlagKey, S().config->runtime.debug);
    SdkLog::RefreshDebugSwitch();
    return true;
}

void RemoteConfigManager::initLocal(const std::string& appKey, const std::string& appVersion) {
    // Cleared before any loading, so downloadRoutine does not repeat the local step even when no
    // copy was found.
    S().needsLocal = false;
    const std::string name = ConfigName(appKey, appVersion);
    const std::string path = engine::DataFolder::PathOf(name);

    // The error_code form reports a missing file without throwing; that case then fails the Exists
    // test and goes on to the embedded copy. A cache of exactly MaxBytes() is still read.
    std::error_code sizeError;
    const auto cacheBytes = std::filesystem::file_size(path, sizeError);
    if (!sizeError && cacheBytes > MaxBytes()) {
        // Written before answers had a limit: not read again at every start.
        engine::Log::Warning("PlovikKit", engine::Str("RemoteConfigManager: cache of ", cacheBytes,
                                                      " bytes is over the limit; trying the embedded copy"));
    } else if (engine::TextFile::Exists(path)) {
        const std::string text = engine::TextFile::Read(path).value_or("");
        if (LooksLikeJson(text)) {
            // Sent before the parse, so the event names the source tried. A damaged cache can
            // therefore be followed by a second event for "embedded".
            AnalyticsEventBridge::TrackEvent("config_loaded", 0, 0, "cached");
            SdkLog::Log("Success from cached.");
            if (TryLoadLocal(text, "cache")) return;
            // A damaged cache must not hide the copy shipped with the game.
        } else {
            engine::Log::Warning("PlovikKit", "RemoteConfigManager: cache is not a configuration (" + Digest(text) +
                                                  "); trying the embedded copy");
        }
    }
    const std::string text = engine::AssetFolder::ReadText("sdk/" + name).value_or("");
    if (!LooksLikeJson(text)) {
        AnalyticsEventBridge::TrackEventWithoutInit("rcm_initLocal_exception", "no data");
        engine::Log::Warning("PlovikKit", "RemoteConfigManager: no local configuration " + name + "; using defaults");
        return;
    }
    AnalyticsEventBridge::TrackEvent("config_loaded", 0, 0, "embedded");
    SdkLog::Log("Success from embedded.");
    // The result is not needed: this is the last local source, and a failure leaves the defaults
    // in force.
    TryLoadLocal(text, "embedded");
}

std::string RemoteConfigManager::RequestUrl(const std::string& host, const std::string& appKey,
                                            const std::string& appVersion, const std::string& vendorId,
                                            const std::string& advertisingId, int nonce) {
    // The app key is escaped here because it becomes part of the path, where a character such as
    // '/' or '?' would change the address.
    return SdkHttp::BuildUrl(host, "/config/" + engine::WebRequest::EscapeQuery(appKey),
                             {{"version", appVersion},
                              {"device_id", vendorId},
                              {"idfa", advertisingId},
                              {"plovikkit", PlovikKit::kVersionText},
                              {"_", std::to_string(nonce)}});
}

// The checks run from cheapest to fullest, and each refusal returns before the configuration or
// the cache is touched. `error` may be null; its text is worded to follow "downloaded
// configuration " in the caller's log line.
bool RemoteConfigManager::AcceptDownloaded(const std::string& body, const std::string& cachePath, std::string* error) {
    std::string why;
    if (!LooksLikeJson(body)) {
        if (error) *error = "is not a configuration (" + Digest(body) + ")";
        return false;
    }
    if (!RemoteConfig::ReadsAsConfiguration(body, &why)) {
        // A captive portal or proxy answers 200 with JSON of its own: using it
        // would overwrite the last good cache with nothing the game can use.
        if (error) *error = "rejected (" + why + ", " + Digest(body) + ")";
        return false;
    }
    if (!RemoteConfig::HasFieldTypes(body, &why)) {
        // Every such field would keep its default: not an answer to keep.
        if (error) *error = "rejected (" + why + ", " + Digest(body) + ")";
        return false;
    }
    AnalyticsEventBridge::TrackEvent("config_loaded", 0, 0, "network");
    bool adjusted = false;
    auto parsed = RemoteConfig::Parse(body, &why, &adjusted);
    if (!parsed) {
        if (error) *error = "not read (" + why + ")";
        return false;
    }
    // Only putting in force is skipped for a late answer; the caching below still applies to it.
    if (S().lateAnswerCachedOnly) {
        SdkLog::Log("Configuration came after start-up went on; it is used from the next start");
    } else {
        PutInForce(std::move(*parsed));
    }
    if (adjusted) {
        // Used this once with its values brought into range; the last good
        // cache stays for the next start.
        engine::Log::Warning("PlovikKit",
                             "RemoteConfigManager: downloaded configuration has game settings out of "
                             "range; not cached, the last good cache is kept");
        return true;
    }
    SdkLog::Log("Saving config to " + cachePath);
    // The received text is written as it came, so fields this build does not read survive in the
    // cache. A failed write is only logged, as the answer itself was accepted.
    if (!engine::TextFile::Write(cachePath, body))
        engine::Log::Error("PlovikKit", "RemoteConfigManager: cannot write the cache " + cachePath);
    return true;
}

// The device ids go into the query before the wait, so an id that arrives later is not part of
// this request.
engine::Routine RemoteConfigManager::downloadRoutine() {
    const std::string appKey = PlovikKit::config().appKey;
    const SdkIdentity& identity = PlovikKit::runtimeInfo();
    const std::string name = ConfigName(appKey, identity.appVersion);
    const std::string cachePath = engine::DataFolder::PathOf(name);
    SdkLog::Log("Config key is " + name);
    // Done before the request, so that a failed download leaves the local copy in force.
    if (S().needsLocal) initLocal(appKey, identity.appVersion);

    const std::string host = SdkHttp::ConfigHost();
    if (host.empty()) {
        SdkLog::Log("No configuration server set; keeping the local configuration");
        // Set on this path too, otherwise code waiting for isReady() would wait forever when no
        // server is set.
        S().isReady = true;
        co_return;
    }
    const std::string url =
        RequestUrl(host, appKey, identity.appVersion, identity.vendorId, identity.advertisingId, Nonce());
    // The query carries the device ids, so only the address before it is logged.
    SdkLog::Log("Getting config from " + url.substr(0, url.find('?')));
    SdkHttpResponse response;
    co_await SdkHttp::Get(url, TimeoutSeconds(), response, MaxBytes());

    // Stays empty on a network error or a bad status. The JSON test below then fails, and the
    // status test in its else branch prevents a second warning for the same failure.
    std::string body;
    if (response.networkError) {
        engine::Log::Info("PlovikKit", "PlovikKit: DownloadAvailableDatabaseList NetworkError: " + response.error);
    } else if (!response.ok()) {
        engine::Log::Warning("PlovikKit", engine::Str("PlovikKit: configuration server answered ", response.status,
                                                      "; keeping the configuration in force"));
    } else {
        body = response.body;
    }
    SdkLog::Log("PlovikKit: Check gzip data:" + Digest(body));

    if (LooksLikeJson(body)) {
        std::string error;
        if (!AcceptDownloaded(body, cachePath, &error))
            engine::Log::Warning("PlovikKit", "RemoteConfigManager: downloaded configuration " + error +
                                                  "; keeping the configuration in force");
    } else if (!response.networkError && response.ok()) {
        engine::Log::Warning("PlovikKit", "RemoteConfigManager: downloaded answer is not a configuration (" +
                                              Digest(body) + "); keeping the configuration in force");
    }
    S().isReady = true;
}

void RemoteConfigManager::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
