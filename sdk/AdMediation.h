// AdMediation: the advert network the ads manager drives, told by the calls
// made on it: initialisation with key, user id and consent; one interstitial
// and one rewarded unit (load, is ready, show); a banner; per-advert revenue;
// and thirteen callbacks, each given the unit id. Every callback comes on the
// main thread. The game's own local network (LocalAdNetwork) serves unless
// another is installed (tests install a scripted one).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace PlovikKitInternal {

struct AdInfo {
    double revenue = 0;
    std::string json;  // the network's description of the advert
};

struct AdMediationCallbacks {
    using Unit = std::function<void(const std::string& unit)>;
    using UnitCode = std::function<void(const std::string& unit, int code)>;
    Unit bannerLoaded;
    Unit interstitialLoaded;
    UnitCode interstitialLoadFailed;
    UnitCode interstitialDisplayFailed;
    Unit interstitialHidden;
    Unit interstitialClicked;
    Unit interstitialDisplayed;
    Unit rewardedLoaded;
    UnitCode rewardedLoadFailed;
    UnitCode rewardedDisplayFailed;
    Unit rewardedDisplayed;
    Unit rewardedClicked;
    Unit rewardedHidden;
    Unit rewardReceived;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetUserConsent(bool granted) = 0;
    virtual void ShowDebugger() = 0;
    virtual std::string Version() = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;

    // The banner sits at the bottom centre on a white background.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    // Revenue and description of the unit's current advert, none without one.
    virtual std::optional<AdInfo> GetAdInfo(const std::string& unit) = 0;

    // Subscribed once by the ads manager.
    AdMediationCallbacks callbacks;

    // The network in use: the local one unless one was set.
    static AdMediation& Current();
    static void SetCurrent(std::shared_ptr<AdMediation> network);
};

}  // namespace PlovikKitInternal
