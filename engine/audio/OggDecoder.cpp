/*
 * Turns an Ogg Vorbis file held in memory into interleaved float samples. Decode checks the
 * signature, opens the stream through callbacks over a MemoryStream, then pulls blocks until the
 * end, checking layout and length before it appends them. Once the open has succeeded, every exit
 * passes through ov_clear.
 */
#include "engine/audio/OggDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

// The file's bytes, read by libvorbisfile through callbacks: no copy, no disk.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// Works like fread: only whole items are copied and counted, so 10 bytes left with a size of 4
// give 2 items and move at on by 8. At the end it returns 0.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (s->bytes.size() - s->at) / size);
    std::memcpy(out, s->bytes.data() + s->at, items * size);
    s->at += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(s->bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<ogg_int64_t>(s->at);
    else if (whence == SEEK_END)
        base = size;
    else if (whence != SEEK_SET)
        return -1;
    // Written this way, the sum is formed only once it is known to fit. With 100 bytes and at 40,
    // SEEK_CUR accepts offsets from -40 to 60; 60 lands on the end, which is a valid position.
    if (offset < -base || offset > size - base) return -1;
    s->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->at); }

// Far above any clip of the game (ten minutes of stereo at 48 kHz), so that a
// damaged header cannot make the decoder fill the memory.
constexpr std::size_t kMaxSamples = std::size_t{10} * 60 * 48000 * 2;
}  // namespace

bool OggDecoder::LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<PcmData> OggDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!LooksLikeOgg(bytes)) {
        error = "not an Ogg file";
        return std::nullopt;
    }
    MemoryStream stream{bytes};
    OggVorbis_File file;
    // The null close callback leaves the bytes with the caller; stream has to stay alive until
    // ov_clear.
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
        error = "not a readable Vorbis stream";
        return std::nullopt;  // ov_open_callbacks cleans up after itself on failure
    }
    const vorbis_info* info = ov_info(&file, -1);
    PcmData pcm;
    pcm.channels = info ? info->channels : 0;
    pcm.frequency = info ? static_cast<int>(info->rate) : 0;
    if (pcm.channels != 1 && pcm.channels != 2) {
        ov_clear(&file);
        error = "unsupported channel count " + std::to_string(pcm.channels);
        return std::nullopt;
    }
    if (pcm.frequency <= 0) {
        ov_clear(&file);
        error = "bad sample rate";
        return std::nullopt;
    }
    int section = 0;
    int currentSection = -1;
    while (true) {
        float** channels = nullptr;
        // Up to 4096 frames come back per call, one array per channel. The library owns the arrays
        // and reuses them, so they are copied out before the next call.
        const long frames = ov_read_float(&file, &channels, 4096, &section);
        if (frames == 0) break;           // end of stream
        if (frames == OV_HOLE) continue;  // a gap in the data: skip it, as players do
        if (frames < 0) {
            ov_clear(&file);
            error = "damaged Vorbis data";
            return std::nullopt;
        }
        // A chained file whose later part changes the layout cannot be one clip.
        if (section != currentSection) {
            const vorbis_info* part = ov_info(&file, section);
            if (!part || part->channels != pcm.channels || part->rate != pcm.frequency) {
                ov_clear(&file);
                error = "chained stream changes its channels or rate";
                return std::nullopt;
            }
            currentSection = section;
        }
        // Checked before the append: the limit is 57,600,000 floats, which in mono at 48 kHz lasts
        // twenty minutes.
        if (pcm.samples.size() + static_cast<std::size_t>(frames) * pcm.channels > kMaxSamples) {
            ov_clear(&file);
            error = "longer than any clip the game plays";
            return std::nullopt;
        }
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < pcm.channels; ++c) {
                const float v = channels[c][i];
                // clamp would pass a NaN through, since its comparisons are false, so non-finite
                // values become silence first.
                pcm.samples.push_back(std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f);
            }
    }
    ov_clear(&file);
    if (pcm.samples.empty()) {
        error = "no samples";
        return std::nullopt;
    }
    return pcm;
}

}  // namespace engine
