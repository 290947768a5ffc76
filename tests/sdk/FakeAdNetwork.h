// A scripted advert network: it records what the ads manager asks of it and
// answers readiness from flags the test sets; the test fires its callbacks.
#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/AdMediation.h"

namespace sdk_test {

class FakeAdNetwork : public PlovikKitInternal::AdMediation {
public:
    // One entry per recorded call, in order, as the method name followed by a space and its
    // argument if it has one.
    std::vector<std::string> calls;
    // Loading never raises the ready flags; only the test does, and it must do so again after each
    // show.
    bool interstitialReady = false;
    bool rewardedReady = false;
    // Stays empty until consent is set, which keeps "never asked" apart from "refused". It is not
    // recorded in the calls.
    std::optional<bool> consent;
    std::function<void()> onInitialized;
    // Returned whatever the unit; a test can empty it to act as a network that has no details to
    // give.
    std::optional<PlovikKitInternal::AdInfo> info = PlovikKitInternal::AdInfo{0.25, R"({"ad":"test"})"};

    void SetSdkKey(const std::string& key) override { calls.push_back("SetSdkKey " + key); }
    void SetUserId(const std::string& id) override { calls.push_back("SetUserId " + id); }
    void Initialize(std::function<void()> done) override {
        calls.push_back("Initialize");
        // Initialization stays pending until the test runs this stored callback.
        onInitialized = std::move(done);
    }
    void SetUserConsent(bool granted) override { consent = granted; }
    void ShowDebugger() override { calls.push_back("ShowDebugger"); }
    std::string Version() override { return "fake-2"; }
    void LoadInterstitial(const std::string& unit) override { calls.push_back("LoadInterstitial " + unit); }
    bool IsInterstitialReady(const std::string&) override { return interstitialReady; }
    void ShowInterstitial(const std::string& unit) override {
        calls.push_back("ShowInterstitial " + unit);
        // Showing uses up the loaded advert, so a second show needs the flag raised again.
        interstitialReady = false;
    }
    void LoadRewarded(const std::string& unit) override { calls.push_back("LoadRewarded " + unit); }
    bool IsRewardedReady(const std::string&) override { return rewardedReady; }
    void ShowRewarded(const std::string& unit) override {
        calls.push_back("ShowRewarded " + unit);
        rewardedReady = false;
    }
    void CreateBanner(const std::string& unit) override { calls.push_back("CreateBanner " + unit); }
    void ShowBanner(const std::string& unit) override { calls.push_back("ShowBanner " + unit); }
    void HideBanner(const std::string& unit) override { calls.push_back("HideBanner " + unit); }
    std::optional<PlovikKitInternal::AdInfo> GetAdInfo(const std::string&) override { return info; }

    // Matches whole entries, so the unit must be included: "LoadRewarded" alone does not count
    // "LoadRewarded x".
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

}  // namespace sdk_test
