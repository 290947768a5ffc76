/*
 * Starts the SDK and offers the game one static front to its managers. init loads the local
 * configuration, creates a persistent component and starts a routine that calls Poll until the
 * state reaches Done; each Poll moves at most one step, from Platform through RemoteConfig, IDFA
 * and Gdpr. The configuration in force, the identity and the state live in one shared State, and a
 * generation number tells callers when the configuration was exchanged. Most other methods hand
 * their arguments on to AdsManager, Storage or the analytics bridge, filling in defaults on the
 * way.
 */
#include "sdk/PlovikKit.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "sdk/AdsManager.h"
#include "sdk/ConversionManager.h"
#include "sdk/AttributionManager.h"
#include "sdk/ConnectivityCheck.h"
#include "sdk/FpsReporter.h"
#include "sdk/ImpressionRevenueStore.h"
#include "sdk/PlovikKitAndroidBridge.h"
#include "sdk/PlovikKitBridje.h"
#include "sdk/PlovikKitUI.h"
#include "sdk/PlovikPromo.h"
#include "sdk/RemoteConfigManager.h"
#include "sdk/RuntimeInfoManager.h"
#include "sdk/ScreenTracker.h"
#include "sdk/SdkLog.h"
#include "sdk/SdkObjects.h"
#include "sdk/Storage.h"

using namespace PlovikKitInternal;

namespace {
// remoteConfig starts as a default object rather than null, so the getters can dereference it
// before init has run. The component is held through a Ref and may be gone, which is why users of
// instance test it first.
struct State {
    SdkAppSettings config;
    SdkIdentity runtimeInfo;
    std::shared_ptr<RemoteConfig> remoteConfig = std::make_shared<RemoteConfig>();
    engine::Ref<PlovikKit> instance;
    InitState state = InitState::None;
};
State& S() {
    static State s;
    return s;
}

// SDK state lives as long as the engine's: a test reset forgets both.
const bool kResetsWithEngine = (engine::Engine::resetting().Add([] { PlovikKit::ResetForTests(); }), true);

const std::string kEmpty;

// Counts the configurations put in force; never reset, so a number seen
// before a test reset is never seen again.
std::uint64_t& GameConfigGeneration() {
    // Starts at 0; a first configuration makes it 1, a download put in force 2, and a test reset
    // raises it again. Code that caches values from gameConfig() can compare this number to know
    // when to read them anew.
    static std::uint64_t generation = 0;
    return generation;
}

// Compares the pointers, not the contents: the same object again changes nothing, while a new
// object counts as a new configuration even if its values are equal.
void UseConfig(std::shared_ptr<RemoteConfig> config) {
    if (config == S().remoteConfig) return;  // the download was not put in force
    S().remoteConfig = std::move(config);
    ++GameConfigGeneration();
}
}  // namespace

// [SECTION] Start-up and state

void PlovikKit::init(const SdkAppSettings& settings) {
    (void)kResetsWithEngine;
    // Stands before the guard, so a repeated init still refreshes the debug switch although it
    // changes nothing else.
    SdkLog::RefreshDebugSwitch();
    if (S().state != InitState::None) {
        SdkLog::Log("PlovikKit init was started earlier.");
        return;
    }
    // Leaving None at once is what makes a second init return early, and the first settings then
    // stay in force.
    S().state = InitState::Platform;
    S().config = settings;
    ImpressionRevenueStore::Instance().InitStore();
    ConversionManager::Instance().InitConversionData();
    PlovikKitBridje::Initialize();
    // The local configuration is put in force before any routine starts, so the game has values to
    // read while the download is still to come.
    RemoteConfigManager::initLocal(settings.appKey, engine::Application::version());
    UseConfig(RemoteConfigManager::config());

    PlovikKit* kit = SdkObjects::CreatePersistent<PlovikKit>(kObjectName);
    // Stored before the routines are started, because Poll reaches the component through this
    // handle to start the later ones.
    S().instance = kit;
    kit->StartCoroutine(ConnectivityCheck::checkRoutine());
    kit->StartCoroutine(RuntimeInfoManager::initRoutine());
    kit->StartCoroutine(startupRoutine());
    // Asked for here, ahead of AdsManager::initRoutine, which Poll starts in the IDFA step.
    if (!isPremium()) showBanner();
}

// Waits in real time, so start-up goes on while the game's clock is stopped. With nothing to wait
// for, the four steps from Platform to Done take four polls, about 0.3 s.
engine::Routine PlovikKit::startupRoutine() {
    for (;;) {
        Poll();
        if (S().state == InitState::Done) co_return;
        co_await engine::WaitForSecondsRealtime{0.1f};
    }
}

// Takes one step of the start-up, or none if the manager it waits for is not ready; the next poll
// then tries the same step again. If the component is gone the state still moves on, but the
// routines that would run on it are not started.
void PlovikKit::Poll() {
    State& s = S();
    PlovikKit* kit = s.instance.get();
    switch (s.state) {
        case InitState::None:
        case InitState::Done: return;
        case InitState::Platform:
            if (!RuntimeInfoManager::ready()) return SdkLog::Log("Waiting for RuntimeInfoManager");
            // Copied once the manager is ready; until then runtimeInfo() returns a default
            // identity.
            s.runtimeInfo = RuntimeInfoManager::info();
            s.state = InitState::RemoteConfig;
            if (kit) kit->StartCoroutine(RemoteConfigManager::downloadRoutine());
            return;
        case InitState::RemoteConfig:
            if (!RemoteConfigManager::isReady()) return SdkLog::Log("Waiting for RemoteConfigManager");
            // Has to come before the IDFA step, which reads the segment and the advert settings
            // from the configuration in force. If the manager still holds the local object,
            // UseConfig leaves everything as it is.
            UseConfig(RemoteConfigManager::config());
            s.state = InitState::IDFA;
            return;
        case InitState::IDFA: {
            if (kit) kit->StartCoroutine(AdsManager::initRoutine());
            // The segment is appended to the version reported to analytics: version 1.4 in segment
            // 3 becomes "1.4.3", and segment 0 leaves "1.4".
            std::string version = s.runtimeInfo.appVersion;
            if (s.remoteConfig->runtime.segment != 0) version += "." + std::to_string(s.remoteConfig->runtime.segment);
            // The advert settings may be absent from the configuration; waterfall tracking is then
            // passed as 0.
            const auto& ads = s.remoteConfig->ads_settings;
            AnalyticsEventBridge::OnStartupIdfa(s.config.appKey, version, ads ? ads->track_waterfall : 0);
            s.state = InitState::Gdpr;
            return;
        }
        // Nothing is waited for here: the poll after the IDFA step completes the start-up.
        case InitState::Gdpr: EnterDone(); return;
    }
}

// Done is set first, so that anything called below already sees isInitialized() as true. Poll
// calls this from the Gdpr state alone, and since Done ends the polling, these services start once
// per init. Without a component the three routines are left out and the rest still runs.
void PlovikKit::EnterDone() {
    S().state = InitState::Done;
    if (PlovikKit* kit = S().instance.get()) {
        kit->StartCoroutine(AdsManager::fetchRoutine());
        kit->StartCoroutine(FpsReporter::fpsRoutine());
        kit->StartCoroutine(ScreenTracker::lowFpsRoutine());
    }
    ConversionManager::Instance().StartStoredTimer();
    PlovikPromo::init();
    PlovikKitAndroidBridge::NotifySdkReady();
    AttributionManager::RunAttribution();
    AnalyticsEventBridge::OnStartupDone();
}

bool PlovikKit::isInitialized() { return S().state == InitState::Done; }

// How long a caller should be ready to wait: the download's own timeout plus a second, which
// leaves room for the polls that follow the answer. A timeout of 4 gives 5.
float PlovikKit::startupWaitSeconds() { return RemoteConfigManager::TimeoutSeconds() + 1.f; }

// For a caller that stops waiting and starts the game. A configuration that arrives later is then
// kept for the next start instead of changing values during play; the start-up itself carries on
// to Done. After Done there is nothing left to hold back.
void PlovikKit::goOnWithoutWaiting() {
    if (S().state != InitState::Done) RemoteConfigManager::KeepLateAnswerForNextStart();
}

// Rises by 0.2 with each state, so it shows steps passed and not time: a slow download rests at
// 0.4. There is no default case, so a compiler can warn about a new state without a value; the
// return after the switch covers values outside the enum.
float PlovikKit::initializedProgress() {
    switch (S().state) {
        case InitState::None: return 0.f;
        case InitState::Platform: return 0.2f;
        case InitState::RemoteConfig: return 0.4f;
        case InitState::IDFA: return 0.6f;
        case InitState::Gdpr: return 0.8f;
        case InitState::Done: return 1.f;
    }
    return 0.f;
}

InitState PlovikKit::state() { return S().state; }
// Null before init and once the component has been destroyed.
PlovikKit* PlovikKit::GetInstance() { return S().instance.get(); }
const SdkAppSettings& PlovikKit::config() { return S().config; }
const SdkIdentity& PlovikKit::runtimeInfo() { return S().runtimeInfo; }
// The reference points into the object that UseConfig may replace and release, so read it afresh
// instead of keeping it across frames. The same holds for gameConfig().
const RemoteConfig& PlovikKit::remoteConfig() { return *S().remoteConfig; }
const PlovikKitGameConfig& PlovikKit::gameConfig() { return S().remoteConfig->game_settings; }
std::uint64_t PlovikKit::gameConfigGeneration() { return GameConfigGeneration(); }

// [SECTION] Localized remote texts

void PlovikKit::changeLanguage(SdkLanguage language) { S().remoteConfig->buildLocalizedMessages(language); }
bool PlovikKit::hasLocalizedMessage(const std::string& code) { return remoteConfig().hasLocalizedMessage(code); }
std::pair<std::string, bool> PlovikKit::getLocalizedTuple(const std::string& code, const OptText& p1, const OptText& p2,
                                                          const OptText& p3, const OptText& p4, const OptText& p5) {
    return remoteConfig().getLocalizedTuple(code, p1, p2, p3, p4, p5);
}
// Drops the flag of the pair; call getLocalizedTuple where it matters.
std::string PlovikKit::getLocalizedString(const std::string& code, const OptText& p1, const OptText& p2,
                                          const OptText& p3, const OptText& p4, const OptText& p5) {
    return getLocalizedTuple(code, p1, p2, p3, p4, p5).first;
}

// [SECTION] Premium (no adverts)

bool PlovikKit::isPremium() { return Storage::instance().isPremium(); }

// The flag is set and saved before the banner and the event, so whatever asks isPremium() from
// there on gets the new answer. disablePremium keeps the same order.
void PlovikKit::enablePremium() {
    Storage::instance().setIsPremium(true);
    Storage::instance().save();
    hideBanner();
    trackEvent("premium_enabled");
}

void PlovikKit::disablePremium() {
    Storage::instance().setIsPremium(false);
    Storage::instance().save();
    showBanner();
    trackEvent("premium_disabled");
}

// [SECTION] Adverts, consent and rate popups

bool PlovikKit::showInterstitial(const std::string& placement, std::function<void()> onClosed) {
    return AdsManager::showInterstitial(placement, std::move(onClosed));
}
void PlovikKit::showRewarded(const std::string& placement, std::function<void(bool)> onResult) {
    AdsManager::showRewarded(placement, std::move(onResult));
}
bool PlovikKit::isInterstitialAvailable(const std::string& placement) {
    return AdsManager::isInterstitialAvailable(placement);
}
bool PlovikKit::isRewardedAvailable(const std::string& placement) { return AdsManager::isRewardedAvailable(placement); }
void PlovikKit::showBanner() { AdsManager::showBanner(); }
void PlovikKit::hideBanner() { AdsManager::hideBanner(); }
// The event is sent before AdsManager learns of the change, and likewise when consent is revoked.
void PlovikKit::grantGdprConsent() {
    trackEvent("gdpr_grant_consent");
    AdsManager::GrantConsent();
}
void PlovikKit::revokeGdprConsent() {
    trackEvent("gdpr_revoke_consent");
    AdsManager::RevokeConsent();
}
std::optional<bool> PlovikKit::isGdprApplicable() { return AdsManager::IsGdprApplicable(); }
bool PlovikKit::showRateAppPopup() { return PlovikKitAndroidBridge::ShowRateAppPopup(); }
bool PlovikKit::showCustomRateAppPopup() { return PlovikKitAndroidBridge::ShowCustomRateAppPopup(); }

// [SECTION] Analytics

using Bridge = AnalyticsEventBridge;

// The overloads map onto one bridge call whose slots are name, p1, p2, extra, p3, a further
// number, extra2 and tag. Slots an overload lacks are filled with 0 where a later one is needed,
// so count positions carefully when adding one.
void PlovikKit::trackEvent(const std::string& n) { Bridge::TrackEvent(n); }
void PlovikKit::trackEvent(const std::string& n, std::int32_t p1) { Bridge::TrackEvent(n, p1); }
void PlovikKit::trackEvent(const std::string& n, std::int32_t p1, std::int32_t p2) { Bridge::TrackEvent(n, p1, p2); }
void PlovikKit::trackEvent(const std::string& n, std::int32_t p1, std::int32_t p2, const std::string& extra) {
    Bridge::TrackEvent(n, p1, p2, extra);
}
void PlovikKit::trackEvent(const std::string& n, std::int32_t p1, std::int32_t p2, const std::string& extra,
                           const std::string& extra2) {
    Bridge::TrackEvent(n, p1, p2, extra, 0, 0, extra2);
}
// Here the third number comes before the text, but the bridge takes it after: (n, 1, 2, 3, "a")
// becomes TrackEvent(n, 1, 2, "a", 3).
void PlovikKit::trackEvent(const std::string& n, std::int32_t p1, std::int32_t p2, std::int32_t p3,
                           const std::string& extra) {
    Bridge::TrackEvent(n, p1, p2, extra, p3);
}
// With one number and two texts, p2 is sent as 0: (n, 5, "a", "b") becomes TrackEvent(n, 5, 0,
// "a", 0, 0, "b").
void PlovikKit::trackEvent(const std::string& n, std::int32_t p1, const std::string& extra, const std::string& extra2) {
    Bridge::TrackEvent(n, p1, 0, extra, 0, 0, extra2);
}
void PlovikKit::trackEvent(const std::string& n, const std::string& extra) { Bridge::TrackEvent(n, 0, 0, extra); }
void PlovikKit::trackEvent(const std::string& n, const std::string& extra, const std::string& extra2) {
    Bridge::TrackEvent(n, extra, extra2);
}
void PlovikKit::trackTagEvent(const std::string& n, const std::string& tag, std::int32_t p1, std::int32_t p2,
                              const std::string& extra, const std::string& extra2) {
    Bridge::TrackEvent(n, p1, p2, extra, 0, 0, extra2, tag);
}
void PlovikKit::trackEventWithoutInit(const std::string& n, const std::string& extra) {
    Bridge::TrackEventWithoutInit(n, extra);
}

// The shorter level overloads below end in the same bridge calls, with an empty tag or text and 0
// for what the caller left out. An event without a tag thus looks the same as one with an empty
// tag.
void PlovikKit::trackLevelStarted(const std::string& tag, std::int32_t level, std::int32_t p2, const std::string& extra,
                                  std::int32_t p3, const std::string& extra2) {
    Bridge::TrackLevelStarted(tag, level, p2, extra, p3, extra2);
}
void PlovikKit::trackLevelStarted(const std::string& tag, std::int32_t level, std::int32_t p2,
                                  const std::string& extra) {
    Bridge::TrackLevelStarted(tag, level, p2, extra, 0, "");
}
void PlovikKit::trackLevelStarted(const std::string& tag, std::int32_t level) {
    Bridge::TrackLevelStarted(tag, level, 0, "", 0, "");
}
void PlovikKit::trackLevelStarted(std::int32_t level) { Bridge::TrackLevelStarted("", level, 0, "", 0, ""); }
void PlovikKit::trackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t p2,
                                    const std::string& extra, std::int32_t p3, const std::string& extra2) {
    Bridge::TrackLevelCompleted(tag, level, p2, extra, p3, extra2);
}
void PlovikKit::trackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t p2,
                                    const std::string& extra) {
    Bridge::TrackLevelCompleted(tag, level, p2, extra, 0, "");
}
void PlovikKit::trackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t p2) {
    Bridge::TrackLevelCompleted(tag, level, p2, "", 0, "");
}
void PlovikKit::trackLevelCompleted(std::int32_t level, std::int32_t p2) {
    Bridge::TrackLevelCompleted("", level, p2, "", 0, "");
}
void PlovikKit::trackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t p2, const std::string& extra,
                                 std::int32_t p3, const std::string& extra2) {
    Bridge::TrackLevelFailed(tag, level, p2, extra, p3, extra2);
}
void PlovikKit::trackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t p2,
                                 const std::string& extra) {
    Bridge::TrackLevelFailed(tag, level, p2, extra, 0, "");
}
void PlovikKit::trackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t p2) {
    Bridge::TrackLevelFailed(tag, level, p2, "", 0, "");
}
void PlovikKit::trackLevelFailed(std::int32_t level, std::int32_t p2) {
    Bridge::TrackLevelFailed("", level, p2, "", 0, "");
}
void PlovikKit::trackLevelStageStarted(const std::string& tag, std::int32_t stage) {
    Bridge::TrackLevelStageStarted(tag, stage);
}
void PlovikKit::trackLevelStageStarted(std::int32_t stage) { Bridge::TrackLevelStageStarted("", stage); }
void PlovikKit::trackLevelStageCompleted(const std::string& tag, std::int32_t stage, std::int32_t p2) {
    Bridge::TrackLevelStageCompleted(tag, stage, p2);
}
void PlovikKit::trackLevelStageCompleted(std::int32_t stage, std::int32_t p2) {
    Bridge::TrackLevelStageCompleted("", stage, p2);
}
void PlovikKit::trackLevelStageFailed(const std::string& tag, std::int32_t stage, std::int32_t p2) {
    Bridge::TrackLevelStageFailed(tag, stage, p2);
}
void PlovikKit::trackLevelStageFailed(std::int32_t stage, std::int32_t p2) {
    Bridge::TrackLevelStageFailed("", stage, p2);
}
void PlovikKit::trackLevelExtraStarted(const std::string& name) { Bridge::TrackLevelExtraStarted(name); }
void PlovikKit::trackLevelExtraCompleted(const std::string& name, std::int32_t p2) {
    Bridge::TrackLevelExtraCompleted(name, p2);
}
void PlovikKit::trackLevelExtraCompleted(std::int32_t p2) { Bridge::TrackLevelExtraCompleted("", p2); }
void PlovikKit::trackLevelExtraFailed(const std::string& name, std::int32_t p2) {
    Bridge::TrackLevelExtraFailed(name, p2);
}
void PlovikKit::trackLevelExtraFailed(std::int32_t p2) { Bridge::TrackLevelExtraFailed("", p2); }
// Sets the level held by the bridge and sends no event from here.
void PlovikKit::overrideTrackLevel(std::int32_t level) { Bridge::SetLevel(level); }
void PlovikKit::trackChunkStarted(const std::string& name, std::int32_t number,
                                  const std::optional<Params>& parameters) {
    Bridge::TrackChunkStarted(name, number, parameters);
}
void PlovikKit::trackChunkCompleted(const std::optional<Params>& parameters) {
    Bridge::TrackChunkCompleted(parameters);
}
void PlovikKit::trackChunkFailed(const std::optional<Params>& parameters) { Bridge::TrackChunkFailed(parameters); }

void PlovikKit::trackSoftIncome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    Bridge::TrackSoftIncome(amount, balance, placement);
}
// The amount is handed on as given, without a change of sign; the method called is what tells
// spending from income. The same goes for the hard currency below.
void PlovikKit::trackSoftOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    Bridge::TrackSoftOutcome(amount, balance, placement);
}
void PlovikKit::trackHardIncome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    Bridge::TrackHardIncome(amount, balance, placement);
}
void PlovikKit::trackHardOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement) {
    Bridge::TrackHardOutcome(amount, balance, placement);
}
void PlovikKit::trackItem(const std::string& itemId, std::int32_t amount, ItemSource source,
                          const std::optional<Params>& parameters) {
    Bridge::TrackItem(itemId, amount, source, parameters);
}
void PlovikKit::trackItem(const std::string& itemId) { Bridge::TrackItem(itemId); }
void PlovikKit::trackItemLoss(const std::string& itemId, std::int32_t amount, ItemSource source,
                              const std::optional<Params>& parameters) {
    Bridge::TrackItemLoss(itemId, amount, source, parameters);
}
void PlovikKit::trackRewardedOffer(const std::string& placement) { Bridge::TrackRewardedOffer(placement); }
void PlovikKit::trackInterstitialOffer(const std::string& placement) { Bridge::TrackInterstitialOffer(placement); }

// Tells two receivers: analytics gets a "screen" event with the name as its text, then
// ScreenTracker is switched to the new screen. Sending the event by hand would leave the tracker
// on the old one.
void PlovikKit::trackScreen(const std::string& screen) {
    Bridge::TrackEvent("screen", 0, 0, screen);
    ScreenTracker::ChangeScreen(screen);
}

// Joins screen and button into one text: "shop" and "buy" give "shop:buy", while an empty screen
// gives just "buy" without the colon.
void PlovikKit::trackClick(const std::string& screen, const std::string& button) {
    Bridge::TrackEvent("click", 0, 0, screen.empty() ? button : screen + ":" + button);
}

void PlovikKit::trackTutorialStep(const std::string& tutorial, const std::string& step) {
    Bridge::TrackTutorialStep(tutorial, step);
}
void PlovikKit::trackAplicationLoaded() { Bridge::TrackAplicationLoaded(); }

// An event without a name is dropped silently, and a missing text is sent as an empty one.
void PlovikKit::logServiceEvent(const std::string& name, const OptText& parameterText) {
    if (!name.empty()) Bridge::TrackServiceEvent(name, parameterText.value_or(""));
}
void PlovikKit::logServiceEvent(const std::string& name, std::optional<float> value,
                                const std::optional<Params>& parameters) {
    if (!name.empty()) Bridge::TrackFullServiceEvent(name, value, parameters);
}
// Without a usable parameter name or value the event still goes out, as a plain one with empty
// text; OptText("") picks the text overload. Otherwise the pair becomes a one-entry Params with
// the value 0, and the overload above does the check for an empty name.
void PlovikKit::logServiceEvent(const std::string& name, const OptText& parameterName,
                                const std::optional<PlovikKitInternal::SdkValue>& parameterValue) {
    if (!parameterName || parameterName->empty() || !parameterValue) return logServiceEvent(name, OptText(""));
    logServiceEvent(name, 0.f, Params{{*parameterName, *parameterValue}});
}
// Unlike the service events, an empty name is not filtered out here.
void PlovikKit::logSocialEvent(const std::string& name, std::optional<float> value,
                               const std::optional<Params>& parameters) {
    Bridge::TrackFullSocialEvent(name, value, parameters);
}
void PlovikKit::setCrashReporterParam(const std::string& key, const std::string& value) {
    Bridge::SetCrashReporterParam(key, value);
}
bool PlovikKit::isSocialSdkInitialized() { return Bridge::IsSocialSdkInitialized(); }

// [SECTION] Component

void PlovikKit::OnEnable() { logListener_ = engine::Log::MessageReceived().Add(&SdkLog::OnEngineLog); }

// Takes out the listener that OnEnable added, by the handle kept in logListener_. Without this,
// switching the component off and on would leave two listeners, and each engine message would be
// handled twice.
void PlovikKit::OnDisable() { engine::Log::MessageReceived().Remove(logListener_); }

// Frames are counted from Done on, so those of the start-up stay out of both the frame rate and
// the screen timings.
void PlovikKit::Update() {
    if (!isInitialized()) return;
    FpsReporter::CountFrame();
    ScreenTracker::SampleFrameTime();
}

// Has no check for Done, so both managers must cope with a pause during the start-up.
void PlovikKit::OnApplicationPause(bool paused) {
    AttributionManager::OnPause(paused);
    RuntimeInfoManager::LogPauseState(paused);
}

// Puts the state back to None, so that init can run again, and clears the managers' own state. The
// fresh State brings a new default configuration without passing through UseConfig, so the
// generation is raised by hand. A manager that gains static state needs its reset added here, or
// one test's values reach the next.
void PlovikKit::ResetForTests() {
    S() = State{};
    ++GameConfigGeneration();
    SdkLog::ResetForTests();
    RuntimeInfoManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    AnalyticsEventBridge::ResetForTests();
    ConnectivityCheck::ResetForTests();
    ScreenTracker::ResetForTests();
    FpsReporter::ResetForTests();
    AttributionManager::ResetForTests();
    AdsManager::ResetForTests();
    Storage::ResetForTests();
    ImpressionRevenueStore::ResetForTests();
    ConversionManager::ResetForTests();
    PlovikKitUI::answered().Clear();
}
