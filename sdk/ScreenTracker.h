// ScreenTracker: smoothed frame time, and for each screen the number of
// seconds it ran at 20 frames per second or less ("fps_screen" when the next
// screen is tracked and that count is above 5).
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Routine.h"

namespace PlovikKitInternal {

class ScreenTracker {
public:
    static constexpr float kLowFpsThreshold = 20.0f;
    static constexpr std::int32_t kMinLowFpsSeconds = 5;

    static void SampleFrameTime();
    static engine::Routine lowFpsRoutine();
    // One tick of the routine (every real second).
    static void CountLowFpsSecond();
    static void ChangeScreen(const std::string& screen);

    static float smoothedFrameTime();
    static std::int32_t lowFpsSeconds();
    static const std::string& currentScreen();
    static void ResetForTests();
};

}  // namespace PlovikKitInternal
