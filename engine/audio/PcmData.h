// PcmData: decoded sound, as the decoders hand it to AudioClip.
#pragma once
#include <vector>

namespace engine {

struct PcmData {
    int channels = 0;            // 1 or 2
    int frequency = 0;           // frames per second
    std::vector<float> samples;  // interleaved, in [-1, 1]

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
};

}  // namespace engine
