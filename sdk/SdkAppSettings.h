// SdkAppSettings: what the game passes to PlovikKit::init.
#pragma once
#include <cstdint>
#include <string>

#include "sdk/SdkLanguage.h"

class SdkAppSettings {
public:
    SdkAppSettings();

    std::string appKey;  // names the remote configuration; first value of every analytics event
    // Advert unit ids that replace the remote ones when not empty.
    std::string bannerUnitOverride;
    std::string interstitialUnitOverride;
    std::string rewardedUnitOverride;
    // The publisher's 32-character key. It is a secret: it comes from the
    // "plovikkit-secret-key" setting (empty by default) and is never logged.
    std::string secretKey;
    SdkLanguage language = SdkLanguage::English;
    std::int32_t segmentOverride = -1;  // 0 or more replaces the remote segment in analytics
    bool flag = false;                  // carried; nothing reads it
};
