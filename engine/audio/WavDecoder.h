// WavDecoder: RIFF/WAVE files with integer PCM (8, 16, 24 or 32 bits) or
// 32-bit float samples, mono or stereo. Every size in the file is checked
// against the bytes that are really there, so a damaged file fails cleanly.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

class WavDecoder {
public:
    // The decoded sound, or none with the reason in `error`.
    static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
