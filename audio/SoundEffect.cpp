/*
 * Plays one sound effect on a source the caller hands in or on one borrowed from the audio
 * manager. Play chooses a clip and hands its index to PlayClip, while Play3D runs its own checks;
 * both end in SetupAndStart. The fields lastPlayTime, lastIndex and nextResetTime carry the
 * spacing and clip order from one play to the next.
 */
#include "audio/SoundEffect.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/SoundSettings3D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::AudioSource;
using Ostrel::AudioManager;

namespace {
float Now() { return engine::Time::realtimeSinceStartup(); }

// Without a manager the factor is 1, so a caller's own source still plays at the effect's volume.
float SoundFactor() {
    AudioManager* manager = AudioManager::Instance.get();
    return manager ? manager->GetSoundVolume() : 1.f;
}

bool BelowLimit(const SoundEffect& effect) {
    AudioManager* manager = AudioManager::Instance.get();
    return !manager || manager->IsBelowConcurrentLimit(effect);
}
}  // namespace

SoundEffect::SoundEffect(std::string name) : name_(std::move(name)) {}

bool SoundEffect::WarnIfEmpty() const {
    if (!clips.empty()) return false;
    engine::Log::Warning("audio", "Trying to play sound effect " + name_ + ", but no clips are assigned");
    return true;
}

// Needs at least one clip, which both callers check first: with none, the sequential branch would
// return -1. The callers store the result in lastIndex, which the next choice builds on.
int SoundEffect::ChooseClip() {
    const int count = static_cast<int>(clips.size());
    int index = engine::Random::Range(0, count);  // drawn in every mode
    if (mode == ClipOrder::SequentialAutoReset) {
        const float now = Now();
        int next;
        // With three clips and a reset time of 1, plays at 10, 10.5, 11 and 11.4 s give clips 0,
        // 1, 2 and 2. Each choice pushes the reset out again, so clip 0 returns from 12.4 s on.
        if (now >= nextResetTime) {
            lastIndex = -1;
            next = 0;
        } else {
            next = lastIndex + 1;
        }
        nextResetTime = now + sequentialResetTime;
        // Stays on the last clip until the effect has been idle long enough.
        index = next < count ? next : count - 1;
    } else if (mode == ClipOrder::RandomNonLast && count >= 2) {
        while (index == lastIndex) index = engine::Random::Range(0, count);
    }
    return index;
}

AudioSource* SoundEffect::PooledSource(bool spatial) {
    AudioManager* manager = AudioManager::Instance.get();
    if (!manager) {
        // Without a manager there is no pool; only a caller's own source can play.
        static bool warned = false;
        if (!warned) engine::Log::Warning("audio", "sound effects need an audio manager to play");
        warned = true;
        return nullptr;
    }
    return spatial ? manager->GetFreeAudioSource3D(*this) : manager->GetFreeAudioSource(*this);
}

// Expects an index within clips. The volumes multiply: an effect at 0.5, a sound volume of 0.8 and
// a factor of 0.5 give 0.2. Only the fixed pitch is clamped here, and starting comes last so that
// the source begins with these settings.
void SoundEffect::SetupAndStart(AudioSource& source, int index, float volumeFactor) {
    source.SetClip(clips[index]);
    source.SetVolume(volume * SoundFactor() * volumeFactor);
    source.SetOutputAudioMixerGroup(mixerAttach);
    source.SetPitch(pitchRange ? engine::Random::Range(pitchSlider.x, pitchSlider.y) : std::clamp(pitch, -3.f, 3.f));
    if (playDelayed)
        source.PlayDelayed(engine::Random::Range(playDelayedSlider.x, playDelayedSlider.y));
    else
        source.Play();
}

AudioSource* SoundEffect::Play(float volumeFactor, AudioSource* source) {
    if (clips.empty()) return PlayClip(0, volumeFactor, source);  // warns
    return PlayClip(ChooseClip(), volumeFactor, source);
}

AudioSource* SoundEffect::PlayClip(int index, float volumeFactor, AudioSource* source) {
    if (WarnIfEmpty()) return nullptr;
    const int count = static_cast<int>(clips.size());
    // With three clips, 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, count - 1);
    const float now = Now();
    if (now < lastPlayTime + minDelay) return nullptr;
    lastPlayTime = now;  // a play refused by the limit below still counts for the spacing
    if (concurrentLimit == ConcurrencyLimitMode::DontPlay && !BelowLimit(*this)) return nullptr;
    lastIndex = index;

    const bool pooled = source == nullptr;
    if (pooled) source = PooledSource(false);
    if (!source) return nullptr;
    source->SetPriority(priority);
    // A 2D play puts a pooled source back at its parent's origin; a caller's own source stays
    // where it is.
    if (pooled) source->transform()->SetLocalPosition({0, 0, 0});
    source->SetLoop(looping);
    SetupAndStart(*source, index, volumeFactor);
    return source;
}

void SoundEffect::Play3D(const engine::Vec3& position, float volumeFactor, AudioSource* source) {
    if (WarnIfEmpty()) return;
    const float now = Now();
    // Unlike the 2D play, a refused 3D play leaves the spacing alone.
    if (now < lastPlayTime + minDelay) return;
    if (concurrentLimit == ConcurrencyLimitMode::DontPlay && !BelowLimit(*this)) return;
    lastPlayTime = now;
    const int index = ChooseClip();
    lastIndex = index;

    if (!source) source = PooledSource(true);
    if (!source) return;
    source->SetPriority(priority);
    source->transform()->SetPosition(position);
    // An effect without shared settings plays with the struct's defaults: linear rolloff from 1 to
    // 500.
    const SoundSettings3D settings = soundSettings3D ? *soundSettings3D : SoundSettings3D{};
    source->SetDopplerLevel(settings.dopplerLevel);
    source->SetSpread(static_cast<float>(settings.spread));
    source->SetRolloffMode(settings.volumeRolloff);
    source->SetMinDistance(settings.minDistance);
    source->SetMaxDistance(settings.maxDistance);
    SetupAndStart(*source, index, volumeFactor);
}
