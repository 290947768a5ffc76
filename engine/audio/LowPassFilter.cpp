#include "engine/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kGlideStep = 32;  // frames between coefficient updates during a sweep
constexpr float kPi = 3.14159265358979f;
}  // namespace

void LowPassFilter::Reset() {
    z1_[0] = z1_[1] = z2_[0] = z2_[1] = 0;
    cutoff_ = -1;
}

void LowPassFilter::Design(int sampleRate, float cutoffHz, float resonance) {
    // Above 0.45 of the sample rate the design loses its shape; 22 kHz at 44.1 kHz
    // then means "open", which is what the top of the range is for.
    const float nyquistSafe = 0.45f * static_cast<float>(sampleRate);
    const float fc = std::clamp(cutoffHz, kMinCutoff, std::min(kMaxCutoff, nyquistSafe));
    const float q = std::max(0.1f, resonance);
    const float w0 = 2.f * kPi * fc / static_cast<float>(sampleRate);
    const float alpha = std::sin(w0) / (2.f * q);
    const float cosw = std::cos(w0);
    const float a0 = 1.f + alpha;
    b0_ = (1.f - cosw) * 0.5f / a0;
    b1_ = (1.f - cosw) / a0;
    b2_ = b0_;
    a1_ = -2.f * cosw / a0;
    a2_ = (1.f - alpha) / a0;
    cutoff_ = cutoffHz;
    resonance_ = resonance;
    sampleRate_ = sampleRate;
}

void LowPassFilter::Process(float* stereo, int frames, int sampleRate, float cutoffHz, float resonance) {
    if (frames <= 0 || sampleRate <= 0) return;
    if (cutoff_ < 0 || sampleRate != sampleRate_) Design(sampleRate, cutoffHz, resonance);
    const float from = cutoff_;
    const bool gliding = from != cutoffHz || resonance != resonance_;
    for (int start = 0; start < frames; start += kGlideStep) {
        const int end = std::min(frames, start + kGlideStep);
        if (gliding) {
            // Glide on a log scale: a sweep from 22 kHz down to 2.5 kHz sounds even.
            const float t = static_cast<float>(end) / static_cast<float>(frames);
            const float fc =
                std::exp(std::log(std::max(from, kMinCutoff)) * (1 - t) + std::log(std::max(cutoffHz, kMinCutoff)) * t);
            Design(sampleRate, fc, resonance);
        }
        for (int i = start; i < end; ++i) {
            for (int ch = 0; ch < 2; ++ch) {
                float& x = stereo[2 * i + ch];
                const float y = b0_ * x + z1_[ch];
                z1_[ch] = b1_ * x - a1_ * y + z2_[ch];
                z2_[ch] = b2_ * x - a2_ * y;
                x = y;
            }
        }
    }
    cutoff_ = cutoffHz;
    // Silence decays the state into denormals, which are slow on every CPU.
    for (int ch = 0; ch < 2; ++ch) {
        if (std::fabs(z1_[ch]) < 1e-20f) z1_[ch] = 0;
        if (std::fabs(z2_[ch]) < 1e-20f) z2_[ch] = 0;
    }
}

}  // namespace engine
