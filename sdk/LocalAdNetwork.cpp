/*
 * Plays the part of an advert network on the device, with fill rate, latency and revenue taken
 * from settings. Each advert kind has a Slot that goes from loading to loaded to showing and back
 * to idle; Load, Show and Closed move it on and report through callbacks. Later delays the timed
 * steps and drops them once the network is gone. With no screen to draw on, Show skips the panel
 * and finishes the advert itself.
 */
#include "sdk/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/tween/Tweens.h"
#include "sdk/LocalAdPanel.h"

namespace PlovikKitInternal {

namespace {
// A setting read as a number within [low, high]; anything else keeps the default with a warning.
float Setting(const std::string& name, float fallback, float low, float high) {
    const auto text = engine::Settings::Find(name);
    if (!text) return fallback;
    char* end = nullptr;
    const float v = std::strtof(text->c_str(), &end);
    // The whole text has to be a number: "0.5x" stops at the x and is refused, as are "nan" and a
    // value outside the range, such as 1.5 for ad-fill.
    if (end == text->c_str() || *end != '\0' || !std::isfinite(v) || v < low || v > high) {
        engine::Log::Warning("PlovikKit", engine::Str("--", name, " '", *text, "' is not a number from ", low, " to ",
                                                      high, "; using ", fallback));
        return fallback;
    }
    return v;
}

}  // namespace

// Callbacks come a frame later at the earliest, as a real network's would;
// none comes from a network that has been replaced meanwhile.
void LocalAdNetwork::Later(float seconds, std::function<void()> fn) {
    // Held weakly so that a pending call doesn't keep the token alive; the functions passed in
    // capture this and may run only while the network exists.
    std::weak_ptr<int> alive = alive_;
    engine::tween::DelayedCall(seconds, [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    });
}

// The settings are read once, here; a later change takes effect only in a new network.
LocalAdNetwork::LocalAdNetwork()
    : fill_(Setting("ad-fill", 1.f, 0.f, 1.f)),
      latency_(Setting("ad-latency", 1.f, 0.f, 600.f)),
      revenue_(Setting("ad-revenue", 0.01f, 0.f, 1000.f)) {}

bool LocalAdNetwork::Headless() {
    engine::Backend* backend = engine::Engine::backend();
    return !backend || backend->headless();
}

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) { Later(0.f, std::move(onInitialized)); }

void LocalAdNetwork::ShowDebugger() {
    engine::Log::Info("PlovikKit", engine::Str("Local advert network: fill ", fill_, ", latency ", latency_,
                                               " s, revenue ", revenue_, " per impression"));
}

void LocalAdNetwork::Load(Slot& slot, const std::string& unit, bool rewarded) {
    // A slot that is loading, loaded or showing ignores the request, and no callback follows for
    // it.
    if (slot.loading || slot.loaded || slot.showing) return;
    slot.loading = true;
    slot.unit = unit;
    Later(latency_, [this, &slot, unit, rewarded] {
        // Cleared before the callbacks, so that a failure handler can call Load again at once.
        slot.loading = false;
        // A fill of 1 succeeds without a draw. With 0.25, about a quarter of the loads succeed,
        // given evenly spread values from 0 to 1.
        const bool filled = fill_ >= 1.f || engine::Random::value() < fill_;
        if (filled) {
            slot.loaded = true;
            const auto& loaded = rewarded ? callbacks.rewardedLoaded : callbacks.interstitialLoaded;
            if (loaded) loaded(unit);
        } else {
            const auto& failed = rewarded ? callbacks.rewardedLoadFailed : callbacks.interstitialLoadFailed;
            if (failed) failed(unit, kNoFill);
        }
    });
}

void LocalAdNetwork::Show(Slot& slot, const std::string& unit, bool rewarded) {
    if (!slot.loaded || slot.showing) {
        Later(0.f, [this, unit, rewarded] {
            const auto& failed = rewarded ? callbacks.rewardedDisplayFailed : callbacks.interstitialDisplayFailed;
            if (failed) failed(unit, kNothingToShow);
        });
        return;
    }
    // One load pays for one show: the next Show fails with kNothingToShow until Load has filled
    // the slot again.
    slot.loaded = false;
    slot.showing = true;
    const auto& displayed = rewarded ? callbacks.rewardedDisplayed : callbacks.interstitialDisplayed;
    if (Headless()) {
        // Nothing to look at: the advert plays to its end at once.
        Later(0.f, [this, &slot, unit, rewarded] {
            const auto& shown = rewarded ? callbacks.rewardedDisplayed : callbacks.interstitialDisplayed;
            if (shown) shown(unit);
            // With no one to close the advert it counts as watched to the end, so a rewarded one
            // also gives its reward.
            Closed(slot, unit, rewarded, true);
        });
        return;
    }
    if (displayed) displayed(unit);
    LocalAdPanel::Open(
        rewarded, rewarded ? kRewardedSeconds : kInterstitialSeconds,
        [this, &slot, unit, rewarded](bool watchedToEnd) { Closed(slot, unit, rewarded, watchedToEnd); },
        [this, unit, rewarded] {
            const auto& clicked = rewarded ? callbacks.rewardedClicked : callbacks.interstitialClicked;
            if (clicked) clicked(unit);
        });
}

void LocalAdNetwork::Closed(Slot& slot, const std::string& unit, bool rewarded, bool watchedToEnd) {
    // Freed before the callbacks, so that a handler can load the next advert straight away. From
    // here GetAdInfo has nothing for the unit until a new load succeeds, so revenue must be read
    // earlier, for instance when the advert is displayed.
    slot.showing = false;
    // The reward comes before the hidden callback, and only for a rewarded advert watched to its
    // end.
    if (rewarded && watchedToEnd && callbacks.rewardReceived) callbacks.rewardReceived(unit);
    const auto& hidden = rewarded ? callbacks.rewardedHidden : callbacks.interstitialHidden;
    if (hidden) hidden(unit);
}

void LocalAdNetwork::CreateBanner(const std::string& unit) { bannerUnit_ = unit; }

void LocalAdNetwork::ShowBanner(const std::string& unit) {
    bannerShown_ = true;
    if (!Headless()) LocalAdBanner::Show();
    Later(latency_, [this, unit] {
        // Checked again after the delay: a banner hidden in the meantime is not reported as
        // loaded.
        if (bannerShown_ && callbacks.bannerLoaded) callbacks.bannerLoaded(unit);
    });
}

void LocalAdNetwork::HideBanner(const std::string&) {
    bannerShown_ = false;
    LocalAdBanner::Hide();
}

std::optional<AdInfo> LocalAdNetwork::GetAdInfo(const std::string& unit) {
    // If both kinds use the same unit name, the rewarded slot wins.
    const Slot* slot = unit == rewarded_.unit ? &rewarded_ : unit == interstitial_.unit ? &interstitial_ : nullptr;
    if (!slot || !(slot->loaded || slot->showing)) return std::nullopt;
    AdInfo info;
    info.revenue = revenue_;
    info.json = engine::Str(R"({"network":"local","unit":")", unit, R"(","revenue":)", revenue_, "}");
    return info;
}

}  // namespace PlovikKitInternal
