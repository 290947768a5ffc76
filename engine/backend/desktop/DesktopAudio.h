// DesktopAudio: the SDL2 sound device fed by our mixer, and the haptic device
// (a rumble where SDL finds one, always counted by the pulse counter). No
// sound device is not an error: the game runs silent and says so once.
#pragma once
#include <cstdint>

#include "engine/audio/HapticDevice.h"

namespace engine {

class DesktopAudio {
public:
    DesktopAudio() = default;
    ~DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;

    // Opens the default output device; false (logged once) when there is none.
    bool Open();
    void Close();
    bool isOpen() const { return device_ != 0; }

private:
    std::uint32_t device_ = 0;
    std::uint64_t listener_ = 0;
    bool subsystemOpen_ = false;  // without a device, kept until the end
};

class DesktopHaptics : public HapticDevice {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;
    bool IsHapticFeedbackEnabled() override;
    bool PerformHapticFeedback() override;
    bool hasRumble() const { return haptic_ != nullptr; }

private:
    void* haptic_ = nullptr;
};

}  // namespace engine
