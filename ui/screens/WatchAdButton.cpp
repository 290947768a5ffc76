/*
 * Keeps a rewarded-advert button matched to what GameCore reports. Setup stores the callbacks,
 * finds the child parts and starts the countdown, whose polls lead back to Refresh until an advert
 * is ready. A press goes through OnClick to GameCore, and the result returns to OnAdFinished,
 * which either pays out or restarts the wait through Recheck.
 */
#include "ui/screens/WatchAdButton.h"

#include "core/GameCore.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/YoYoButton.h"
#include "ui/screens/ButtonTimer.h"

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

bool WatchAdButton::Setup(const std::string& place, std::function<void()> reward, std::function<void()> fail,
                          float seconds) {
    // A repeat call changes nothing, so the first callbacks stay and the click listener is added
    // only once.
    if (isSetUp) return false;
    onFail = std::move(fail);
    placement = place;
    onReward = std::move(reward);
    isSetUp = true;

    yoyo = gameObject()->GetComponentInChildren<YoYoButton>();
    button = GetComponent<engine::Button>();
    if (engine::Button* b = button.get())
        b->onClick.AddListener([this] { OnClick(); });
    else
        engine::Log::Error("ui", engine::Str("The advert button \"", name(), "\" has no button to press"));
    timer = gameObject()->GetComponentInChildren<ButtonTimer>(true);
    if (timer) Refresh();
    SetTimer(seconds);
    return true;
}

bool WatchAdButton::IsAdAvailable() const { return !placement.empty() && GameCore::IsRewardedAvailable(placement); }

void WatchAdButton::Refresh() {
    const bool available = IsAdAvailable();
    Show(_watchAd.get(), available);
    Show(_waitForAd.get(), !available);
    for (const auto& object : watchAdObjects) Show(object.get(), available);

    bool interactable = false;
    if (IsAdAvailable()) {
        if (timer) timer->Stop();
        interactable = true;
    }
    // The timer is left alone here: the ready branch has already stopped it, and while waiting it
    // must run on to keep polling.
    SetInteractable(interactable, false);
}

void WatchAdButton::SetTimer(float seconds) {
    if (ButtonTimer* t = timer.get()) t->SetWatch(seconds, kPollInterval, [this] { Refresh(); });
}

void WatchAdButton::SetInteractable(bool interactable, bool stopTimer) {
    if (stopTimer && timer) timer->Stop();
    if (engine::Button* b = button.get()) b->SetInteractable(interactable);
    if (YoYoButton* pulse = yoyo.get()) {
        if (interactable)
            pulse->Play();
        else
            pulse->Stop();
    }
}

void WatchAdButton::OnClick() {
    // Availability can change between the last poll and the press, so it is asked again.
    if (!IsAdAvailable()) return;
    // The advert may close after this button's scene is gone.
    engine::Ref<WatchAdButton> self = this;
    GameCore::ShowRewarded(placement, [self](bool rewarded) {
        if (WatchAdButton* live = self.get()) live->OnAdFinished(rewarded);
    });
}

void WatchAdButton::OnAdFinished(bool rewarded) {
    if (rewarded) {
        if (onReward) onReward();
        return;
    }
    if (onFail) onFail();
    Recheck(kRecheckSeconds);
}

void WatchAdButton::Recheck(float seconds) {
    if (!isSetUp) return;
    // With the 10 seconds OnAdFinished passes and a 0.5 second interval, the new countdown spans
    // about 20 polls.
    if (!IsAdAvailable()) {
        if (timer) timer->Stop();
        SetTimer(seconds);
    }
    Refresh();
}

void WatchAdButton::Hide() {
    // Stopped first, because a later poll would run Refresh and could make the retiring button
    // interactable again.
    if (timer) timer->Stop();
    if (engine::Button* b = button.get()) b->SetInteractable(false);
    engine::tween::Kill(transform());
    engine::tween::Scale(transform(), 0.f, 0.25f).SetEase(engine::Ease::InBack);
}
