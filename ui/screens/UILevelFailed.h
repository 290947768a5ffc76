// UILevelFailed: the panel of a lost level. Its restart button asks for the
// interstitial advert of a failed level and plays the level again.
#pragma once
#include "ui/UIPanel.h"

class UILevelFailed : public UIPanel {
public:
    static constexpr const char* kInterstitialPlace = "ad_interstitial_fail_level";

    void OnRestart();
};
