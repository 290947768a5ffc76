// WavDecoder: RIFF/WAVE files with integer PCM (8, 16, 24 or 32 bits) or
// 32-bit float samples, mono or stereo. Every size in the file is checked
// against the bytes that are really there, so a damaged file fails cleanly.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"

namespace engine {

// What a file's header says, checked against its bytes: enough to know the
// sound's length without decoding it.
struct WavInfo {
    int channels = 0;
    int frequency = 0;
    int frames = 0;
    std::size_t dataOffset = 0;
    std::uint16_t tag = 0;
    std::uint16_t bits = 0;
};

class WavDecoder {
public:
    // The header, or none with the reason in `error` (every check Decode makes).
    static std::optional<WavInfo> Inspect(std::span<const std::uint8_t> bytes, std::string& error);
    // The samples of a file Inspect accepted, interleaved in [-1, 1].
    static std::vector<float> Samples(std::span<const std::uint8_t> bytes, const WavInfo& info);
    // The decoded sound, or none with the reason in `error`.
    static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
