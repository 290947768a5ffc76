/*
 * Turns tracked calls into event records and passes them to the native events class. A call first
 * updates the shared State, then goes through TrackEvent, which drops it until the runtime
 * information is ready, and SendFull, which stamps the level and balances held at that moment.
 * Setters therefore run before the event they belong to. Start calls note a time, and the matching
 * completed or failed calls turn it into a duration. InitBridge must run first, since it loads the
 * tutorial history and start count and initialises the native side.
 */
#include "sdk/AnalyticsEventBridge.h"

#include <exception>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "sdk/AdsManager.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitDevice.h"
#include "sdk/PlovikKitNative.h"
#include "sdk/RuntimeInfoManager.h"
#include "sdk/SdkJson.h"
#include "sdk/SdkLog.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/UnixTime.h"

namespace PlovikKitInternal {
namespace {
// Lives in memory only. Level, balances, tutorial data and the start count also have a PlayerPrefs
// copy; running levels, stages, chunks and offer times are lost when the process ends.
struct State {
    // Below 1 covers both "not read yet" and a real zero, which is why Cached goes back to the
    // store for such values.
    std::int32_t levelCache = 0, softCache = 0, hardCache = 0;
    // Each start time is in Unix seconds and belongs to the number or name stored beside it; a
    // duration is given only when the closing call names the same one.
    std::int32_t startedLevel = 0, levelStart = 0;
    std::int32_t startedStage = 0, stageStart = 0;
    std::string extraName;
    std::int32_t extraStart = 0;
    // Both are above 0 while a chunk is open. CloseChunk sets them to -1, so a chunk is closed at
    // most once.
    std::int32_t chunkNumber = 0, chunkStart = 0;
    std::string chunkName;
    std::int32_t startCount = 0;
    std::string tutorialHistory;
    std::int32_t tutorialStep = 0;
    // Placement to the second of its last offer event. With two maps, a rewarded offer does not
    // hold back an interstitial offer at the same placement.
    std::map<std::string, std::int32_t> rewardedOffers, interstitialOffers;
};
// The function-local static is built on first use, so no caller depends on the order in which
// globals are initialised.
State& S() {
    static State s;
    return s;
}

bool Ready() { return RuntimeInfoManager::ready(); }

// Reads the cached value, re-reading the store while the cache is below 1.
std::int32_t Cached(std::int32_t& cache, const char* key) {
    // A cached 5 is returned without touching the store; a cached 0 costs a PlayerPrefs read on
    // every call until a positive value turns up.
    if (cache < 1) cache = engine::PlayerPrefs::GetInt(key, 0);
    return cache;
}
void Store(std::int32_t& cache, const char* key, std::int32_t value) {
    // Setting the value already cached skips the write, so repeated SetLevel calls for one level
    // cost nothing.
    if (value != cache) engine::PlayerPrefs::SetInt(key, value);
    cache = value;
}

// An override of 0 or more wins, so 0 is a real segment; a negative one, such as -1, means the
// remote segment is used.
std::int32_t SegmentInForce() {
    const std::int32_t segment = PlovikKit::config().segmentOverride;
    return segment >= 0 ? segment : PlovikKit::remoteConfig().runtime.segment;
}

// Reads the player context at send time, not when the caller began. An event that should carry a
// new level or balance must be sent after the setter.
void SendFull(EventRecord record) {
    record.level = AnalyticsEventBridge::GetLevel();
    record.softBalance = AnalyticsEventBridge::GetSoftBalance();
    record.hardBalance = AnalyticsEventBridge::GetHardBalance();
    PlovikKitNative::Current().trackFull(record);
}

// Sends the chunk's number as param1 and its seconds as param2, then marks it closed. Chunk 3
// started at 1000 and closed at 1045 gives 3 and 45. Without an open chunk it does nothing, so
// level, stage and extra endings can call it freely.
void CloseChunk(const char* eventName, const std::optional<SdkParams>& parameters) {
    State& s = S();
    if (s.chunkNumber <= 0 || s.chunkStart <= 0) return;
    AnalyticsEventBridge::TrackEvent(eventName, s.chunkNumber, UnixTime::Now() - s.chunkStart, s.chunkName, 0, 0,
                                     SdkJson::ToJson(parameters));
    s.chunkNumber = -1;
    s.chunkStart = -1;
}

// Lets one offer event per placement through in each throttle window, with availability and load
// state sent as 1 or 0.
void TrackOffer(std::map<std::string, std::int32_t>& times, const std::string& placement, const char* eventName,
                bool available, bool loaded) {
    const std::int32_t now = UnixTime::Now();
    // A dropped call leaves the stored time alone, so the window runs from the last accepted
    // offer. With calls at 100, 104 and 105, the one at 104 is dropped and the one at 105 passes,
    // as 105 - 100 is not below 5.
    if (auto it = times.find(placement);
        it != times.end() && now - it->second < AnalyticsEventBridge::kOfferThrottleSeconds)
        return;
    times[placement] = now;
    AnalyticsEventBridge::TrackEvent(eventName, available ? 1 : 0, loaded ? 1 : 0, placement);
}

// A missing value is sent as 0. Packing and sending share one try block, so a standard exception
// from either is logged under the method's name and does not reach the game.
void TrackFullNative(const char* method, const std::string& name, std::optional<float> value,
                     const std::optional<SdkParams>& parameters, bool social) {
    try {
        const std::string packed = SdkJson::ConvertDictionaryToJSPN(parameters);
        if (social)
            PlovikKitNative::Current().trackFullSocialEvent(name, value.value_or(0.f), packed);
        else
            PlovikKitNative::Current().trackFullServiceEvent(name, value.value_or(0.f), packed);
    } catch (const std::exception& e) {
        SdkLog::Log(std::string(method) + ":" + e.what());
    }
}
}  // namespace

// [SECTION] Full events and native forwards

void AnalyticsEventBridge::TrackEvent(const std::string& eventName, std::int32_t param1, std::int32_t param2,
                                      const std::string& extra, std::int32_t param3, std::int32_t param4,
                                      const std::string& extra2, const std::string& tag) {
    // The gate for ordinary events: a call made too early is dropped, not queued.
    if (!Ready()) return;
    const SdkIdentity& id = PlovikKit::runtimeInfo();
    EventRecord r;
    r.appKey = PlovikKit::config().appKey;
    r.advertisingId = id.advertisingId;
    r.vendorId = id.vendorId;
    r.operatingSystem = id.operatingSystem;
    r.deviceModel = id.deviceModel;
    r.appVersion = id.appVersion;
    r.segment = SegmentInForce();
    r.eventName = eventName;
    r.param1 = param1;
    r.param2 = param2;
    r.extra = extra;
    r.param3 = param3;
    r.param4 = param4;
    r.extra2 = extra2;
    r.tag = tag;
    SendFull(std::move(r));
}

// Has no default arguments, so only a call with three strings lands here; a call with a name and a
// number takes the longer overload.
void AnalyticsEventBridge::TrackEvent(const std::string& eventName, const std::string& extra,
                                      const std::string& extra2) {
    TrackEvent(eventName, 0, 0, extra, 0, 0, extra2);
}

// Skips the readiness check for events that must go out early. It therefore asks the device and
// the engine for system, model and version instead of reading them from the runtime information;
// the identifiers still come from there.
void AnalyticsEventBridge::TrackEventWithoutInit(const std::string& eventName, const std::string& extra) {
    const SdkIdentity& id = PlovikKit::runtimeInfo();
    PlovikKitDevice& device = PlovikKitDevice::Current();
    EventRecord r;
    r.appKey = PlovikKit::config().appKey;
    r.advertisingId = id.advertisingId;
    r.vendorId = id.vendorId;
    r.operatingSystem = device.operatingSystem();
    r.deviceModel = device.deviceModel();
    r.appVersion = engine::Application::version();
    r.segment = SegmentInForce();
    r.eventName = eventName;
    r.extra = extra;
    SendFull(std::move(r));
}

void AnalyticsEventBridge::TrackServiceEvent(const std::string& name, const std::string& text) {
    if (Ready()) PlovikKitNative::Current().trackServiceEvent(name, text);
}
void AnalyticsEventBridge::TrackServiceEventWithValue(const std::string& name, float value) {
    if (Ready()) PlovikKitNative::Current().trackServiceEventWithValue(name, value);
}
void AnalyticsEventBridge::TrackSocialEvent(const std::string& name, const std::string& text) {
    if (Ready()) PlovikKitNative::Current().trackSocialEvent(name, text);
}
void AnalyticsEventBridge::TrackFullServiceEvent(const std::string& name, std::optional<float> value,
                                                 const std::optional<SdkParams>& parameters) {
    if (Ready()) TrackFullNative("trackFullServiceEvent", name, value, parameters, false);
}
void AnalyticsEventBridge::TrackFullSocialEvent(const std::string& name, std::optional<float> value,
                                                const std::optional<SdkParams>& parameters) {
    if (Ready()) TrackFullNative("trackFullSocialEvent", name, value, parameters, true);
}
void AnalyticsEventBridge::TrackAvailableMemory() {
    if (Ready()) PlovikKitNative::Current().trackAvailableMemory();
}
void AnalyticsEventBridge::SetCrashReporterParam(const std::string& key, const std::string& value) {
    // An empty key or an empty value is ignored, so this call cannot be used to clear a parameter.
    if (!key.empty() && !value.empty() && Ready()) PlovikKitNative::Current().setCrashReporterParam(key, value);
}
bool AnalyticsEventBridge::IsSocialSdkInitialized() {
    // A standard exception from the native side counts as "not initialised".
    try {
        return PlovikKitNative::Current().socialSdkInitialized();
    } catch (const std::exception& e) {
        SdkLog::Log(e.what());
        return false;
    }
}

// [SECTION] Start-up hooks

void AnalyticsEventBridge::InitBridge(const std::string& appKey, const std::string& sdkVersionText,
                                      const std::string& appVersionText, std::int32_t trackWaterfall) {
    State& s = S();
    s.tutorialHistory = engine::PlayerPrefs::GetString(kTutorialHistoryKey, "");
    s.tutorialStep = engine::PlayerPrefs::GetInt(kTutorialStepKey, 0);
    // The first launch reads 0 and stores 1. The saturating add keeps the count at its maximum
    // instead of wrapping to a negative number.
    s.startCount = engine::SaturatingAdd(engine::PlayerPrefs::GetInt(kStartCountKey, 0), 1);
    engine::PlayerPrefs::SetInt(kStartCountKey, s.startCount);
    PlovikKitNative::Current().init(appKey, sdkVersionText, appVersionText, trackWaterfall);
}

void AnalyticsEventBridge::OnStartupIdfa(const std::string& appKey, const std::string& appVersionText,
                                         std::int32_t trackWaterfall) {
    // Comes before the events below because it initialises the native class that receives them.
    InitBridge(appKey, PlovikKit::kVersionText, appVersionText, trackWaterfall);
    TrackEvent("app_start", PlovikKit::GetVersion());
    TrackEvent("language", 0, 0, PlovikKit::runtimeInfo().language);
    TrackEvent(std::string(SdkLog::kEngineName) + "_engine", 0, 0, engine::Application::version());
    TrackCrashReports();
}

// The two native calls need their own readiness checks, while SdkLoaded is covered by the one in
// TrackEvent.
void AnalyticsEventBridge::OnStartupDone() {
    SdkLoaded();
    if (Ready()) PlovikKitNative::Current().trackSDKVersions();
    if (Ready()) PlovikKitNative::Current().trackServiceId();
}

void AnalyticsEventBridge::SdkLoaded() {
    const std::int32_t start = PlovikKitNative::Current().getApplicationStartTimestamp();
    const std::int32_t now = UnixTime::Now();
    SdkLog::Log(engine::Str("PlovikTest: ", start, " ||| now: ", now, " ||| duration: ", now - start));
    // param1 is the seconds from application start to now, param2 the launch count set by
    // InitBridge.
    TrackEvent("plovikkit_loaded", now - start, S().startCount);
}

void AnalyticsEventBridge::TrackCrashReports() {
    PlovikKitDevice& device = PlovikKitDevice::Current();
    for (const auto& report : device.crashReports()) {
        SdkLog::Log("tracking crash " + report.time);
        TrackEvent("crash_report", 0, 0, report.text);
        device.RemoveCrashReport(report);
    }
}

// [SECTION] Levels, stages, extra levels, chunks

void AnalyticsEventBridge::TrackLevelStarted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                             const std::string& extra, std::int32_t param3, const std::string& extra2) {
    // Stored first, so that level_started already carries the new level in its record.
    SetLevel(level);
    S().startedLevel = level;
    S().levelStart = UnixTime::Now();
    TrackEvent("level_started", 0, param2, extra, param3, 0, extra2, tag);
}

namespace {
// Level 7 started at 1000 and completed at 1090 gives 90; completing level 8 instead gives 0, as
// its start was not noted. The start is not cleared, so a second failure of level 7 is still
// measured from 1000.
std::int32_t LevelDuration(std::int32_t level) {
    return level == S().startedLevel ? UnixTime::Now() - S().levelStart : 0;
}
}  // namespace

void AnalyticsEventBridge::TrackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                               const std::string& extra, std::int32_t param3,
                                               const std::string& extra2) {
    SetLevel(level);
    TrackEvent("level_completed", LevelDuration(level), param2, extra, param3, 0, extra2, tag);
    // The level event goes out first, then the chunk still open inside it ends with the same
    // outcome.
    CloseChunk("chunk_completed", std::nullopt);
}

void AnalyticsEventBridge::TrackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t param2,
                                            const std::string& extra, std::int32_t param3, const std::string& extra2) {
    SetLevel(level);
    TrackEvent("level_failed", LevelDuration(level), param2, extra, param3, 0, extra2, tag);
    CloseChunk("chunk_failed", std::nullopt);
}

void AnalyticsEventBridge::TrackLevelStageStarted(const std::string& tag, std::int32_t stage) {
    S().startedStage = stage;
    S().stageStart = UnixTime::Now();
    // The stage number travels in param3, because param1 holds the duration in the completed and
    // failed events.
    TrackEvent("level_stage_started", 0, 0, "", stage, 0, "", tag);
}

namespace {
std::int32_t StageDuration(std::int32_t stage) {
    return stage == S().startedStage ? UnixTime::Now() - S().stageStart : 0;
}
// Extra levels are matched by name, so starting another one makes the earlier one report 0.
std::int32_t ExtraDuration(const std::string& name) {
    return name == S().extraName ? UnixTime::Now() - S().extraStart : 0;
}
}  // namespace

void AnalyticsEventBridge::TrackLevelStageCompleted(const std::string& tag, std::int32_t stage, std::int32_t param2) {
    TrackEvent("level_stage_completed", StageDuration(stage), param2, "", stage, 0, "", tag);
    CloseChunk("chunk_completed", std::nullopt);
}

void AnalyticsEventBridge::TrackLevelStageFailed(const std::string& tag, std::int32_t stage, std::int32_t param2) {
    TrackEvent("level_stage_failed", StageDuration(stage), param2, "", stage, 0, "", tag);
    CloseChunk("chunk_failed", std::nullopt);
}

void AnalyticsEventBridge::TrackLevelExtraStarted(const std::string& name) {
    S().extraName = name;
    S().extraStart = UnixTime::Now();
    TrackEvent("level_extra_started", 0, 0, "", 0, 0, "", name);
}

void AnalyticsEventBridge::TrackLevelExtraCompleted(const std::string& name, std::int32_t param2) {
    TrackEvent("level_extra_completed", ExtraDuration(name), param2, "", 0, 0, "", name);
    CloseChunk("chunk_completed", std::nullopt);
}

void AnalyticsEventBridge::TrackLevelExtraFailed(const std::string& name, std::int32_t param2) {
    TrackEvent("level_extra_failed", ExtraDuration(name), param2, "", 0, 0, "", name);
    CloseChunk("chunk_failed", std::nullopt);
}

// Starting a chunk replaces an open one without a closing event. A number of 0 or less is
// announced here, but CloseChunk will not report its end.
void AnalyticsEventBridge::TrackChunkStarted(const std::string& name, std::int32_t number,
                                             const std::optional<SdkParams>& parameters) {
    TrackEvent("chunk_started", number, 0, name, 0, 0, SdkJson::ToJson(parameters));
    S().chunkStart = UnixTime::Now();
    S().chunkNumber = number;
    S().chunkName = name;
}

void AnalyticsEventBridge::TrackChunkCompleted(const std::optional<SdkParams>& parameters) {
    CloseChunk("chunk_completed", parameters);
}

void AnalyticsEventBridge::TrackChunkFailed(const std::optional<SdkParams>& parameters) {
    CloseChunk("chunk_failed", parameters);
}

// [SECTION] Currencies, items, offers, tutorial, load events

void AnalyticsEventBridge::TrackSoftIncome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    // The balance passed in is the one before the change. With amount 20 and balance 100, the
    // record's softBalance is 120 while param2 stays 100.
    SetSoftBalance(balance + amount);
    TrackEvent("soft_income", amount, balance, placement);
}
void AnalyticsEventBridge::TrackSoftOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    // Mirrors the income case: spending 20 from 100 stores 80 before the event is built.
    SetSoftBalance(balance - amount);
    TrackEvent("soft_outcome", amount, balance, placement);
}
void AnalyticsEventBridge::TrackHardIncome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    SetHardBalance(balance + amount);
    TrackEvent("hard_income", amount, balance, placement);
}
void AnalyticsEventBridge::TrackHardOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    SetHardBalance(balance - amount);
    TrackEvent("hard_outcome", amount, balance, placement);
}

void AnalyticsEventBridge::TrackItem(const std::string& itemId, std::int32_t amount, ItemSource source,
                                     const std::optional<SdkParams>& parameters) {
    // The source goes out as its enum number, so three items from Ads give param1 3 and param2 2.
    // These values must stay stable for the reports to keep their meaning.
    TrackEvent("item", amount, static_cast<std::int32_t>(source), itemId, 0, 0, SdkJson::ToJson(parameters));
}
// Sends 0 as the source, which matches no ItemSource value.
void AnalyticsEventBridge::TrackItem(const std::string& itemId) { TrackEvent("item", 0, 0, itemId); }
void AnalyticsEventBridge::TrackItemLoss(const std::string& itemId, std::int32_t amount, ItemSource source,
                                         const std::optional<SdkParams>& parameters) {
    TrackEvent("item_loss", amount, static_cast<std::int32_t>(source), itemId, 0, 0, SdkJson::ToJson(parameters));
}

// Both states are worked out before TrackOffer applies the throttle, so a dropped offer still runs
// the availability checks.
void AnalyticsEventBridge::TrackRewardedOffer(const std::string& placement) {
    TrackOffer(S().rewardedOffers, placement, "rewarded_offer", PlovikKit::isRewardedAvailable(placement),
               AdsManager::IsRewardedReady(true));
}
void AnalyticsEventBridge::TrackInterstitialOffer(const std::string& placement) {
    TrackOffer(S().interstitialOffers, placement, "interstitial_offer", PlovikKit::isInterstitialAvailable(placement),
               AdsManager::IsInterstitialReady(true));
}

// Reports each new step once across launches. The step number counts new steps over all tutorials
// together, so a second tutorial continues where the first stopped.
void AnalyticsEventBridge::TrackTutorialStep(const std::string& tutorial, const std::string& step) {
    State& s = S();
    const std::string key = tutorial + "_" + step;
    // A plain substring test, as the history has always been kept.
    if (s.tutorialHistory.find(key) != std::string::npos) return;
    s.tutorialStep = engine::SaturatingAdd(s.tutorialStep, 1);
    TrackEvent("tutorial_step", s.tutorialStep, 0, tutorial, 0, 0, step);
    // The step "move" of "intro" is appended as "intro_move, "; both history and counter are saved
    // so the next launch goes on from them.
    s.tutorialHistory += key + ", ";
    engine::PlayerPrefs::SetString(kTutorialHistoryKey, s.tutorialHistory);
    engine::PlayerPrefs::SetInt(kTutorialStepKey, s.tutorialStep);
}

void AnalyticsEventBridge::TrackAplicationLoaded() {
    const std::int32_t start = PlovikKitNative::Current().getApplicationStartTimestamp();
    TrackEvent("app_loaded", UnixTime::Now() - start, S().startCount);
}

// [SECTION] Stored values

std::int32_t AnalyticsEventBridge::GetLevel() { return Cached(S().levelCache, kLevelKey); }
void AnalyticsEventBridge::SetLevel(std::int32_t level) { Store(S().levelCache, kLevelKey, level); }
std::int32_t AnalyticsEventBridge::GetSoftBalance() { return Cached(S().softCache, kSoftKey); }
void AnalyticsEventBridge::SetSoftBalance(std::int32_t balance) { Store(S().softCache, kSoftKey, balance); }
std::int32_t AnalyticsEventBridge::GetHardBalance() { return Cached(S().hardCache, kHardKey); }
void AnalyticsEventBridge::SetHardBalance(std::int32_t balance) { Store(S().hardCache, kHardKey, balance); }
std::int32_t AnalyticsEventBridge::startCount() { return S().startCount; }

// Clears memory only. PlayerPrefs keeps its values, so the next GetLevel reads the stored level
// again.
void AnalyticsEventBridge::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
