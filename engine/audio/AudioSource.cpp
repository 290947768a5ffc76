/*
 * Keeps the settings and play state of one source and decides when it is in AudioSystem's voice
 * list. The Play calls all go through Begin, which resets the position and adds the voice; Halt
 * and Pause take it out again. While it is listed, the mixer moves position_ and state_ through
 * the AudioMixing friend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

AudioSource::AudioSource() { AudioSystem::Install(); }

// The voice list holds raw pointers, so the source must leave it before it dies.
AudioSource::~AudioSource() { AudioSystem::RemoveVoice(this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Halting first resets position_, which counts frames of the old clip and may lie past the end
    // of the new one.
    Halt();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(Finite(v, 0.f), 0.f, 1.f); }
void AudioSource::SetPitch(float p) { pitch_ = std::clamp(Finite(p, 1.f), -kMaxPitch, kMaxPitch); }
void AudioSource::SetPriority(int p) { priority_ = std::clamp(p, 0, 256); }
void AudioSource::SetSpatialBlend(float b) { spatialBlend_ = std::clamp(Finite(b, 0.f), 0.f, 1.f); }
void AudioSource::SetDopplerLevel(float d) { dopplerLevel_ = std::clamp(Finite(d, 1.f), 0.f, 5.f); }
void AudioSource::SetSpread(float degrees) { spread_ = std::clamp(Finite(degrees, 0.f), 0.f, 360.f); }
void AudioSource::SetMinDistance(float d) { minDistance_ = std::max(0.f, Finite(d, 1.f)); }
void AudioSource::SetMaxDistance(float d) { maxDistance_ = std::max(0.f, Finite(d, 500.f)); }

void AudioSource::Begin(double startDspTime) {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio", Str("cannot play the disabled audio source on '", name(), "'"));
        return;
    }
    if (!clip_ || clip_->samples() == 0) {
        Halt();
        return;
    }
    // Backwards playback starts from the end of the clip.
    position_ = pitch_ < 0 ? clip_->samples() - 1 : 0;
    // A negative time means at once. Other starts stay Scheduled until the mixer reaches a block
    // that contains them.
    startTime_ = startDspTime;
    state_ = startDspTime < 0 ? State::Playing : State::Scheduled;
    playOrder_ = AudioSystem::NextPlayOrder();
    // Clears the gain history so that a restart does not ramp from the level of the previous play.
    lastGain_[0] = lastGain_[1] = -1;
    AudioSystem::AddVoice(this);
}

void AudioSource::Play() { Begin(-1); }
void AudioSource::PlayDelayed(float delay) { Begin(AudioSystem::dspTime() + std::max(0.f, Finite(delay, 0.f))); }
void AudioSource::PlayScheduled(double dspTime) { Begin(std::max(AudioSystem::dspTime(), dspTime)); }

void AudioSource::Halt() {
    state_ = State::Stopped;
    position_ = 0;
    AudioSystem::RemoveVoice(this);
}

void AudioSource::Stop() { Halt(); }

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // Remembers whether the source was still waiting. A Scheduled one keeps startTime_, so if that
    // time passes during the pause, it starts in the first block after UnPause.
    pausedFrom_ = state_;
    state_ = State::Paused;
    AudioSystem::RemoveVoice(this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = pausedFrom_;
    lastGain_[0] = lastGain_[1] = -1;
    AudioSystem::AddVoice(this);
}

float AudioSource::time() const {
    return clip_ && clip_->frequency() > 0 ? static_cast<float>(position_ / clip_->frequency()) : 0.f;
}

void AudioSource::SetTime(float seconds) {
    if (clip_) SetTimeSamples(static_cast<int>(std::lround(Finite(seconds, 0.f) * clip_->frequency())));
}

void AudioSource::SetTimeSamples(int frames) {
    // The last valid frame is samples() - 1; for an empty clip the inner max keeps the upper bound
    // at 0.
    if (clip_) position_ = std::clamp(frames, 0, std::max(0, clip_->samples() - 1));
}

void AudioSource::OnDisable() { Halt(); }

}  // namespace engine
