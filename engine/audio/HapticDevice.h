// HapticDevice: the platform's short vibration, as the game's haptic feedback
// asks for it. A backend that can vibrate installs its own with Haptics::SetDevice.
#pragma once

namespace engine {

class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    // Whether this device gives haptic feedback at all.
    virtual bool IsHapticFeedbackEnabled() = 0;
    // One short pulse; false when it could not be given.
    virtual bool PerformHapticFeedback() = 0;
};

}  // namespace engine
