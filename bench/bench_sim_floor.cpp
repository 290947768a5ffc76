// The simulator's floor: the same 50 levels as scripts/bench-sim.sh, played
// in-process with the frame profile on, and the time split between the game's
// own work (its components' hooks, routines, destroys and scene loads: the
// match logic alone) and each engine system run from the frame's phase hooks.
// The match logic alone is the speed the simulator could reach if the engine's
// systems cost nothing; bench-sim.sh prints it beside the simulator's figure.
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "sim/Simulator.h"

namespace {

const char* HookName(engine::FramePhase phase, int order) {
    using engine::FramePhase;
    namespace o = engine::PhaseOrder;
    switch (phase) {
        case FramePhase::Input: return order == o::kUIEvents ? "canvases and pointer events" : "web requests";
        case FramePhase::Physics: return order == o::kPhysics3D ? "physics" : "physics 2D";
        case FramePhase::Tweens: return order == o::kTweens ? "tweens" : "animators";
        case FramePhase::Render: return order == o::kCanvases ? "canvases before drawing" : "particles";
        case FramePhase::Audio: return order == o::kAudioMixer ? "audio mixer" : "link opener";
        case FramePhase::Count: break;
    }
    return "other";
}

}  // namespace

int main() {
    sim::SimOptions options;
    options.levels = 50;
    options.player = sim::PlayerKind::Perfect;
    options.seed = 1;
    std::ostringstream out, err;
    engine::Log::SetQuiet(true);
    engine::FrameProfile::SetEnabled(true);
    engine::FrameProfile::Reset();
    const auto start = std::chrono::steady_clock::now();
    const int code = sim::Run(options, out, err);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine::FrameProfile::SetEnabled(false);
    if (code != 0) {
        std::fprintf(stderr, "bench_sim_floor: the simulator stopped with exit code %d\n%s", code, err.str().c_str());
        return 1;
    }
    std::string last, line;
    std::istringstream lines(out.str());
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    const double gameSeconds = nlohmann::json::parse(last, nullptr, false).value("game_seconds", 0.0);

    const double frames = static_cast<double>(engine::FrameProfile::frames());
    auto micros = [frames](double seconds) { return frames > 0 ? seconds * 1e6 / frames : 0.0; };
    const double world = engine::FrameProfile::worldSeconds();
    const double inFrames = engine::FrameProfile::frameSeconds();
    std::printf("%.0f frames, %.1f game seconds, %.2f s wall (profiled)\n", frames, gameSeconds, wall);
    std::printf("whole run: %.1f us a frame (%.0fx real time)\n", micros(wall), wall > 0 ? gameSeconds / wall : 0);
    std::printf("  start-up and scripted player, outside the frames: %.1f us a frame\n", micros(wall - inFrames));
    std::printf("  the frames: %.1f us a frame\n", micros(inFrames));
    double hooks = 0;
    for (const engine::FrameProfile::Hook& h : engine::FrameProfile::hooks()) {
        hooks += h.seconds;
        std::printf("    %-30s %6.2f us a frame\n", HookName(h.phase, h.order), micros(h.seconds));
    }
    std::printf("    %-30s %6.2f us a frame\n", "the rest of the frame", micros(inFrames - hooks - world));
    std::printf("match logic alone: %.1f us a frame (%.0fx real time)\n", micros(world),
                world > 0 ? gameSeconds / world : 0);
    return 0;
}
