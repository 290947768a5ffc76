// FrameProfile: where the frames' time goes, for benchmarks. Off by default;
// when on, each frame reads the clock around its parts and adds up the time
// of the components' hooks, routines, destroys and scene loads (the game's own
// work, "world") and of each phase hook apart (the canvases, the pointer
// events, physics, tweens, animators, audio...).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class FrameProfile {
public:
    struct Hook {
        FramePhase phase;
        int order;  // the hook's place in its phase (PhaseOrder)
        double seconds;
    };

    static void SetEnabled(bool on);
    static bool enabled();
    // Forgets the totals (the switch stays as it is).
    static void Reset();

    static std::uint64_t frames();
    // Whole frames, from their start to their end.
    static double frameSeconds();
    // Components' hooks, routines, destroys and scene loads.
    static double worldSeconds();
    // Each phase hook's total, in the order first seen.
    static const std::vector<Hook>& hooks();

    // For the frame loop.
    static void AddFrame(double seconds);
    static void AddWorld(double seconds);
    static void AddHook(FramePhase phase, int order, double seconds);
};

}  // namespace engine
