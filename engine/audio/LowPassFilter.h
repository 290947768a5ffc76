// LowPassFilter: a two-pole resonant low-pass (biquad) over interleaved stereo.
// The cut-off may move every block: it glides there in short steps so that a
// muffling sweep does not click.
#pragma once

namespace engine {

class LowPassFilter {
public:
    static constexpr float kMinCutoff = 10.f;
    static constexpr float kMaxCutoff = 22000.f;

    // Filters `frames` frames in place, moving the cut-off from where it was
    // to `cutoffHz` over the block. Resonance is the filter's Q (1 is mild).
    void Process(float* stereo, int frames, int sampleRate, float cutoffHz, float resonance);
    void Reset();

private:
    void Design(int sampleRate, float cutoffHz, float resonance);

    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_[2] = {0, 0}, z2_[2] = {0, 0};  // transposed direct form II state per channel
    float cutoff_ = -1;                      // the cut-off the coefficients are for; -1 before the first block
    float resonance_ = 1;
    int sampleRate_ = 0;
};

}  // namespace engine
