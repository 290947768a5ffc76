/*
 * Sums one block of stereo at a time and turns it into filtered, scaled output. BeginBlock zeroes
 * the buffer, the caller adds voices and child groups to it, and FinishBlock filters, scales and
 * adds the result to the destination, so a child must finish before its parent does. The setters
 * clamp their values, so FinishBlock uses them unchecked.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent)
    : mixer_(mixer), name_(std::move(name)), parent_(parent) {}

float AudioMixerGroup::DecibelsToGain(float db) {
    if (!(db > kMinDecibels)) return 0.f;  // also NaN
    return std::pow(10.f, std::min(db, kMaxDecibels) / 20.f);
}

void AudioMixerGroup::SetVolumeDecibels(float db) {
    volumeDb_ = std::isnan(db) ? kMinDecibels : std::clamp(db, kMinDecibels, kMaxDecibels);
}

void AudioMixerGroup::AddLowPass(float cutoffHz, float resonance) {
    hasLowPass_ = true;
    SetLowPassCutoff(cutoffHz);
    SetLowPassResonance(resonance);
}

void AudioMixerGroup::SetLowPassCutoff(float hz) {
    if (!std::isnan(hz)) cutoff_ = std::clamp(hz, LowPassFilter::kMinCutoff, LowPassFilter::kMaxCutoff);
}

void AudioMixerGroup::SetLowPassResonance(float q) {
    if (!std::isnan(q)) resonance_ = std::clamp(q, 0.1f, 10.f);
}

void AudioMixerGroup::BeginBlock(int frames) { buffer_.assign(static_cast<std::size_t>(frames) * 2, 0.f); }

void AudioMixerGroup::FinishBlock(float* destination, int frames, int sampleRate) {
    if (hasLowPass_) filter_.Process(buffer_.data(), frames, sampleRate, cutoff_, resonance_);
    const float target = DecibelsToGain(volumeDb_);
    // A negative lastGain_ means there is no previous block, so the first one plays at the target
    // with no fade.
    const float from = lastGain_ < 0 ? target : lastGain_;
    // A parameter tween moves once per frame: ramp across the block so it does not zip.
    const float step = frames > 0 ? (target - from) / static_cast<float>(frames) : 0.f;
    float gain = from;
    for (int i = 0; i < frames; ++i) {
        // Stepping before use lands the last frame on the target: from 1 to 0.5 over 4 frames
        // gives 0.875, 0.75, 0.625, 0.5.
        gain += step;
        destination[2 * i] += buffer_[2 * i] * gain;
        destination[2 * i + 1] += buffer_[2 * i + 1] * gain;
    }
    lastGain_ = target;
}

void AudioMixerGroup::ResetState() {
    filter_.Reset();
    lastGain_ = -1;
}

}  // namespace engine
