// Haptics: where the game's haptic feedback finds the device. Without a
// device of the backend it is the pulse counter.
#pragma once
#include "engine/audio/HapticDevice.h"
#include "engine/audio/PulseCounter.h"

namespace engine {

class Haptics {
public:
    static HapticDevice& device();
    // The backend's device (not owned; it must outlive its use), or null for the pulse counter.
    static void SetDevice(HapticDevice* device);
    // The stand-in, also when another device is installed.
    static PulseCounter& pulseCounter();
};

}  // namespace engine
