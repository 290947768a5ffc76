/*
 * Keeps running totals that the frame loop feeds through the Add methods and a benchmark reads
 * back. The Add methods do not look at the switch; their callers in the frame loop do.
 */
#include "engine/core/FrameProfile.h"

namespace engine {

namespace {
struct State {
    bool on = false;
    std::uint64_t frames = 0;
    double frameSeconds = 0;
    double worldSeconds = 0;
    std::vector<FrameProfile::Hook> hooks;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void FrameProfile::SetEnabled(bool on) { S().on = on; }
bool FrameProfile::enabled() { return S().on; }

void FrameProfile::Reset() {
    State& s = S();
    s.frames = 0;
    s.frameSeconds = s.worldSeconds = 0;
    s.hooks.clear();
}

std::uint64_t FrameProfile::frames() { return S().frames; }
double FrameProfile::frameSeconds() { return S().frameSeconds; }
double FrameProfile::worldSeconds() { return S().worldSeconds; }
const std::vector<FrameProfile::Hook>& FrameProfile::hooks() { return S().hooks; }

void FrameProfile::AddFrame(double seconds) {
    ++S().frames;
    S().frameSeconds += seconds;
}

void FrameProfile::AddWorld(double seconds) { S().worldSeconds += seconds; }

// Hooks sharing a phase and an order share one entry: 0.001 s and 0.002 s at the same place read
// as 0.003 s. The linear search suits a short list and keeps the first-seen order.
void FrameProfile::AddHook(FramePhase phase, int order, double seconds) {
    for (Hook& h : S().hooks)
        if (h.phase == phase && h.order == order) {
            h.seconds += seconds;
            return;
        }
    S().hooks.push_back({phase, order, seconds});
}

}  // namespace engine
