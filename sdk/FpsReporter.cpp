/*
 * Measures the frame rate over a window that CountFrame fills and Tick closes, with fpsRoutine
 * calling Tick after each real-time wait. All of them share one static State, so a single
 * fpsRoutine should run at a time.
 */
#include "sdk/FpsReporter.h"

#include "engine/core/Time.h"
#include "sdk/AnalyticsEventBridge.h"

namespace PlovikKitInternal {
namespace {
struct State {
    std::int32_t frames = 0;
    float windowStart = 0;
    std::int32_t periods = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void FpsReporter::CountFrame() { S().frames += 1; }
std::int32_t FpsReporter::frameCount() { return S().frames; }

void FpsReporter::Tick() {
    State& s = S();
    const float elapsed = engine::Time::time() - s.windowStart;
    // A window of 1 s or less stays open and its frames carry over, which avoids dividing by a
    // tiny or zero time. 1200 frames in 20 s give 60; fractions are cut off.
    if (elapsed > 1.0f) {
        const float rate = static_cast<float>(s.frames) / elapsed;
        s.windowStart = engine::Time::time();
        s.frames = 0;
        if (rate > 0) AnalyticsEventBridge::TrackEvent("fps", static_cast<std::int32_t>(rate));
    }
    // fpsRoutine starts periods at 1, so the third Tick finds 3; the reset and the increment below
    // lead back to 1.
    if (s.periods >= 3) {
        s.periods = 0;
        AnalyticsEventBridge::TrackAvailableMemory();
    }
    s.periods += 1;
}

engine::Routine FpsReporter::fpsRoutine() {
    S().windowStart = engine::Time::time();
    S().frames = 0;
    S().periods += 1;
    for (;;) {
        co_await engine::WaitForSecondsRealtime{kPeriodSeconds};
        Tick();
    }
}

void FpsReporter::ResetForTests() { S() = State{}; }

}  // namespace PlovikKitInternal
