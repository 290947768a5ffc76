// OggDecoder: Ogg Vorbis files, mono or stereo, decoded whole at load by the
// reference library (libvorbisfile), which reports a damaged file as an error.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/PcmData.h"

namespace engine {

class OggDecoder {
public:
    // The decoded sound, or none with the reason in `error`.
    static std::optional<PcmData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
    static bool LooksLikeOgg(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
