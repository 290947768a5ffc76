// AdsManager: the SDK's advert manager. It drives the advert network
// (AdMediation) for one interstitial, one rewarded and one banner unit:
// decides per named placement whether an advert may show (the remote places
// and groups), keeps both full-screen kinds loaded with a fetch loop whose
// period grows after failures, asks for consent, reports every advert event
// and hands each impression's revenue to the impression store.
// Every rewarded callback runs exactly once: a second show while one waits
// answers the first with false.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace PlovikKitInternal {

class AdsManager {
public:
    static constexpr const char* kGdprTimestampKey = "PLOVIKKIT_GDPR_TIMESTAMP";
    static constexpr std::int32_t kDefaultConsentTimestamp = 1584621000;  // 2020-03-19 12:30:00 UTC
    static constexpr float kBannerDelay = 10.f;                           // game seconds since launch
    static constexpr float kMaxRetryDelay = 10.f;

    static bool showInterstitial(const std::string& placement, std::function<void()> onClosed);
    static void showRewarded(const std::string& placement, std::function<void(bool)> onResult);
    static bool isInterstitialAvailable(const std::string& placement);
    static bool isRewardedAvailable(const std::string& placement);
    static void showBanner();
    static void hideBanner();
    static void GrantConsent();
    static void RevokeConsent();
    static bool IsGdprApplicable();
    static bool IsInterstitialReady(bool cached);
    static bool IsRewardedReady(bool cached);
    static bool adsInitialized();
    static bool bannerPending();
    static bool bannerVisible();
    static float retryDelay();

    // Placement rules: true means no advert may show there now.
    static bool ShouldSkipPlace(const std::string& placement, bool rewarded);
    static void IncrementDelayValue();
    static void CleanDelayValue();

    static engine::Routine initRoutine();
    static engine::Routine fetchRoutine();
    static void ResetForTests();
};

}  // namespace PlovikKitInternal
