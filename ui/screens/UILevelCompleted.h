// UILevelCompleted: the panel of a won level. It plays the fanfare, names the
// level just won, shows the progress toward the next clue kind, offers to
// unlock that kind at once for a rewarded advert (the skip-ahead offer),
// opens the unlocked-kind panel when a kind becomes unlocked, and leads on to
// the next level through an interstitial and a scene restart.
//
// The level driver calls SetupUnlock before it shows the panel, and only
// while a kind is pending; otherwise the panel shows no progress.
//
// [SECTION] Showing the progress
// [SECTION] Skip-ahead offer
// [SECTION] Leaving
#pragma once
#include <cstdint>

#include "core/HintMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "ui/UIPanel.h"

namespace engine {
class Text;
}
class UISlicedProgress;
class WatchAdButton;

class UILevelCompleted : public UIPanel {
public:
    static constexpr const char* kSkipAheadPlace = "ad_rewarded_mode_skip_ahead";
    static constexpr const char* kInterstitialPlace = "ad_interstitial_next_level";
    static constexpr float kAdCountdown = 10;

    // [SECTION] Scene
    engine::Ref<engine::GameObject> newMode;  // the progress group
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> nextPassiveBtn;  // instead of nextBtn while the offer stands
    engine::Ref<UISlicedProgress> progressFill;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> lvlText;
    engine::Ref<engine::GameObject> unlock;  // the offer group
    engine::Ref<WatchAdButton> watchAd;

    // [SECTION] Set by SetupUnlock
    HintMode unlockMode = HintMode::Invalid;
    std::int32_t unlockProgress = 0;  // won levels toward the kind, the one just won included
    std::int32_t unlockRequired = 0;

    void SetupUnlock(HintMode mode, std::int32_t progress, std::int32_t required);
    // The next-level buttons' action.
    void OnRestart();
    // The skip-ahead advert was watched to the end.
    void OnSkipAheadRewarded();

    // The bar's fraction after n won levels, on the scale the remote variation picks.
    float UnlockFraction(std::int32_t n) const;

    void OnEnable() override;

private:
    void ShowUnlockProgress();
    void UpdateProgressText(float delay);
    void OfferSkipAhead();
    void UpdateNextButtons();
    void ShowUnlockedMode();
    // The bar from where it stands to `target`; its target is the bar, so KillFill stops it.
    engine::Tween FillTo(float target, float duration);
    void KillFill();
};
