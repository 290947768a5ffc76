// Helpers of the sound tests: clips made of plain signals and measurements of
// rendered stereo blocks.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio_test {

constexpr float kPi = 3.14159265358979f;

inline std::shared_ptr<engine::AudioClip> Constant(float value, float seconds, int rate = 44100) {
    auto clip = engine::AudioClip::Create("constant", static_cast<int>(seconds * rate), 1, rate);
    std::vector<float> data(clip->samples(), value);
    clip->SetData(data, 0);
    return clip;
}

inline std::shared_ptr<engine::AudioClip> Sine(float hz, float seconds, float amplitude = 0.5f, int rate = 44100) {
    auto clip = engine::AudioClip::Create("sine", static_cast<int>(seconds * rate), 1, rate);
    std::vector<float> data(clip->samples());
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = amplitude * std::sin(2 * kPi * hz * i / rate);
    clip->SetData(data, 0);
    return clip;
}

// Root mean square of one channel (0 left, 1 right) of interleaved stereo, from frame `from` on.
inline float Rms(const std::vector<float>& stereo, int channel, std::size_t from = 0) {
    double sum = 0;
    std::size_t n = 0;
    for (std::size_t i = from * 2 + channel; i < stereo.size(); i += 2, ++n) sum += stereo[i] * stereo[i];
    return n ? static_cast<float>(std::sqrt(sum / n)) : 0.f;
}

// Upward zero crossings of the left channel per second.
inline float Frequency(const std::vector<float>& stereo, int rate) {
    int crossings = 0;
    for (std::size_t i = 2; i < stereo.size(); i += 2)
        if (stereo[i - 2] < 0 && stereo[i] >= 0) ++crossings;
    return crossings * static_cast<float>(rate) / (stereo.size() / 2);
}

// A RIFF/WAVE file: `format` 1 integer PCM or 3 float, samples given as raw little-endian bytes.
inline std::vector<std::uint8_t> Wav(int format, int channels, int rate, int bits,
                                     const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    out.reserve(44 + data.size());
    auto u16 = [&out](int v) {
        out.push_back(v & 0xFF);
        out.push_back((v >> 8) & 0xFF);
    };
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 0xFF);
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(channels * bits / 8);
    u16(bits);
    tag("data");
    u32(static_cast<std::uint32_t>(data.size()));
    for (std::uint8_t b : data) out.push_back(b);
    return out;
}

}  // namespace audio_test
