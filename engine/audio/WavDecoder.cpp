/*
 * Reads a RIFF/WAVE file in two steps. Inspect walks the chunks, checks the format fields and
 * notes in a WavInfo where the samples lie; Samples uses that to convert them to floats through
 * ReadSample. Decode runs both, and a caller that only wants the length can stop after Inspect.
 * The offset in WavInfo counts from the start of the bytes, so both steps need the same span.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kMaxFrequency = 384000;
// Frames are counted in an int, as sources count their position.
constexpr std::size_t kMaxFrames = 0x7fffffff / 2;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Little-endian whatever the host. The bytes are widened before the shift, as a plain int would
// run into its sign bit when the top byte is 0x80 or more.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// p needs bits / 8 readable bytes, and tag and bits have to be a pair Inspect accepts, because the
// default case takes everything else as 32-bit integers.
float ReadSample(const std::uint8_t* p, const Format& f) {
    if (f.tag == kFormatFloat) {
        float v;
        const std::uint32_t raw = U32(p);
        std::memcpy(&v, &raw, sizeof v);
        return std::isfinite(v) ? v : 0.f;  // one bad value would poison the filters for good
    }
    switch (f.bits) {
        case 8: return (static_cast<int>(p[0]) - 128) / 128.f;  // 8-bit WAV is unsigned
        case 16: return static_cast<std::int16_t>(U16(p)) / 32768.f;
        case 24: {
            std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign by hand: 0xFFFFFF becomes -1 and 0x800000 becomes -8388608, which
            // scales to exactly -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.f;
        }
        default: return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.f;
    }
}

}  // namespace

bool WavDecoder::LooksLikeWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::optional<WavInfo> WavDecoder::Inspect(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!LooksLikeWav(bytes)) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format fmt;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;

    // The first chunk follows the 12 bytes of RIFF, size and WAVE. A 16-byte format chunk there
    // has its body at 20 and puts the next chunk at 36.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > available) {
                error = "broken format chunk";
                return std::nullopt;
            }
            const std::uint8_t* p = bytes.data() + body;
            fmt.tag = U16(p);
            fmt.channels = U16(p + 2);
            fmt.frequency = U32(p + 4);
            fmt.blockAlign = U16(p + 12);
            fmt.bits = U16(p + 14);
            if (fmt.tag == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format GUID.
                if (size < 26) {
                    error = "broken extensible format chunk";
                    return std::nullopt;
                }
                fmt.tag = U16(p + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.data() + body;
            // A writer that was cut off leaves a size larger than the file: keep what is there.
            dataSize = size <= available ? size : available;
            // With the format known nothing more is needed. Data found first is kept, and the walk
            // goes on to look for the format.
            if (haveFormat) break;
        }
        // A chunk that runs past the end has no successor to step to.
        if (size > available) break;
        at = body + size + (size & 1);  // chunks are padded to an even size
    }

    if (!haveFormat) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (fmt.tag != kFormatPcm && fmt.tag != kFormatFloat) {
        error = "unsupported sample format " + std::to_string(fmt.tag);
        return std::nullopt;
    }
    const bool bitsOk = fmt.tag == kFormatFloat ? fmt.bits == 32
                                                : (fmt.bits == 8 || fmt.bits == 16 || fmt.bits == 24 || fmt.bits == 32);
    if (!bitsOk) {
        error = "unsupported sample size of " + std::to_string(fmt.bits) + " bits";
        return std::nullopt;
    }
    if (fmt.channels != 1 && fmt.channels != 2) {
        error = "unsupported channel count " + std::to_string(fmt.channels);
        return std::nullopt;
    }
    if (fmt.frequency == 0 || fmt.frequency > kMaxFrequency) {
        error = "unsupported sample rate " + std::to_string(fmt.frequency);
        return std::nullopt;
    }
    const std::size_t bytesPerSample = fmt.bits / 8;
    // Also guards the division below: after the checks above, a matching block is 1 to 8 bytes,
    // never 0.
    if (fmt.blockAlign != bytesPerSample * fmt.channels) {
        error = "inconsistent block size";
        return std::nullopt;
    }
    if (!data) {
        error = "no data chunk";
        return std::nullopt;
    }
    // A partial last frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
    // frames.
    const std::size_t frames = dataSize / fmt.blockAlign;
    if (frames == 0) {
        error = "no samples";
        return std::nullopt;
    }

    WavInfo info;
    info.channels = fmt.channels;
    info.frequency = static_cast<int>(fmt.frequency);
    // Capped at 1073741823 frames so that even the stereo sample count, 2147483646, fits the int
    // that PcmData::frames() casts it to.
    info.frames = static_cast<int>(std::min<std::size_t>(frames, kMaxFrames));
    info.dataOffset = static_cast<std::size_t>(data - bytes.data());
    info.tag = fmt.tag;
    info.bits = fmt.bits;
    return info;
}

std::vector<float> WavDecoder::Samples(std::span<const std::uint8_t> bytes, const WavInfo& info) {
    Format fmt;
    fmt.tag = info.tag;
    fmt.bits = info.bits;
    fmt.channels = static_cast<std::uint16_t>(info.channels);
    const std::size_t bytesPerSample = fmt.bits / 8;
    const std::size_t count = static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels);
    // Repeats the bounds check because info may be paired with a shorter span; the answer is then
    // an empty vector rather than a read past the end.
    if (info.dataOffset + count * bytesPerSample > bytes.size()) return {};
    std::vector<float> samples(count);
    const std::uint8_t* data = bytes.data() + info.dataOffset;
    for (std::size_t i = 0; i < count; ++i) samples[i] = ReadSample(data + i * bytesPerSample, fmt);
    return samples;
}

std::optional<PcmData> WavDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    const auto info = Inspect(bytes, error);
    if (!info) return std::nullopt;
    PcmData pcm;
    pcm.channels = info->channels;
    pcm.frequency = info->frequency;
    pcm.samples = Samples(bytes, *info);
    return pcm;
}

}  // namespace engine
