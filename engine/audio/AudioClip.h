// AudioClip: a sound shared by every source that plays it. Samples are
// interleaved floats; `samples()` counts frames (one value per channel), as
// sources count their playback position. A WAV file's header is checked at
// load and its samples decoded on first use (the game has dozens of sounds,
// most not heard in a session's first minutes); a clip loaded from a file
// keeps only the path till then and reads the file again to decode it. Ogg
// Vorbis is decoded at load.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/PcmData.h"
#include "engine/audio/WavDecoder.h"

namespace engine {

class AudioClip {
public:
    // A clip over decoded sound (channels 1 or 2, frequency above 0).
    static std::shared_ptr<AudioClip> Create(std::string name, PcmData pcm);
    // A silent clip of the given size, to be filled with SetData (procedural sounds, tests).
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    // Decodes WAV or Ogg Vorbis by the file's signature; none (and a log line) when unreadable.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name);
    // Reads and decodes a file; the clip is named after the file without folder and extension.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return frames_; }
    float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.f; }
    // The samples; a clip loaded from a file decodes them here the first time
    // (safe from any thread: one decodes, the others wait).
    const std::vector<float>& data() const;
    bool decoded() const { return decoded_.load(std::memory_order_acquire); }

    // Copies interleaved values in at a frame offset; false when they do not fit.
    bool SetData(std::span<const float> interleaved, int frameOffset);

    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);
    // A WAV clip over its file's bytes, decoded on first use.
    AudioClip(std::string name, const WavInfo& info, std::vector<std::uint8_t> encoded);

private:
    // `owned`, when given, holds `bytes` and may be taken over by the clip.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string name,
                                             std::vector<std::uint8_t>* owned);
    std::string name_;
    int channels_;
    int frequency_;
    int frames_;
    mutable std::vector<float> data_;
    mutable std::vector<std::uint8_t> encoded_;  // until decoded, for a clip made from bytes
    mutable std::string path_;                   // until decoded, for a clip loaded from a file
    WavInfo wav_;
    mutable std::once_flag decodeOnce_;
    mutable std::atomic<bool> decoded_{true};
};

}  // namespace engine
