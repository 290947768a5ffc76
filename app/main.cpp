// quizstage: the game executable. `quizstage --help` lists the options (the
// list is in GameOptions.cpp; README.md shows the same table).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/GameOptions.h"
#include "app/StartChecks.h"
#include "engine/audio/Haptics.h"
#include "engine/backend/desktop/DesktopAudio.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/backend/desktop/LoadedLibraries.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/render/Animator.h"
#include "engine/core/Core.h"
#include "engine/core/FramePacer.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "scenes/Scenes.h"
#include "sdk/PlovikKitApp.h"
#include "ui/Look.h"

namespace {
volatile std::sig_atomic_t gSignalled = 0;
// When main began: the start-up line says how long the first frame took.
const auto gStarted = std::chrono::steady_clock::now();
void OnSignal(int) { gSignalled = 1; }

bool ShouldStop() { return gSignalled || engine::Engine::quitRequested(); }

constexpr int kTargetFps = 60;

// Headless: the game's clocks advance by the fixed delta; real pacing is optional.
void RunHeadless(int frames, bool fast) {
    using namespace engine;
    HeadlessRunner runner(1.f / kTargetFps);
    Animator::SetTransformsPosed(false);  // nothing draws the bones
    PlovikKitApp::Init();                 // the publisher SDK starts with the game, before the first scene
    SceneManager::LoadSceneNow(scenes::kStartupScene);
    SystemClock wall;
    FramePacer pacer(wall);
    pacer.SetTarget(fast ? 0 : kTargetFps);
    for (int frame = 0; (frames < 0 || frame < frames) && !ShouldStop(); ++frame) {
        runner.Step();
        pacer.Wait();
    }
    Engine::Shutdown();
}

// In a window: frames are paced (vertical sync where the display has it, the
// sleep limiter in any case), unless --fast.
bool RunDesktop(engine::DesktopBackend& backend, int frames, bool fast, const std::string& screenshot) {
    using namespace engine;
    auto clock = std::make_shared<SystemClock>();
    Time::SetClock(clock);
    Time::Reset();
    Engine::SetBackend(&backend);
    backend.SetVsync(!fast);
    PlovikKitApp::Init();  // the publisher SDK starts with the game, before the first scene
    SceneManager::LoadSceneNow(scenes::kStartupScene);
    FramePacer pacer(*clock);
    pacer.SetTarget(fast ? 0 : kTargetFps);
    bool captured = true;
    double last = clock->MonotonicSeconds();
    for (int frame = 0; (frames < 0 || frame < frames) && !ShouldStop(); ++frame) {
        if (!screenshot.empty() && frames >= 0 && frame == frames - 1) backend.CaptureNextFrame(screenshot);
        const double now = clock->MonotonicSeconds();
        Engine::Frame(static_cast<float>(now - last));
        last = now;
        if (frame == 0) {
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gStarted);
            Log::Info("app", Str("first frame shown ", ms.count(), " ms after start"));
        }
        if (!screenshot.empty() && frames >= 0 && frame == frames - 1) captured = backend.lastCaptureOk();
        pacer.Wait();
    }
    if (!screenshot.empty() && (frames < 0 || ShouldStop())) {
        // Stopped by the player: the frame they last saw.
        backend.CaptureNextFrame(screenshot);
        backend.Render();
        captured = backend.lastCaptureOk();
    }
    Engine::Shutdown();
    Engine::SetBackend(nullptr);
    return captured;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The command line is checked before anything opens.
    const auto checked = app::CheckGameOptions(args);
    if (checked.exit) {
        std::fputs(checked.output.c_str(), stdout);
        std::fputs(checked.error.c_str(), stderr);
        return checked.exitCode;
    }
    Settings::Init(args);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    const bool headless = Settings::Flag("headless");
    const std::string screenshot = Settings::Get("screenshot");
    if (headless && !screenshot.empty()) {
        std::fputs("quizstage: --screenshot needs a window; it cannot be used with --headless\n", stderr);
        return 2;
    }
    if (const std::string why = app::CheckFolders(); !why.empty()) {
        std::fprintf(stderr, "quizstage: %s\n", why.c_str());
        return 2;
    }
    if (!headless && !app::DisplayFound()) {
        // SDL would fall back to its offscreen driver and play unseen.
        std::fputs(
            "quizstage: no display was found (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless, "
            "or set SDL_VIDEODRIVER to choose a video driver\n",
            stderr);
        return 1;
    }
    // The player's data folder (--data-dir, XDG, or a fresh one for headless runs).
    if (const std::string why = DataFolder::Init(headless); !why.empty()) {
        std::fprintf(stderr, "quizstage: %s\n", why.c_str());
        return 2;
    }
    // A saved game that is there but cannot be read is not replaced by a fresh one.
    if (const std::string why = PlayerPrefs::ReadError(); !why.empty()) {
        std::fprintf(stderr, "quizstage: %s; nothing was changed\n", why.c_str());
        return 1;
    }
    const int frames = Settings::GetInt("frames", -1);
    const bool fast = Settings::Flag("fast");
    scenes::RegisterAll();
    FrameRate::SetTarget(kTargetFps);

    if (!headless) {
        DesktopBackend::Options options;
        options.canvasWidth = 1080;  // the portrait canvas, boxed in any window
        options.canvasHeight = 1920;
        options.barColor[0] = look::kStudioDark.r;  // the bars in the studio's dark colour
        options.barColor[1] = look::kStudioDark.g;
        options.barColor[2] = look::kStudioDark.b;
        options.sizeGiven = Settings::Find("size").has_value();
        if (options.sizeGiven)
            DesktopBackend::ParseSize(Settings::Get("size"), options.width, options.height);  // checked above
        auto backend = std::make_unique<DesktopBackend>();
        backend->SetRenderer(std::make_unique<GLRenderer>());
        if (backend->Open(options)) {
            KeepLoadedLibrariesMapped();  // a sanitized build's exit leak check then sees the driver's globals
            DesktopAudio audio;
            audio.Open();
            DesktopHaptics haptics;
            Haptics::SetDevice(&haptics);
            const bool captured = RunDesktop(*backend, frames, fast, screenshot);
            Haptics::SetDevice(nullptr);
            return captured ? 0 : 1;
        }
        if (!screenshot.empty()) {
            Log::Error("app", "no window could be opened, so no screenshot can be taken");
            return 1;
        }
        Log::Warning("app", "no window could be opened; running headless");
    }
    RunHeadless(frames, fast);
    return 0;
}
