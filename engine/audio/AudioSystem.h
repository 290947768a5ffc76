// AudioSystem: our software mixer. It keeps the playing sources and the live
// mixers and renders them, block by block, into interleaved stereo floats.
//
// It runs in the Audio phase at the end of every frame:
//   - with a sound device attached it mixes ahead on the main thread into a
//     ring buffer, which the device's callback drains with MixInto from its
//     own thread (the only call that may come from another thread);
//   - without one it advances every source by the frame's real time, exactly
//     as mixing would, but computes no samples ("mixes into nothing"), unless
//     a capture is set (tests listen to the output that way).
#pragma once
#include <cstdint>
#include <string>
#include <functional>
#include <memory>

#include "engine/audio/AudioSettings.h"

namespace engine {

class AudioListener;
class AudioMixer;
class AudioSource;

class AudioSystem {
public:
    // [SECTION] Sound device (desktop backend)
    // The device is open at this rate and asks for about this many frames per callback.
    static void AttachDevice(int sampleRate, int callbackFrames);
    // Call once the device's callback can no longer run.
    static void DetachDevice();
    static bool hasDevice();
    // The one line saying the game runs silent (later calls add nothing).
    static void ReportSilent(const std::string& why);
    // Device thread: fills `frames` frames of interleaved stereo; what the main
    // thread has not mixed yet is silence. Returns the frames that came from the mix.
    static int MixInto(float* interleavedStereo, int frames);
    // Callbacks that found the mix short, since start-up.
    static std::uint64_t underruns();

    // [SECTION] Mixing on the main thread
    // Renders `frames` frames into `out` and advances every source and the clock.
    static void Render(float* out, int frames);
    // Advances every source and the clock by `frames` frames without producing sound.
    static void Advance(int frames);
    // The Audio phase: mixes what the frame's `unscaledDelta` real seconds need.
    static void FrameUpdate(float unscaledDelta);
    // Without a device, hands every mixed block to `sink` instead of dropping it.
    static void SetCapture(std::function<void(const float* stereo, int frames)> sink);

    // Sources playing or waiting to start.
    static int voiceCount();

    // [SECTION] Bookkeeping for the module's own classes
    static void Install();  // once: phase hook and engine reset
    static void RegisterMixer(const std::shared_ptr<AudioMixer>& mixer);
    static void AddVoice(AudioSource* source);
    static void RemoveVoice(AudioSource* source);
    static void StopAll();
    static void ListenerEnabled(AudioListener* listener);
    static void ListenerDisabled(AudioListener* listener);
    static AudioListener* listener();
    static std::uint64_t NextPlayOrder();
    static int outputSampleRate();
    static double dspTime();
    static AudioConfiguration configuration();
    static void SetConfiguration(const AudioConfiguration& config);
};

}  // namespace engine
