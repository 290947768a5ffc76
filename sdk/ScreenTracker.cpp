/*
 * Measures how long each screen runs at a low frame rate. SampleFrameTime feeds a running average,
 * lowFpsRoutine judges it once a second, and ChangeScreen reports the count for the screen being
 * left and starts anew.
 */
#include "sdk/ScreenTracker.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "sdk/AnalyticsEventBridge.h"
#include "sdk/UnixTime.h"

namespace PlovikKitInternal {
namespace {
struct State {
    float smoothed = 0;
    std::int32_t lowSeconds = 0;
    std::int32_t screenStart = 0;
    std::string screen;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

// Each sample moves the average a tenth of the way. From 0, two frames of 0.02 s give 0.002 and
// then 0.0038, so the first rates read too high.
void ScreenTracker::SampleFrameTime() { S().smoothed += (engine::Time::unscaledDeltaTime() - S().smoothed) * 0.1f; }

void ScreenTracker::CountLowFpsSecond() {
    // No frame time measured yet says nothing about the rate.
    if (!(S().smoothed > 0.f)) return;
    // A rate of 30.5 becomes 30, but 31.5 becomes 32.
    const double rate = std::nearbyint(1.0 / static_cast<double>(S().smoothed));  // halves to even
    if (rate <= kLowFpsThreshold && S().lowSeconds < std::numeric_limits<std::int32_t>::max()) S().lowSeconds += 1;
}

engine::Routine ScreenTracker::lowFpsRoutine() {
    co_await engine::WaitForSecondsRealtime{1.f};
    for (;;) {
        co_await engine::WaitForSecondsRealtime{1.f};
        CountLowFpsSecond();
    }
}

void ScreenTracker::ChangeScreen(const std::string& screen) {
    State& s = S();
    const std::int32_t now = UnixTime::Now();
    // The first change has no screen to report, and a count equal to the minimum is not sent.
    if (!s.screen.empty() && s.lowSeconds > kMinLowFpsSeconds)
        AnalyticsEventBridge::TrackEvent("fps_screen", s.lowSeconds, now - s.screenStart, s.screen);
    s.screenStart = now;
    s.screen = screen;
    s.lowSeconds = 0;
}

float ScreenTracker::smoothedFrameTime() { return S().smoothed; }
std::int32_t ScreenTracker::lowFpsSeconds() { return S().lowSeconds; }
const std::string& ScreenTracker::currentScreen() { return S().screen; }
void ScreenTracker::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
