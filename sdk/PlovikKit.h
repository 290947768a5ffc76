// PlovikKit: the one entry point of the publisher SDK. The game reads its
// tunables through gameConfig(), asks for adverts, reports analytics, reads
// localized remote texts and the no-adverts state, all through these static
// operations. init() starts the SDK: a state machine polled every 0.1 s of
// real time through Platform, RemoteConfig, IDFA, Gdpr and Done, which then
// starts the other SDK services.
//
// [SECTION] Start-up and state
// [SECTION] Localized remote texts
// [SECTION] Premium (no adverts)
// [SECTION] Adverts, consent and rate popups
// [SECTION] Analytics
// [SECTION] Component
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/PlovikKitGameConfig.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SdkAppSettings.h"
#include "sdk/SdkIdentity.h"
#include "sdk/SdkLanguage.h"
#include "sdk/SdkParams.h"

enum class InitState { None = 0, Platform = 1, RemoteConfig = 2, IDFA = 3, Gdpr = 4, Done = 5 };

class PlovikKit : public engine::Component {
public:
    static constexpr std::int32_t kVersion = 2021051200;
    static constexpr const char* kVersionText = "2021051200";
    static constexpr const char* kObjectName = "[PlovikKit]";
    using Params = PlovikKitInternal::SdkParams;
    using ItemSource = PlovikKitInternal::ItemSource;
    using OptText = std::optional<std::string>;

    // [SECTION] Start-up and state
    static void init(const SdkAppSettings& settings);
    static bool isInitialized();
    static float initializedProgress();
    // How long the game's start-up should wait for the SDK at least: the
    // configuration download's time-out and a second more.
    static float startupWaitSeconds();
    // Start-up goes on without the SDK: a configuration answer that comes
    // later is checked and cached for the next start, not put in force in
    // the middle of play.
    static void goOnWithoutWaiting();
    static InitState state();
    static std::int32_t GetVersion() { return kVersion; }
    static PlovikKit* GetInstance();
    static const SdkAppSettings& config();
    static const SdkIdentity& runtimeInfo();
    static const PlovikKitInternal::RemoteConfig& remoteConfig();
    // The tunables in force: the defaults until a configuration is loaded.
    static const PlovikKitGameConfig& gameConfig();
    // Changes each time another configuration is put in force (the local copy
    // at init, a download taken during start-up); a reader that keeps what it
    // made of gameConfig() makes it again when this has changed.
    static std::uint64_t gameConfigGeneration();
    static void RequestNotificationToken() {}

    // [SECTION] Localized remote texts
    static void changeLanguage(SdkLanguage language);
    static bool hasLocalizedMessage(const std::string& code);
    static std::pair<std::string, bool> getLocalizedTuple(const std::string& code, const OptText& p1 = std::nullopt,
                                                          const OptText& p2 = std::nullopt,
                                                          const OptText& p3 = std::nullopt,
                                                          const OptText& p4 = std::nullopt,
                                                          const OptText& p5 = std::nullopt);
    static std::string getLocalizedString(const std::string& code, const OptText& p1 = std::nullopt,
                                          const OptText& p2 = std::nullopt, const OptText& p3 = std::nullopt,
                                          const OptText& p4 = std::nullopt, const OptText& p5 = std::nullopt);

    // [SECTION] Premium (no adverts)
    static bool isPremium();
    static void enablePremium();
    static void disablePremium();

    // [SECTION] Adverts, consent and rate popups
    static bool showInterstitial(const std::string& placement, std::function<void()> onClosed = nullptr);
    static void showRewarded(const std::string& placement, std::function<void(bool)> onResult);
    static bool isInterstitialAvailable(const std::string& placement);
    static bool isRewardedAvailable(const std::string& placement);
    static void showBanner();
    static void hideBanner();
    static void grantGdprConsent();
    static void revokeGdprConsent();
    static std::optional<bool> isGdprApplicable();
    static bool showRateAppPopup();
    static bool showCustomRateAppPopup();

    // [SECTION] Analytics
    static void trackEvent(const std::string& eventName);
    static void trackEvent(const std::string& eventName, std::int32_t param1);
    static void trackEvent(const std::string& eventName, std::int32_t param1, std::int32_t param2);
    static void trackEvent(const std::string& eventName, std::int32_t param1, std::int32_t param2,
                           const std::string& extra);
    static void trackEvent(const std::string& eventName, std::int32_t param1, std::int32_t param2,
                           const std::string& extra, const std::string& extra2);
    static void trackEvent(const std::string& eventName, std::int32_t param1, std::int32_t param2, std::int32_t param3,
                           const std::string& extra);
    static void trackEvent(const std::string& eventName, std::int32_t param1, const std::string& extra,
                           const std::string& extra2);
    static void trackEvent(const std::string& eventName, const std::string& extra);
    static void trackEvent(const std::string& eventName, const std::string& extra, const std::string& extra2);
    static void trackTagEvent(const std::string& eventName, const std::string& tag, std::int32_t param1 = 0,
                              std::int32_t param2 = 0, const std::string& extra = "", const std::string& extra2 = "");
    static void trackEventWithoutInit(const std::string& eventName, const std::string& extra);

    static void trackLevelStarted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                  const std::string& extra, std::int32_t param3, const std::string& extra2);
    static void trackLevelStarted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                  const std::string& extra);
    static void trackLevelStarted(const std::string& tag, std::int32_t level);
    static void trackLevelStarted(std::int32_t level);
    static void trackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                    const std::string& extra, std::int32_t param3, const std::string& extra2);
    static void trackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                    const std::string& extra);
    static void trackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t param2);
    static void trackLevelCompleted(std::int32_t level, std::int32_t param2);
    static void trackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t param2,
                                 const std::string& extra, std::int32_t param3, const std::string& extra2);
    static void trackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t param2,
                                 const std::string& extra);
    static void trackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t param2);
    static void trackLevelFailed(std::int32_t level, std::int32_t param2);
    static void trackLevelStageStarted(const std::string& tag, std::int32_t stage);
    static void trackLevelStageStarted(std::int32_t stage);
    static void trackLevelStageCompleted(const std::string& tag, std::int32_t stage, std::int32_t param2);
    static void trackLevelStageCompleted(std::int32_t stage, std::int32_t param2);
    static void trackLevelStageFailed(const std::string& tag, std::int32_t stage, std::int32_t param2);
    static void trackLevelStageFailed(std::int32_t stage, std::int32_t param2);
    static void trackLevelExtraStarted(const std::string& name = "");
    static void trackLevelExtraCompleted(const std::string& name, std::int32_t param2);
    static void trackLevelExtraCompleted(std::int32_t param2);
    static void trackLevelExtraFailed(const std::string& name, std::int32_t param2);
    static void trackLevelExtraFailed(std::int32_t param2);
    static void overrideTrackLevel(std::int32_t level);
    static void trackChunkStarted(const std::string& name, std::int32_t number,
                                  const std::optional<Params>& parameters = std::nullopt);
    static void trackChunkCompleted(const std::optional<Params>& parameters = std::nullopt);
    static void trackChunkFailed(const std::optional<Params>& parameters = std::nullopt);

    static void trackSoftIncome(std::int32_t amount, std::int32_t balance, const std::string& placement = "");
    static void trackSoftOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement = "");
    static void trackHardIncome(std::int32_t amount, std::int32_t balance, const std::string& placement = "");
    static void trackHardOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement = "");
    static void trackItem(const std::string& itemId, std::int32_t amount, ItemSource source,
                          const std::optional<Params>& parameters = std::nullopt);
    static void trackItem(const std::string& itemId);
    static void trackItemLoss(const std::string& itemId, std::int32_t amount, ItemSource source,
                              const std::optional<Params>& parameters = std::nullopt);
    static void trackRewardedOffer(const std::string& placement);
    static void trackInterstitialOffer(const std::string& placement);
    static void trackScreen(const std::string& screen);
    static void trackClick(const std::string& screen, const std::string& button);
    static void trackTutorialStep(const std::string& tutorial, const std::string& step);
    static void trackAplicationLoaded();

    static void logServiceEvent(const std::string& name, const OptText& parameterText);
    static void logServiceEvent(const std::string& name, std::optional<float> value,
                                const std::optional<Params>& parameters);
    static void logServiceEvent(const std::string& name, const OptText& parameterName,
                                const std::optional<PlovikKitInternal::SdkValue>& parameterValue);
    static void logSocialEvent(const std::string& name, std::optional<float> value,
                               const std::optional<Params>& parameters);
    static void setCrashReporterParam(const std::string& key, const std::string& value);
    static bool isSocialSdkInitialized();

    // [SECTION] Component
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Forgets every piece of SDK state held in memory (files and preferences stay).
    static void ResetForTests();

private:
    static engine::Routine startupRoutine();
    static void Poll();
    static void EnterDone();
    engine::ListenerId logListener_ = 0;
};
