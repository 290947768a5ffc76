// AdsManager: the SDK's advert manager as the facade and start-up call it.
// This build has no advert network yet: nothing initialises, so no advert
// is ever available, showRewarded answers false once, showInterstitial
// returns false without calling back, and a banner asked for stays pending.
// Consent changes only when the player grants or revokes it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace PlovikKitInternal {

class AdsManager {
public:
    static constexpr const char* kGdprTimestampKey = "PLOVIKKIT_GDPR_TIMESTAMP";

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

    static engine::Routine initRoutine();
    static engine::Routine fetchRoutine();
    static void ResetForTests();
};

}  // namespace PlovikKitInternal
