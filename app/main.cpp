// quizstage: the game executable.
//   quizstage [--headless] [--frames N] [--fast] [--data-dir DIR]
// --headless runs without a window; --frames N stops after N frames; --fast
// runs headless frames as fast as possible instead of at the target rate.
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Core.h"
#include "scenes/Scenes.h"

namespace {
volatile std::sig_atomic_t gSignalled = 0;
void OnSignal(int) { gSignalled = 1; }
}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    Settings::Init(argc, argv);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    const bool headless = Settings::Flag("headless");
    const int frames = Settings::GetInt("frames", -1);
    const bool fast = Settings::Flag("fast");
    if (!headless) Log::Warning("app", "no desktop backend in this build; running headless");

    HeadlessRunner runner(1.f / 60.f);
    scenes::RegisterAll();
    FrameRate::SetTarget(60);
    SceneManager::LoadSceneNow(scenes::kStartupScene);

    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        if (gSignalled || Engine::quitRequested()) break;
        runner.Step();
        if (!fast) {
            const int fps = FrameRate::target() > 0 ? FrameRate::target() : 60;
            next += std::chrono::microseconds(1'000'000 / fps);
            std::this_thread::sleep_until(next);
        }
    }
    Engine::Shutdown();
    return 0;
}
