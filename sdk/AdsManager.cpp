#include "sdk/AdsManager.h"

#include "engine/core/Log.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitUI.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/Storage.h"

namespace PlovikKitInternal {
namespace {
struct State {
    bool adsInitialized = false;
    bool bannerPending = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool AdsManager::showInterstitial(const std::string& /*placement*/, std::function<void()> /*onClosed*/) {
    // Nothing was shown, so no close will come: the callback is not called.
    return false;
}

void AdsManager::showRewarded(const std::string& /*placement*/, std::function<void(bool)> onResult) {
    AnalyticsEventBridge::TrackEvent("rewarded_error", 0, 0, "showRewarded: Not initialized.");
    if (onResult) onResult(false);
}

bool AdsManager::isInterstitialAvailable(const std::string&) { return false; }
bool AdsManager::isRewardedAvailable(const std::string&) { return false; }

void AdsManager::showBanner() { S().bannerPending = true; }
void AdsManager::hideBanner() { S().bannerPending = false; }

void AdsManager::GrantConsent() {
    Storage& storage = Storage::instance();
    storage.setConsetWasGranted(true);
    storage.save();
}

void AdsManager::RevokeConsent() {
    if (PlovikKit::remoteConfig().runtime.status == 0) return;
    Storage& storage = Storage::instance();
    storage.setConsetWasGranted(false);
    storage.save();
    engine::PlayerPrefs::SetInt(kGdprTimestampKey, 0);
    PlovikKitUI::ShowPopup();
}

bool AdsManager::IsGdprApplicable() {
    const auto& runtime = PlovikKit::remoteConfig().runtime;
    return runtime.status != 0 && runtime.gdpr_applicable != 0;
}

bool AdsManager::IsInterstitialReady(bool) { return false; }
bool AdsManager::IsRewardedReady(bool) { return false; }
bool AdsManager::adsInitialized() { return S().adsInitialized; }
bool AdsManager::bannerPending() { return S().bannerPending; }

engine::Routine AdsManager::initRoutine() {
    engine::Log::Info("PlovikKit", "No advert network in this build; adverts stay off");
    co_return;
}

engine::Routine AdsManager::fetchRoutine() { co_return; }

void AdsManager::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
