// AnalyticsEventBridge: turns the facade's analytics operations into calls on
// the native events class, adding device, app and player context and keeping
// the bookkeeping that durations and balances come from (level, balances,
// running level/stage/extra level/chunk, tutorial steps, start count, offer
// throttle). Nothing is sent before the runtime information is ready.
//
// [SECTION] Full events and native forwards
// [SECTION] Start-up hooks
// [SECTION] Levels, stages, extra levels, chunks
// [SECTION] Currencies, items, offers, tutorial, load events
// [SECTION] Stored values
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/SdkParams.h"

namespace PlovikKitInternal {

enum class ItemSource { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };

class AnalyticsEventBridge {
public:
    static constexpr const char* kLevelKey = "PLOVIKKIT_ANALYTIC_LEVEL";
    static constexpr const char* kSoftKey = "PLOVIKKIT_ANALYTIC_SCURRENCY";
    static constexpr const char* kHardKey = "PLOVIKKIT_ANALYTIC_HCURRENCY";
    static constexpr const char* kTutorialHistoryKey = "PLOVIKKIT_TUTORIAL_HISTORY";
    static constexpr const char* kTutorialStepKey = "PLOVIKKIT_TUTORIAL_STEP";
    static constexpr const char* kStartCountKey = "PLOVIKKIT_ANALYTIC_START_COUNT";
    static constexpr std::int32_t kOfferThrottleSeconds = 5;

    // [SECTION] Full events and native forwards
    static void TrackEvent(const std::string& eventName, std::int32_t param1 = 0, std::int32_t param2 = 0,
                           const std::string& extra = "", std::int32_t param3 = 0, std::int32_t param4 = 0,
                           const std::string& extra2 = "", const std::string& tag = "");
    static void TrackEvent(const std::string& eventName, const std::string& extra, const std::string& extra2);
    static void TrackEventWithoutInit(const std::string& eventName, const std::string& extra);
    static void TrackServiceEvent(const std::string& name, const std::string& text);
    static void TrackServiceEventWithValue(const std::string& name, float value);
    static void TrackSocialEvent(const std::string& name, const std::string& text);
    static void TrackFullServiceEvent(const std::string& name, std::optional<float> value,
                                      const std::optional<SdkParams>& parameters);
    static void TrackFullSocialEvent(const std::string& name, std::optional<float> value,
                                     const std::optional<SdkParams>& parameters);
    static void TrackAvailableMemory();
    static void SetCrashReporterParam(const std::string& key, const std::string& value);
    static bool IsSocialSdkInitialized();

    // [SECTION] Start-up hooks
    static void InitBridge(const std::string& appKey, const std::string& sdkVersionText,
                           const std::string& appVersionText, std::int32_t trackWaterfall);
    // At the IDFA stage: InitBridge, "app_start", "language", the engine version, crash reports.
    static void OnStartupIdfa(const std::string& appKey, const std::string& appVersionText,
                              std::int32_t trackWaterfall);
    // On reaching Done.
    static void OnStartupDone();
    static void SdkLoaded();
    static void TrackCrashReports();

    // [SECTION] Levels, stages, extra levels, chunks
    static void TrackLevelStarted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                  const std::string& extra, std::int32_t param3, const std::string& extra2);
    static void TrackLevelCompleted(const std::string& tag, std::int32_t level, std::int32_t param2,
                                    const std::string& extra, std::int32_t param3, const std::string& extra2);
    static void TrackLevelFailed(const std::string& tag, std::int32_t level, std::int32_t param2,
                                 const std::string& extra, std::int32_t param3, const std::string& extra2);
    static void TrackLevelStageStarted(const std::string& tag, std::int32_t stage);
    static void TrackLevelStageCompleted(const std::string& tag, std::int32_t stage, std::int32_t param2);
    static void TrackLevelStageFailed(const std::string& tag, std::int32_t stage, std::int32_t param2);
    static void TrackLevelExtraStarted(const std::string& name);
    static void TrackLevelExtraCompleted(const std::string& name, std::int32_t param2);
    static void TrackLevelExtraFailed(const std::string& name, std::int32_t param2);
    static void TrackChunkStarted(const std::string& name, std::int32_t number,
                                  const std::optional<SdkParams>& parameters);
    static void TrackChunkCompleted(const std::optional<SdkParams>& parameters);
    static void TrackChunkFailed(const std::optional<SdkParams>& parameters);

    // [SECTION] Currencies, items, offers, tutorial, load events
    static void TrackSoftIncome(std::int32_t amount, std::int32_t balance, const std::string& placement);
    static void TrackSoftOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement);
    static void TrackHardIncome(std::int32_t amount, std::int32_t balance, const std::string& placement);
    static void TrackHardOutcome(std::int32_t amount, std::int32_t balance, const std::string& placement);
    static void TrackItem(const std::string& itemId, std::int32_t amount, ItemSource source,
                          const std::optional<SdkParams>& parameters);
    static void TrackItem(const std::string& itemId);
    static void TrackItemLoss(const std::string& itemId, std::int32_t amount, ItemSource source,
                              const std::optional<SdkParams>& parameters);
    static void TrackRewardedOffer(const std::string& placement);
    static void TrackInterstitialOffer(const std::string& placement);
    static void TrackTutorialStep(const std::string& tutorial, const std::string& step);
    static void TrackAplicationLoaded();

    // [SECTION] Stored values
    static std::int32_t GetLevel();
    static void SetLevel(std::int32_t level);
    static std::int32_t GetSoftBalance();
    static void SetSoftBalance(std::int32_t balance);
    static std::int32_t GetHardBalance();
    static void SetHardBalance(std::int32_t balance);
    static std::int32_t startCount();

    static void ResetForTests();
};

}  // namespace PlovikKitInternal
