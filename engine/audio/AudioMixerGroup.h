// AudioMixerGroup: one bus of a mixer. Sources routed to it and its child
// groups are summed, passed through its low-pass filter (when it has one) and
// its volume in decibels, and sent on to its parent (or to the output).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/LowPassFilter.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    static constexpr float kMinDecibels = -80.f;  // and below: silent
    static constexpr float kMaxDecibels = 20.f;

    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent);

    const std::string& name() const { return name_; }
    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

    float volumeDecibels() const { return volumeDb_; }
    void SetVolumeDecibels(float db);

    bool hasLowPass() const { return hasLowPass_; }
    void AddLowPass(float cutoffHz, float resonance = 1.f);
    float lowPassCutoff() const { return cutoff_; }
    void SetLowPassCutoff(float hz);
    float lowPassResonance() const { return resonance_; }
    void SetLowPassResonance(float q);

    // Linear gain of a level in decibels; -80 dB and below is exact silence.
    static float DecibelsToGain(float db);

    // Mixing (the software mixer only).
    std::vector<float>& buffer() { return buffer_; }
    void BeginBlock(int frames);
    // Filter and volume over the summed block, then add it into `destination`.
    void FinishBlock(float* destination, int frames, int sampleRate);
    void ResetState();

private:
    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0;
    bool hasLowPass_ = false;
    float cutoff_ = LowPassFilter::kMaxCutoff;
    float resonance_ = 1;
    LowPassFilter filter_;
    float lastGain_ = -1;  // gain of the previous block, for a ramp; -1 before the first
    std::vector<float> buffer_;
};

}  // namespace engine
