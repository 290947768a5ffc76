#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int>(data.size()) / channels : 0),
      data_(std::move(data)) {}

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
    pcm.samples.assign(static_cast<std::size_t>(std::max(0, frames)) * std::max(0, channels), 0.f);
    return Create(std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, std::string name) {
    std::string error;
    std::optional<PcmData> pcm;
    if (WavDecoder::LooksLikeWav(bytes))
        pcm = WavDecoder::Decode(bytes, error);
    else if (OggDecoder::LooksLikeOgg(bytes))
        pcm = OggDecoder::Decode(bytes, error);
    else
        error = "neither a WAV nor an Ogg Vorbis file";
    if (!pcm) {
        Log::Error("audio", Str("cannot decode clip '", name, "': ", error));
        return nullptr;
    }
    return Create(std::move(name), std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("audio", Str("cannot open clip file '", path, "'"));
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, std::filesystem::path(path).stem().string());
}

bool AudioClip::SetData(std::span<const float> interleaved, int frameOffset) {
    const std::size_t start = static_cast<std::size_t>(frameOffset) * channels_;
    if (frameOffset < 0 || start + interleaved.size() > data_.size()) return false;
    std::copy(interleaved.begin(), interleaved.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

}  // namespace engine
