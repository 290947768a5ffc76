// AudioSettings: the audio configuration (output rate, mixing block size,
// real-voice limit) and the audio clock.
#pragma once
#include "engine/core/Event.h"

namespace engine {

struct AudioConfiguration {
    int sampleRate = 44100;    // asked of the sound device
    int dspBufferSize = 1024;  // frames per mixing block and per device callback
    int numRealVoices = 32;    // sources heard at once; the least important others play on silently
    bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
public:
    static AudioConfiguration GetConfiguration();
    // Applies a configuration: every source stops, as a device re-opened from
    // scratch would do, and configurationChanged is raised so that a sound
    // device opens again with it. False (and nothing changes) when a value is
    // out of range: rate 8000 to 192000, block 16 to 8192, voices 1 to 255.
    static bool Reset(const AudioConfiguration& config);
    static Event<>& configurationChanged();

    // The rate the mixer renders at: the device's when one is open, else the configuration's.
    static int outputSampleRate();
    // Seconds of sound mixed since start-up; scheduled plays are set on this clock.
    static double dspTime();
};

}  // namespace engine
