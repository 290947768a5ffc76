#include "engine/audio/OggDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// The decoder of libstb-dev, compiled into this one file.
#include <stb/stb_vorbis.h>

namespace engine {

bool OggDecoder::LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<PcmData> OggDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!LooksLikeOgg(bytes)) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "file too large";
        return std::nullopt;
    }
    int channels = 0, frequency = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &frequency,
                                                &decoded);
    if (frames <= 0 || !decoded) {
        std::free(decoded);
        error = frames == 0 ? "no samples" : "not a readable Vorbis stream";
        return std::nullopt;
    }
    if (channels != 1 && channels != 2) {
        std::free(decoded);
        error = "unsupported channel count " + std::to_string(channels);
        return std::nullopt;
    }
    PcmData pcm;
    pcm.channels = channels;
    pcm.frequency = frequency;
    pcm.samples.resize(static_cast<std::size_t>(frames) * channels);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = decoded[i] / 32768.f;
    std::free(decoded);  // stb allocates with malloc
    return pcm;
}

}  // namespace engine
