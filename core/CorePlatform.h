// CorePlatform: what the game core asks of the device, the tween library and
// the publisher SDK's adverts, in one small seam. Every call is also recorded,
// so tests can see what the game asked for.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct DeviceInfo {
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
    int processorFrequencyMHz = 0;
    int processorCount = 0;
};

class CorePlatform {
public:
    // Device check inputs.
    static DeviceInfo ReadDevice();
    static int QualityLevelCount();
    static void SetQualityLevel(int level, bool applyExpensiveChanges);
    static int qualityLevel();
    static bool isEditor();

    // Tweens.
    static void SetTweenCapacity(int tweens, int sequences);
    static void KillAllTweens();

    // Adverts.
    static bool ShowInterstitial(const std::string& placement);
    static bool IsRewardedAvailable(const std::string& placement);
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> done);

    // What was asked (tests).
    struct Record {
        int tweenCapacity = 0;
        int sequenceCapacity = 0;
        int tweenKills = 0;
        std::vector<std::string> interstitials;
        std::vector<std::string> rewarded;
        // Tests: answer for the advert layer (ready, and the reward earned).
        std::optional<bool> rewardedReady;
        bool rewardedEarned = true;
    };
    static Record& record();
    static void Reset();
};
