// Memory over a long play in the window: the scripted player plays level after
// level (a perfect player: each level is won) in an offscreen window drawn by
// the OpenGL renderer, each frame 1/60 s of game time. Prints the memory after
// each level and, at the end, its growth since the first finished level and
// its slope (goal: flat, at most 5 MB above the first finished level).
//
//   QS_BENCH_MINUTES=N    minutes of play (2; 30 for the long figure)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/OffscreenFrames.h"
#include "bench/floor/ProcessFigures.h"
#include "core/PanelType.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "engine/core/Settings.h"
#include "engine/io/DataFolder.h"
#include "match/LetterGuessing.h"
#include "scenes/Scenes.h"
#include "sdk/PlovikKitApp.h"
#include "sim/ScriptedPlayer.h"

namespace {
using namespace engine;
using bench_floor::StatusMb;

constexpr double kGrowthGoalMb = 5;
constexpr int kHangFrames = 60 * 60 * 10;

}  // namespace

int main() {
    const char* minutesText = std::getenv("QS_BENCH_MINUTES");
    const double minutes = std::clamp(minutesText ? std::atof(minutesText) : 2.0, 0.1, 600.0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::ResetForTests();
    Log::SetQuiet(true);
    Settings::Set("config-host", "");  // no network: the same levels every run
    DataFolder::Init(true);            // a fresh folder: the player's saves are never touched
    scenes::RegisterAll();
    // The runner's clock and input; its frames are drawn in the window.
    HeadlessRunner runner(1.f / 60.f);
    DesktopBackend window;
    if (!bench_support::OpenGameWindow(window)) {
        std::printf("long play: no OpenGL context, skipped\n");
        return 0;
    }
    window.SetVsync(false);
    Engine::SetBackend(&window);
    PlovikKitApp::Init();
    sim::ScriptedPlayer player(runner);
    player.SeedRandom(1);

    SceneManager::LoadSceneNow(scenes::kStartupScene);
    const auto wallStart = std::chrono::steady_clock::now();
    if (!player.ReachMenu(kHangFrames)) {
        std::printf("long play: the menu never came\n");
        return 1;
    }
    std::vector<double> at, mb;
    std::printf("long play, %.0f minutes of game in an offscreen window; memory after each level:\n", minutes);
    std::fflush(stdout);
    for (int level = 1; runner.clock().MonotonicSeconds() < minutes * 60.0; ++level) {
        if (player.PanelOpen(PanelType::CharacterSelection) && !player.ChooseGender(1)) break;
        LetterGuessing* stage = player.Stage();
        if (!(stage && stage->Started()) && !player.PressPlay()) break;
        if (!player.PlayLevel(sim::ScriptedPlayer::Aim::Win, 1000, kHangFrames) || !player.LeaveLevelPanel()) {
            std::printf("long play: level %d did not end\n", level);
            break;
        }
        at.push_back(runner.clock().MonotonicSeconds() / 60.0);
        mb.push_back(StatusMb("VmRSS"));
        std::printf("  level %d at %.1f min: %.1f MB\n", level, at.back(), mb.back());
        std::fflush(stdout);
    }
    if (mb.empty()) {
        std::printf("long play: no level finished\n");
        return 1;
    }
    // Least squares over every finished level.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        sx += at[i];
        sy += mb[i];
        sxx += at[i] * at[i];
        sxy += at[i] * mb[i];
    }
    const double slope = n >= 2 && n * sxx - sx * sx > 0 ? (n * sxy - sx * sy) / (n * sxx - sx * sx) : 0;
    const double growth = *std::max_element(mb.begin(), mb.end()) - mb.front();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() / 60.0;
    std::printf(
        "long play: %zu levels in %.1f minutes of game (%.1f wall): %.1f MB after the first, %.1f MB at the end, "
        "at most %.1f MB above the first (goal <= %.0f MB)%s; slope %+.2f MB a minute\n",
        mb.size(), at.back(), wall, mb.front(), mb.back(), growth, kGrowthGoalMb,
        growth <= kGrowthGoalMb ? "" : "  NOT MET", slope);
    Engine::Shutdown();
    Engine::SetBackend(nullptr);
    return 0;
}
