/*
 * Forwards the game's requests to the engine and the publisher SDK, noting tween and advert
 * requests in one process-wide record. Setting rewardedReady in that record takes rewarded adverts
 * away from the SDK: availability and outcome then come from the record. Interstitials still reach
 * the SDK.
 */
#include "core/CorePlatform.h"


#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/QualitySettings.h"
#include "engine/tween/Tweens.h"
#include "engine/io/SystemInfo.h"
#include "sdk/PlovikKit.h"

namespace {
struct State {
    CorePlatform::Record record;
};
State& S() {
    // Built on first use, so static initialisers elsewhere can call in before this file's own
    // statics exist.
    static State s;
    return s;
}
// Registered at static initialisation, so an engine reset also clears the recorded calls and
// overrides.
const engine::ListenerId kResetHook = engine::Engine::resetting().Add([] { CorePlatform::Reset(); });

}  // namespace

DeviceInfo CorePlatform::ReadDevice() {
    const auto& v = engine::SystemInfo::values();
    return {v.systemMemoryMB, v.graphicsMemoryMB, v.processorFrequencyMHz, v.processorCount};
}

int CorePlatform::QualityLevelCount() { return engine::QualitySettings::count(); }
void CorePlatform::SetQualityLevel(int level, bool expensive) {
    engine::QualitySettings::SetQualityLevel(level, expensive);
}
int CorePlatform::qualityLevel() { return engine::QualitySettings::GetQualityLevel(); }
bool CorePlatform::isEditor() { return engine::Application::isEditor(); }

void CorePlatform::SetTweenCapacity(int tweens, int sequences) {
    S().record.tweenCapacity = tweens;
    S().record.sequenceCapacity = sequences;
    engine::tween::SetCapacity(tweens, sequences);
}

void CorePlatform::KillAllTweens() {
    ++S().record.tweenKills;
    engine::tween::KillAll(false);
}

bool CorePlatform::ShowInterstitial(const std::string& placement) {
    S().record.interstitials.push_back(placement);
    return PlovikKit::showInterstitial(placement);
}

bool CorePlatform::IsRewardedAvailable(const std::string& placement) {
    // Tests whether an override is present, not its value: one holding false answers false without
    // asking the SDK.
    if (S().record.rewardedReady) return *S().record.rewardedReady;
    return PlovikKit::isRewardedAvailable(placement);
}

void CorePlatform::ShowRewarded(const std::string& placement, std::function<void(bool)> done) {
    S().record.rewarded.push_back(placement);
    // With an override set, done runs before this call returns and receives rewardedEarned, even
    // if rewardedReady holds false.
    if (S().record.rewardedReady) {
        if (done) done(S().record.rewardedEarned);
        return;
    }
    PlovikKit::showRewarded(placement, std::move(done));
}

CorePlatform::Record& CorePlatform::record() { return S().record; }

// Assigns in place, so references from record() stay valid but see blank values.
void CorePlatform::Reset() { S() = State{}; }
