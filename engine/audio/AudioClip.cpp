/*
 * Builds clips from samples, byte spans or files, and puts off decoding WAV data until data() is
 * first called. Ogg bytes become PcmData and pass through Create, while WAV bytes only have their
 * header inspected and leave decoded_ false. Load then swaps the kept bytes for the path, so
 * data() decodes from encoded_ or rereads path_. A once_flag guards that step, after which both
 * sources are emptied and data_ holds the samples.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The whole file; none when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 when it fails, so the size is tested before the cast; zero or less yields an
    // empty vector, not none.
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}
}  // namespace

// A trailing partial frame isn't counted: 7 stereo values give 3 frames. The size is read before
// `data` is moved from, which holds because frames_ is declared ahead of data_.
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int>(data.size()) / channels : 0),
      data_(std::move(data)) {}

AudioClip::AudioClip(std::string name, const WavInfo& info, std::vector<std::uint8_t> encoded)
    : name_(std::move(name)),
      channels_(info.channels),
      frequency_(info.frequency),
      frames_(info.frames),
      encoded_(std::move(encoded)),
      wav_(info),
      decoded_(false) {}

const std::vector<float>& AudioClip::data() const {
    // The acquire pairs with the release store below: a thread that reads true here also sees the
    // finished data_ and skips call_once.
    if (!decoded_.load(std::memory_order_acquire)) {
        std::call_once(decodeOnce_, [this] {
            if (!path_.empty()) {
                // The file Load checked; one that changed since is silence, as a lying header is.
                std::vector<std::uint8_t> bytes = ReadWhole(path_).value_or(std::vector<std::uint8_t>{});
                std::string error;
                const auto info = WavDecoder::Inspect(bytes, error);
                // channels_ and frames_ were fixed at load and callers may have used them, so the
                // reread file must agree with the stored header. On a mismatch encoded_ stays
                // empty and the resize below fills the clip with zeros.
                if (info && info->channels == wav_.channels && info->frames == wav_.frames &&
                    info->frequency == wav_.frequency)
                    encoded_ = std::move(bytes);
                else
                    Log::Error("audio", Str("clip '", name_, "' changed on disk since it was loaded (", path_,
                                            "); it plays as silence"));
            }
            if (!encoded_.empty()) data_ = WavDecoder::Samples(encoded_, wav_);
            // Inspect checked the sizes, so this only fails on a header that lied.
            data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_), 0.f);
            // Swapping with a temporary gives the memory back; clear() would keep the capacity.
            std::vector<std::uint8_t>().swap(encoded_);
            std::string().swap(path_);
            // Stored last, since readers that see true use data_ without waiting.
            decoded_.store(true, std::memory_order_release);
        });
    }
    return data_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, PcmData pcm) {
    if ((pcm.channels != 1 && pcm.channels != 2) || pcm.frequency <= 0) {
        Log::Error("audio", Str("clip '", name, "' needs 1 or 2 channels and a sample rate above 0"));
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), pcm.channels, pcm.frequency, std::move(pcm.samples));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    PcmData pcm;
    pcm.channels = channels;
    pcm.frequency = frequency;
    // Negative counts become 0, and 100 frames of 2 channels make 200 zeros. The other Create
    // still refuses a bad channel count or frequency.
    pcm.samples.assign(static_cast<std::size_t>(std::max(0, frames)) * std::max(0, channels), 0.f);
    return Create(std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    return Decode(bytes, std::move(name), nullptr);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             std::vector<std::uint8_t>* owned) {
    std::string error;
    std::optional<PcmData> pcm;
    if (WavDecoder::LooksLikeWav(bytes)) {
        // `bytes` may be a view of `*owned`, so the header is inspected before the move and the
        // span isn't touched after it. Without `owned` the clip takes a copy.
        if (const auto info = WavDecoder::Inspect(bytes, error))
            return std::make_shared<AudioClip>(std::move(name), *info,
                                               owned ? std::move(*owned)
                                                     : std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    } else if (OggDecoder::LooksLikeOgg(bytes))
        pcm = OggDecoder::Decode(bytes, error);
    else
        error = "neither a WAV nor an Ogg Vorbis file";
    // Also reached by a WAV whose header failed inspection, since only a good one returns above.
    if (!pcm) {
        Log::Error("audio", Str("cannot decode clip '", name, "': ", error));
        return nullptr;
    }
    return Create(std::move(name), std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    // Opened once just to log a file that can't be opened apart from one that fails while being
    // read.
    if (!std::ifstream(path, std::ios::binary)) {
        Log::Error("audio", Str("cannot open clip file '", path, "'"));
        return nullptr;
    }
    std::optional<std::vector<std::uint8_t>> bytes = ReadWhole(path);
    if (!bytes) {
        Log::Error("audio", Str("cannot read clip file '", path, "'"));
        return nullptr;
    }
    auto clip = Decode(*bytes, std::filesystem::path(path).stem().string(), &*bytes);
    // Ogg clips are already decoded and keep their samples without a path. The clip hasn't been
    // handed to anyone yet, so its fields can change here without a lock.
    if (clip && !clip->decoded()) {
        // Read again when first heard: the bytes need not wait in memory.
        std::vector<std::uint8_t>().swap(clip->encoded_);
        clip->path_ = path;
    }
    return clip;
}

bool AudioClip::SetData(std::span<const float> interleaved, int frameOffset) {
    data();  // a clip from a file is decoded before it is written over
    const std::size_t start = static_cast<std::size_t>(frameOffset) * channels_;
    // All or nothing: in a stereo clip of 100 frames, offset 90 starts at index 180 and takes up
    // to 20 values; 21 are refused and nothing is written.
    if (frameOffset < 0 || start + interleaved.size() > data_.size()) return false;
    std::copy(interleaved.begin(), interleaved.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace engine
