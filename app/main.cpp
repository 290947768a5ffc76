// quizstage: the game executable.
//   quizstage [--headless] [--frames N] [--fast] [--size WxH] [--screenshot FILE]
// By default the game opens a window. --headless runs without a window or
// sound device; --frames N stops after N frames; --fast runs headless frames as
// fast as possible instead of at the target frame rate; --screenshot FILE
// writes the last frame drawn in the window as a PNG.
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>

#include "engine/audio/Haptics.h"
#include "engine/backend/desktop/DesktopAudio.h"
#include "engine/backend/desktop/DesktopBackend.h"
#include "engine/backend/desktop/GLRenderer.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "engine/io/DataFolder.h"
#include "engine/render/ScreenCapture.h"
#include "scenes/Scenes.h"
#include "sdk/PlovikKitApp.h"

namespace {
volatile std::sig_atomic_t gSignalled = 0;
void OnSignal(int) { gSignalled = 1; }

bool ShouldStop() { return gSignalled || engine::Engine::quitRequested(); }

// Headless: the game's clocks advance by the fixed delta; real pacing is optional.
void RunHeadless(int frames, bool fast) {
    using namespace engine;
    HeadlessRunner runner(1.f / 60.f);
    PlovikKitApp::Init();  // the publisher SDK starts with the game, before the first scene
    SceneManager::LoadSceneNow(scenes::kStartupScene);
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (int frame = 0; (frames < 0 || frame < frames) && !ShouldStop(); ++frame) {
        runner.Step();
        if (!fast) {
            const int fps = FrameRate::target() > 0 ? FrameRate::target() : 60;
            next += std::chrono::microseconds(1'000'000 / fps);
            std::this_thread::sleep_until(next);
        }
    }
    Engine::Shutdown();
}

void RunDesktop(engine::DesktopBackend& backend, int frames, const std::string& screenshot) {
    using namespace engine;
    Time::SetClock(std::make_shared<SystemClock>());
    Time::Reset();
    Engine::SetBackend(&backend);
    PlovikKitApp::Init();  // the publisher SDK starts with the game, before the first scene
    SceneManager::LoadSceneNow(scenes::kStartupScene);
    double last = Time::clock().MonotonicSeconds();
    for (int frame = 0; (frames < 0 || frame < frames) && !ShouldStop(); ++frame) {
        if (!screenshot.empty() && frames >= 0 && frame == frames - 1) ScreenCapture::CaptureScreenshot(screenshot);
        const double now = Time::clock().MonotonicSeconds();
        Engine::Frame(static_cast<float>(now - last));
        last = now;
    }
    if (!screenshot.empty() && frames < 0) {
        // Stopped by the player: the frame they last saw.
        ScreenCapture::CaptureScreenshot(screenshot);
        backend.Render();
    }
    Engine::Shutdown();
    Engine::SetBackend(nullptr);
}
}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    Settings::Init(argc, argv);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The player's data folder (--data-dir, XDG, or a fresh one for headless runs).
    const bool headless = Settings::Flag("headless");
    DataFolder::Init(headless);
    const int frames = Settings::GetInt("frames", -1);
    scenes::RegisterAll();
    FrameRate::SetTarget(60);

    if (!headless) {
        DesktopBackend::Options options;
        const std::string size = Settings::Get("size", "540x960");
        if (!DesktopBackend::ParseSize(size, options.width, options.height))
            Log::Warning("app", Str("--size '", size, "' is not WxH; using 540x960"));
        auto backend = std::make_unique<DesktopBackend>();
        backend->SetRenderer(std::make_unique<GLRenderer>());
        if (backend->Open(options)) {
            DesktopAudio audio;
            audio.Open();
            DesktopHaptics haptics;
            Haptics::SetDevice(&haptics);
            RunDesktop(*backend, frames, Settings::Get("screenshot"));
            Haptics::SetDevice(nullptr);
            return 0;
        }
        Log::Warning("app", "no window could be opened; running headless");
    }
    RunHeadless(frames, Settings::Flag("fast"));
    return 0;
}
