// WatchAdButton: a button that trades a rewarded advert for a reward. Set up
// once with an advert place and a reward callback, it keeps itself in step
// with the advert layer: while an advert is ready it shows its watch look, is
// interactable and pulses; while none is ready it shows its wait look, counts
// down in its timer's label and asks again twice a second. A click shows the
// advert; `onReward` runs only when the reward was earned, and an advert
// closed without it sends the button back to waiting.
//
//   watchAd->Setup("ad_rewarded_mode_skip_ahead", [this] { OnSkipAheadRewarded(); }, nullptr, 10);
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}
class ButtonTimer;
class YoYoButton;

class WatchAdButton : public engine::Component {
public:
    static constexpr float kPollInterval = 0.5f;
    static constexpr float kRecheckSeconds = 10;

    // [SECTION] Scene
    engine::Ref<engine::GameObject> _watchAd;    // shown while an advert is ready
    engine::Ref<engine::GameObject> _waitForAd;  // shown while none is ready
    std::vector<engine::Ref<engine::GameObject>> watchAdObjects;

    // [SECTION] Set by Setup
    std::function<void()> onReward;
    std::function<void()> onFail;
    std::string placement;
    engine::Ref<ButtonTimer> timer;
    engine::Ref<engine::Button> button;
    engine::Ref<YoYoButton> yoyo;
    bool isSetUp = false;

    // Binds the button to a place for its lifetime; false when it was set up before.
    bool Setup(const std::string& place, std::function<void()> reward, std::function<void()> fail, float seconds);
    bool IsAdAvailable() const;
    void SetInteractable(bool interactable, bool stopTimer);
    // Retires the button after use: it stops, and shrinks to nothing.
    void Hide();
    // Starts the waiting countdown and the polling.
    void SetTimer(float seconds);
    // Looks again after an advert ended without the reward.
    void Recheck(float seconds);
    void SetAd(const std::string& place) { placement = place; }
    // Shows the watch or the wait look for what the advert layer says now.
    void Refresh();
    void OnClick();
    // The advert closed, or could not be shown (rewarded: the reward was earned).
    void OnAdFinished(bool rewarded);
};
