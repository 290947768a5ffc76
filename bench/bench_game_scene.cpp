// The game as it starts and settles at the menu over the studio, headless and
// in the window (the OpenGL renderer; the display of DISPLAY, else SDL's
// offscreen driver). Each runs in a process of its own, so that its peak
// memory is its own. Prints frames a second, the frame time at the 50th and
// 99th percentiles and the peak memory beside their goals, the window's beside
// the floor (bench/floor/window_floor.cpp, run first in the same child) and
// with the rasteriser threads' CPU time; then, in the window, frames paced at
// 60 a second for a while, with the rasteriser's busy cores and the memory's slope.
//
//   bench_game_scene                         both, and a 20-second memory run
//   QS_BENCH_MEMORY_SECONDS=600 bench_game_scene   the ten-minute memory run
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/OffscreenFrames.h"
#include "bench/floor/ProcessFigures.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "scenes/Scenes.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk/AdsManager.h"
#include "sdk/PlovikKitApp.h"
#include "sdk/Storage.h"
#include "sdk/UnixTime.h"

namespace {
using namespace engine;

constexpr int kWarmFrames = 360;      // after the start-up screen: the studio coming in
constexpr int kMeasuredFrames = 600;  // ten seconds of game
constexpr double kWindowPeakGoalMb = 120;
constexpr double kHeadlessPeakGoalMb = 60;
constexpr double kWindowP99GoalMs = 8;
constexpr double kIdleCoresGoal = 1;

using bench_floor::StatusMb;

// The floor's figures (bench/floor/window_floor.cpp), run beside the game.
struct Floor {
    bool ok = false;
    double p50 = 0, p99 = 0, peakMb = 0, rasterSeconds = 0;
};

Floor RunFloor(const char* self) {
    Floor f;
    const std::filesystem::path program = std::filesystem::absolute(self).parent_path() / "window_floor";
    const std::string command = program.string() + " --frames " + std::to_string(kMeasuredFrames);
    if (FILE* out = popen(command.c_str(), "r")) {
        f.ok =
            std::fscanf(out, "p50 %lf p99 %lf peak %lf raster %lf", &f.p50, &f.p99, &f.peakMb, &f.rasterSeconds) == 4;
        pclose(out);
    }
    return f;
}

struct Times {
    double fps = 0, p50 = 0, p99 = 0;
};

Times Summarise(std::vector<double> ms) {
    Times t;
    if (ms.empty()) return t;
    double total = 0;
    for (double m : ms) total += m;
    std::sort(ms.begin(), ms.end());
    t.fps = 1000.0 * static_cast<double>(ms.size()) / total;
    t.p50 = ms[ms.size() / 2];
    t.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    return t;
}

template <class Step>
std::vector<double> TimeFrames(int count, Step step) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return ms;
}

bool AtTheStart() {
    const Scene* scene = SceneManager::GetActiveScene();
    return scene && scene->name() == scenes::kStartupScene;
}

// Frames until the start-up screen has handed over to the game (it waits for
// the publisher SDK, on wall-clock time) and the studio has come in; their count.
template <class Step>
int Settle(Step step) {
    int frames = 0;
    for (; frames < 60000 && AtTheStart(); ++frames) step();
    for (int i = 0; i < kWarmFrames; ++i, ++frames) step();
    return frames;
}

// Whether the advert network came up with the game, as in a player's run.
const char* Adverts() { return PlovikKitInternal::AdsManager::adsInitialized() ? "on" : "NOT STARTED"; }

void StartGame() {
    // As --headless does, in the window too: a fresh player's consent popup
    // would hold the start-up screen, and the game behind it is what is measured.
    Settings::Set("headless", "1");
    DataFolder::Init(true);  // a fresh folder: the player's saves are never touched
    // As a player who has accepted adverts: the advert network starts, loads
    // its interstitial and rewarded adverts and the SDK's timers report, so
    // their memory is counted too.
    PlovikKitInternal::Storage::instance().setConsetWasGranted(true);
    PlayerPrefs::SetInt(PlovikKitInternal::AdsManager::kGdprTimestampKey, PlovikKitInternal::UnixTime::Now());
    scenes::RegisterAll();
    PlovikKitApp::Init();
    SceneManager::LoadSceneNow(scenes::kStartupScene);
}

int RunHeadless() {
    Log::SetQuiet(true);
    HeadlessRunner runner(1.f / 60.f);
    StartGame();
    const int warm = Settle([&runner] { runner.Step(); });
    const Times t = Summarise(TimeFrames(kMeasuredFrames, [&runner] { runner.Step(); }));
    const double peak = StatusMb("VmHWM");
    std::printf(
        "headless game scene (menu over the studio, adverts %s, after %d frames): %.0f frames/s (%.0fx real time), "
        "frame time p50 %.3f ms, p99 %.3f ms\n",
        Adverts(), warm, t.fps, t.fps / 60.0, t.p50, t.p99);
    std::printf(
        "headless peak memory: %.1f MB (goal <= %.0f MB with the match; the match's run is quizstage-sim's "
        "benchmark)%s\n",
        peak, kHeadlessPeakGoalMb, peak <= kHeadlessPeakGoalMb ? "" : "  NOT MET");
    Engine::Shutdown();
    return 0;
}

int RunWindow(double memorySeconds, const Floor& floor) {
    if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::SetQuiet(true);
    DesktopBackend backend;
    if (!bench_support::OpenGameWindow(backend)) {
        std::printf("window: no OpenGL context, skipped\n");
        return 0;
    }
    auto clock = std::make_shared<SystemClock>();
    Time::SetClock(clock);
    Time::Reset();
    Engine::SetBackend(&backend);
    backend.SetVsync(false);
    StartGame();
    const int warm = Settle([] { Engine::Frame(1.f / 60.f); });
    // Each frame finished (glFinish) before the next, as a paced frame is.
    const double raster0 = bench_floor::RasteriserSeconds();
    const Times t = Summarise(TimeFrames(kMeasuredFrames, [] {
        Engine::Frame(1.f / 60.f);
        glFinish();
    }));
    const double raster = bench_floor::RasteriserSeconds() - raster0;
    const double peak = StatusMb("VmHWM");
    std::printf(
        "window (%s) game scene: %.0f frames/s, frame time p50 %.2f ms, p99 %.2f ms (goal p99 <= %.0f ms)%s; "
        "rasteriser threads %.1f s of CPU over %d frames\n",
        std::getenv("DISPLAY") ? "display" : "offscreen", t.fps, t.p50, t.p99, kWindowP99GoalMs,
        t.p99 <= kWindowP99GoalMs ? "" : "  NOT MET", raster, kMeasuredFrames);
    if (floor.ok)
        std::printf(
            "  floor, a trivial SDL2+GL program in the same run: p50 %.2f ms, p99 %.2f ms; rasteriser %.1f s; "
            "peak memory %.1f MB\n",
            floor.p50, floor.p99, floor.rasterSeconds, floor.peakMb);
    std::printf("window peak memory after %d frames: %.1f MB (goal <= %.0f MB)%s\n", warm + kMeasuredFrames, peak,
                kWindowPeakGoalMb, peak <= kWindowPeakGoalMb ? "" : "  NOT MET");
    std::fflush(stdout);

    // Paced as the game is, memory read once a second.
    FramePacer pacer(*clock);
    pacer.SetTarget(60);
    std::vector<double> at, mb;
    const double start = clock->MonotonicSeconds();
    const double pacedRaster0 = bench_floor::RasteriserSeconds();
    double last = start, nextSample = start;
    for (double now = start; now - start < memorySeconds; now = clock->MonotonicSeconds()) {
        Engine::Frame(static_cast<float>(now - last));
        last = now;
        if (now >= nextSample) {
            at.push_back(now - start);
            mb.push_back(StatusMb("VmRSS"));
            nextSample += 1.0;
        }
        pacer.Wait();
    }
    // Least squares over the second half: start-up growth is not a leak.
    const std::size_t from = at.size() / 2;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(at.size() - from);
    for (std::size_t i = from; i < at.size(); ++i) {
        sx += at[i];
        sy += mb[i];
        sxx += at[i] * at[i];
        sxy += at[i] * mb[i];
    }
    const double slope = n >= 2 && n * sxx - sx * sx > 0 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) * 60.0 : 0;
    const double runPeak = StatusMb("VmHWM");
    const double cores =
        (bench_floor::RasteriserSeconds() - pacedRaster0) / std::max(1e-3, clock->MonotonicSeconds() - start);
    std::printf("window at the menu paced at 60 frames/s: rasteriser threads keep %.2f cores busy (goal <= %.0f)%s\n",
                cores, kIdleCoresGoal, cores <= kIdleCoresGoal ? "" : "  NOT MET");
    std::printf(
        "window memory over %.0f s paced at 60 frames/s, adverts %s: %.1f MB at the end, peak %.1f MB, slope %+.2f MB "
        "a "
        "minute over the second half (goal: flat, peak <= %.0f MB)%s\n",
        memorySeconds, Adverts(), mb.empty() ? 0.0 : mb.back(), runPeak, slope, kWindowPeakGoalMb,
        runPeak <= kWindowPeakGoalMb && slope < 0.5 ? "" : "  NOT MET");
    Engine::Shutdown();
    Engine::SetBackend(nullptr);
    return 0;
}

// Runs this program again in `mode`, so that each measurement has its own process.
int RunChild(const char* self, const char* mode) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* seconds = std::getenv("QS_BENCH_MEMORY_SECONDS");
    const double memorySeconds = std::clamp(seconds ? std::atof(seconds) : 20.0, 2.0, 3600.0);
    if (argc > 1 && std::strcmp(argv[1], "--headless") == 0) return RunHeadless();
    if (argc > 1 && std::strcmp(argv[1], "--window") == 0) return RunWindow(memorySeconds, RunFloor(argv[0]));
    std::fflush(stdout);
    const int a = RunChild(argv[0], "--headless");
    const int b = RunChild(argv[0], "--window");
    return a != 0 ? a : b;
}
