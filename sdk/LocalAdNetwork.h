// LocalAdNetwork: the game's own advert network, behind the same interface as
// a mediation SDK. It serves house adverts for the game: a load succeeds with
// the fill rate (setting `ad-fill`, 0 to 1, default 1) after the load latency
// (`ad-latency`, seconds, default 1), and every impression earns the revenue
// per impression (`ad-revenue`, default 0.01). In a window a full-screen
// advert panel shows the advert (LocalAdPanel) and a strip at the bottom the
// banner; headless the same callbacks come without anything drawn, every
// advert watched to its end.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "sdk/AdMediation.h"

class LocalAdPanel;
class LocalAdBanner;

namespace PlovikKitInternal {

class LocalAdNetwork : public AdMediation {
public:
    static constexpr int kNoFill = 204;        // load failed: no advert to give
    static constexpr int kNothingToShow = -1;  // show failed: nothing loaded
    static constexpr float kInterstitialSeconds = 3.f;
    static constexpr float kRewardedSeconds = 5.f;

    LocalAdNetwork();

    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Initialize(std::function<void()> onInitialized) override;
    void SetUserConsent(bool) override {}
    void ShowDebugger() override;
    std::string Version() override { return "local-1"; }

    void LoadInterstitial(const std::string& unit) override { Load(interstitial_, unit, false); }
    bool IsInterstitialReady(const std::string&) override { return interstitial_.loaded; }
    void ShowInterstitial(const std::string& unit) override { Show(interstitial_, unit, false); }
    void LoadRewarded(const std::string& unit) override { Load(rewarded_, unit, true); }
    bool IsRewardedReady(const std::string&) override { return rewarded_.loaded; }
    void ShowRewarded(const std::string& unit) override { Show(rewarded_, unit, true); }

    void CreateBanner(const std::string& unit) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    std::optional<AdInfo> GetAdInfo(const std::string& unit) override;

    float fillRate() const { return fill_; }
    float latency() const { return latency_; }
    float revenue() const { return revenue_; }

private:
    struct Slot {
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        std::string unit;
    };
    void Load(Slot& slot, const std::string& unit, bool rewarded);
    void Show(Slot& slot, const std::string& unit, bool rewarded);
    void Closed(Slot& slot, const std::string& unit, bool rewarded, bool watchedToEnd);
    static bool Headless();
    void Later(float seconds, std::function<void()> fn);

    Slot interstitial_, rewarded_;
    std::string bannerUnit_;
    bool bannerShown_ = false;
    float fill_ = 1.f;
    float latency_ = 1.f;
    float revenue_ = 0.01f;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace PlovikKitInternal
