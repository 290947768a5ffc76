// PulseCounter: the stand-in haptic device where there is no phone. It counts
// the pulses it is asked for, so headless runs and tests can see them, and
// reports support as it is told (supported unless set otherwise).
#pragma once
#include "engine/audio/HapticDevice.h"

namespace engine {

class PulseCounter : public HapticDevice {
public:
    bool IsHapticFeedbackEnabled() override { return supported_; }
    bool PerformHapticFeedback() override;

    int pulses() const { return pulses_; }
    void SetSupported(bool supported) { supported_ = supported; }
    void Reset();

private:
    bool supported_ = true;
    int pulses_ = 0;
};

}  // namespace engine
